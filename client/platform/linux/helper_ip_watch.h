#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "client/platform/flow_divert.h"

class HelperLink;
class IpPacketWatcher;

// The IP packets of this user's own sockets, as velquor-helper reads them for a program that has
// no packet socket of its own (no CAP_NET_RAW, as a user's program has none): the helper is asked
// on a thread of this object's own, never where the caller waits, and only a helper that runs is
// asked (nobody asked for a password for this). Where none runs, it refuses, or the one that
// watched ends, the handler hears why (FlowIpEventHandler::ip_events_changed), and the helper is
// asked again every few seconds, so that the packets are watched again once a helper runs.
class HelperIpWatch {
 public:
  explicit HelperIpWatch(std::shared_ptr<HelperLink> link);
  ~HelperIpWatch();
  HelperIpWatch(const HelperIpWatch&) = delete;
  HelperIpWatch& operator=(const HelperIpWatch&) = delete;

  // From now on the packets go to `handler` (null: nowhere); the handler given already hears its
  // refusal again, where there is one. Any thread; never waits for the helper. When it returns,
  // no call of an earlier handler runs or follows.
  void watch(FlowIpEventHandler* handler);
  FlowIpEventHandler* handler() const;
  // Why the packets are not watched, in words for the user; empty while they are, while the
  // helper is being asked, and while no handler is given.
  std::string refusal() const;

 private:
  // The helper's end of a relay, or why there is none.
  struct Answer {
    int fd = -1;
    std::string refusal;
  };
  void run();
  Answer ask_helper();
  // With `mutex_`: keeps the refusal and tells the handler when it changed.
  void set_refusal(const std::string& refusal);

  const std::shared_ptr<HelperLink> link_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  FlowIpEventHandler* handler_ = nullptr;
  // Counts the handlers given, so that an answer that comes for an earlier one is put away.
  std::uint64_t generation_ = 0;
  std::unique_ptr<IpPacketWatcher> watcher_;
  std::string refusal_;
  std::chrono::steady_clock::time_point next_try_{};
  bool stopping_ = false;
  std::thread thread_;
};
