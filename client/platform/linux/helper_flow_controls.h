#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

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

  explicit HelperFlowControls(std::shared_ptr<HelperLink> link);

  int add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) override;
  int set_flow_control_queue(std::uint32_t handle, const FlowControlQueue& queue) override;
  int modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) override;
  int delete_flow_control(std::uint32_t handle) override;
  int set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override;
  int set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override;
  int flow_control_stats(std::uint32_t handle, FlowControlStats* stats) override;

  // The flow divert tells which leg an endpoint has (a TCP connection's once its onward
  // connection is bound) and when it is gone.
  void set_leg(bool tcp, std::uint64_t endpoint, const Leg& leg);
  void forget(bool tcp, std::uint64_t endpoint);
  // Bytes the program carried for an endpoint itself.
  void count(bool tcp, std::uint64_t endpoint, std::uint64_t inbound, std::uint64_t outbound);
  // Drops every class and attachment (the flow divert's release); the helper's session has
  // already removed the kernel's side or is about to.
  void reset();
  // Why setting up the classes failed, for the log and the user; empty while nothing failed.
  std::string failure() const;

 private:
  struct Control {
    FlowControlLimits limits;
    std::uint32_t parent = 0;
    bool queue = false;
    bool made = false;
    FlowControlStats carried;
  };
  using EndpointKey = std::pair<bool, std::uint64_t>;
  struct Endpoint {
    std::uint32_t handle = 0;
    std::optional<Leg> leg;
    // The class the kernel has the leg in (0 none).
    std::uint32_t applied = 0;
  };

  int attach(bool tcp, std::uint64_t endpoint, std::uint32_t handle);
  // Starts shaping in the helper and makes every class; false with failure_ set.
  bool materialize();
  // Drops the kernel's side when no endpoint is attached any more.
  void release_when_idle();
  bool make(std::uint32_t handle);
  int apply(Endpoint& endpoint);
  std::uint8_t prio_of(std::uint32_t handle) const;

  const std::shared_ptr<HelperLink> link_;
  mutable std::mutex mutex_;
  std::map<std::uint32_t, Control> controls_;
  std::map<EndpointKey, Endpoint> endpoints_;
  std::uint32_t next_handle_ = 1;
  bool materialized_ = false;
  std::string failure_;
};
