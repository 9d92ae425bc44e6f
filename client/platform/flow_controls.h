#pragma once

#include <cstdint>
#include <string>

// The flow controls of the flow-filter driver: rate limits that endpoints (TCP connections and
// UDP sockets, by the driver's endpoint id) are attached to, arranged under queues. Every call
// answers the driver's status: 0 success; -1 fail, -2 invalid endpoint id, -3 not initialized,
// -4 I/O error, -5 reboot required. Handles are non-zero; 0 means none. Thread-safe.
struct FlowControlLimits {
  // Bytes per second; 0 = unlimited.
  std::uint64_t inbound = 0;
  std::uint64_t outbound = 0;
};

// Where a flow control sits: its parent queue (0: none) and whether it is a queue itself; the
// other fields are the scheduler's weights as the driver wants them.
struct FlowControlQueue {
  std::uint32_t parent = 0;
  std::uint32_t queue_flag = 0;
  std::uint32_t p2 = 2;
  std::uint32_t p3 = 300;
  std::uint32_t p4 = 200;
  std::uint32_t p5 = 0;
  std::uint32_t p6 = 0;
};

// Running byte totals of one flow control.
struct FlowControlStats {
  std::uint64_t inbound_bytes = 0;
  std::uint64_t outbound_bytes = 0;
};

class FlowControls {
 public:
  virtual ~FlowControls() = default;

  virtual int add_flow_control(const FlowControlLimits& limits, std::uint32_t* handle) = 0;
  virtual int set_flow_control_queue(std::uint32_t handle, const FlowControlQueue& queue) = 0;
  // New limits in place; attached endpoints stay attached.
  virtual int modify_flow_control(std::uint32_t handle, const FlowControlLimits& limits) = 0;
  // Handle 0 deletes every flow control.
  virtual int delete_flow_control(std::uint32_t handle) = 0;
  // Attaches an endpoint; handle 0 detaches it.
  virtual int set_tcp_flow_control(std::uint64_t endpoint, std::uint32_t handle) = 0;
  virtual int set_udp_flow_control(std::uint64_t endpoint, std::uint32_t handle) = 0;
  virtual int flow_control_stats(std::uint32_t handle, FlowControlStats* stats) = 0;
  // Whether the system has the flow control now: where a call only says what the system is to
  // have (and a privileged part of the program brings it there in its own time), a handle may be
  // there before its flow control is.
  virtual bool in_force(std::uint32_t handle) const { return handle != 0; }
  // Why the system does not have what the calls asked for, in words for the user; empty while it
  // has it, or is on its way there.
  virtual std::string failure() const { return {}; }
};
