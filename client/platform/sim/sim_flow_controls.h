#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "client/platform/flow_controls.h"

// Flow controls that really limit: every byte that the simulated host carries for an endpoint
// passes transmit(), which holds the caller until a token bucket of the endpoint's flow control
// and of every queue above it lets the bytes through at its rate, and counts them. Endpoints that
// no flow control holds pass at once.
class SimFlowControls : public FlowControls {
 public:
  int add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) override;
  int set_flow_control_queue(std::uint32_t handle, const FlowControlQueue& queue) override;
  int modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) override;
  int delete_flow_control(std::uint32_t handle) override;
  int set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override;
  int set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) override;
  int flow_control_stats(std::uint32_t handle, FlowControlStats* stats) override;

  // Carries `bytes` of an endpoint in one direction; returns once its flow controls let them
  // through. Any thread.
  void transmit(bool tcp, std::uint64_t endpoint, bool inbound, std::uint64_t bytes);
  // Counts `bytes` against the endpoint's flow controls like transmit() and answers how long
  // they are held instead of waiting (zero when nothing holds them), for a caller that must not
  // block.
  std::chrono::nanoseconds charge(bool tcp, std::uint64_t endpoint, bool inbound,
                                  std::uint64_t bytes);

  // What the test looks at.
  std::uint32_t handle_of(bool tcp, std::uint64_t endpoint) const;
  FlowControlLimits limits_of(std::uint32_t handle) const;
  std::uint32_t parent_of(std::uint32_t handle) const;
  std::size_t flow_control_count() const;
  // The status that the next calls answer (0: they work).
  void fail_next(int status, int calls = 1);

 private:
  using Clock = std::chrono::steady_clock;
  struct Bucket {
    double tokens = 0;
    Clock::time_point refilled{};
  };
  struct Control {
    FlowControlLimits limits;
    FlowControlQueue queue;
    bool queued = false;
    FlowControlStats stats;
    Bucket in;
    Bucket out;
  };

  int injected_failure();
  int attach(bool tcp, std::uint64_t endpoint, std::uint32_t handle);
  // Takes `bytes` from the bucket; how long the caller waits for the debt to clear.
  static double take(Bucket& bucket, std::uint64_t rate, std::uint64_t bytes,
                     Clock::time_point now);

  mutable std::mutex mutex_;
  std::map<std::uint32_t, Control> controls_;
  std::map<std::pair<bool, std::uint64_t>, std::uint32_t> endpoints_;
  std::uint32_t next_handle_ = 1;
  int fail_status_ = 0;
  int fail_calls_ = 0;
};
