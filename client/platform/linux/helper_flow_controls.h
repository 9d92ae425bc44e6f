#pragma once

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/platform/flow_controls.h"

class HelperLink;

// The flow controls of the Linux flow-filter path: HTB classes that velquor-helper keeps on the
// uplink (upload) and on an IFB device (download), one class of the same number on each per flow
// control, a queue's children under it, and flows put into a class by their addresses and ports.
// Nothing is set up in the kernel while no endpoint is attached: a program whose traffic shaper
// stays off leaves the uplink's queueing as it was, and one that switches it off (or whose last
// shaped flow ends) gives the uplink its own queueing back. Byte totals are the classes' counters
// plus what the program itself carried for the endpoints attached (flows it relays through its
// own sockets never cross the uplink under their class).
//
// The calls only say what the kernel is to have, and answer at once: a thread of its own asks the
// helper for it, one change at a time, so that no caller waits for the helper (a window's thread
// changes priorities while the helper may be slow, or gone). What the helper refused, or that it
// is gone, is kept as the failure until the kernel has everything; the classes are asked for again
// every `retry`, and made anew once a helper serves the program again. Two calls wait for the
// helper on their caller's thread: a flow handed over with its leg waits (up to `leg_wait`) for
// its class, so that its first bytes are shaped, and the byte totals are read when asked for.
class HelperFlowControls : public FlowControls {
 public:
  // A flow as the kernel sees it on the uplink: a TCP connection by both ends, a UDP socket by
  // its local end.
  struct Leg {
    bool tcp = false;
    boost::asio::ip::address local;
    std::uint16_t local_port = 0;
    boost::asio::ip::address remote;
    std::uint16_t remote_port = 0;
  };
  struct Options {
    std::chrono::milliseconds retry{std::chrono::seconds(2)};
    std::chrono::milliseconds leg_wait{std::chrono::seconds(5)};
    // How often an idle set-up looks whether its helper is still there.
    std::chrono::milliseconds watch{std::chrono::seconds(1)};
  };

  explicit HelperFlowControls(std::shared_ptr<HelperLink> link);
  HelperFlowControls(std::shared_ptr<HelperLink> link, Options options);
  ~HelperFlowControls() override;
  HelperFlowControls(const HelperFlowControls&) = delete;
  HelperFlowControls& operator=(const HelperFlowControls&) = delete;

  int add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) override;
  int set_flow_control_queue(std::uint32_t handle, const FlowControlQueue& queue) override;
  int modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) override;
  int delete_flow_control(std::uint32_t handle) override;
  int set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override;
  int set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override;
  int flow_control_stats(std::uint32_t handle, FlowControlStats* stats) override;
  // Whether the kernel has the flow control's class now.
  bool in_force(std::uint32_t handle) const override;
  // Why the kernel does not have what the calls asked for, in words for the user; empty while it
  // has it or the helper is on its way there.
  std::string failure() const override;

  // The flow divert tells which leg an endpoint has (a TCP connection's once its onward
  // connection is bound) and when it is gone.
  void set_leg(bool tcp, std::uint64_t endpoint, const Leg& leg);
  void forget(bool tcp, std::uint64_t endpoint);
  // Bytes the program carried for an endpoint itself.
  void count(bool tcp, std::uint64_t endpoint, std::uint64_t inbound, std::uint64_t outbound);
  // The helper's session has removed the kernel's side, or is about to (the helper gone, or the
  // flow divert's release): what the calls asked for is made again for the next helper, and
  // forgotten once no flow control is asked for any more.
  void reset();
  // Waits until the kernel has what the calls asked for; false when `limit` passed first (the
  // helper slow, gone or refusing).
  bool settle(std::chrono::milliseconds limit);

 private:
  using EndpointKey = std::pair<bool, std::uint64_t>;
  struct Control {
    FlowControlLimits limits;
    std::uint32_t parent = 0;
    bool queue = false;
    FlowControlStats carried;
  };
  // A class as the kernel has it.
  struct Made {
    FlowControlLimits limits;
    std::uint32_t parent = 0;
  };
  struct Endpoint {
    std::uint32_t handle = 0;
    std::optional<Leg> leg;
    // The class the kernel has the leg in (0 none).
    std::uint32_t applied = 0;
  };
  // One request to the helper that brings the kernel a step nearer to what the calls asked for.
  struct Step;

  int attach(bool tcp, std::uint64_t endpoint, std::uint32_t handle);
  void changed_locked();
  void run();
  std::optional<Step> next_step_locked() const;
  void record_locked(const Step& step, bool ok, const std::string& why);
  // The kernel's side went with the helper's session.
  void lost_locked();
  bool going_locked(std::uint32_t handle) const;
  std::uint8_t prio_of(std::uint32_t handle) const;

  const std::shared_ptr<HelperLink> link_;
  const Options options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable progress_;
  std::map<std::uint32_t, Control> controls_;
  std::map<std::uint32_t, Made> made_;
  std::map<EndpointKey, Endpoint> endpoints_;
  // Legs of endpoints that are gone while the kernel still has them in a class.
  std::vector<std::pair<Leg, std::uint32_t>> gone_;
  std::uint32_t next_handle_ = 1;
  // The kernel's shaping is set up (shaping_start answered).
  bool materialized_ = false;
  bool changed_ = false;
  // The kernel has everything asked for.
  bool settled_ = true;
  bool stopping_ = false;
  std::string failure_;
  std::chrono::steady_clock::time_point retry_at_{};
  std::thread worker_;
};
