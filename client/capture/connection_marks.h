#pragma once

#include <atomic>

// The marks of a relayed connection that the capture side reads and sets without a lock. The
// local proxy's connection record derives from it, so the address-translation table can refer
// to the connection from below the local proxy.
class ConnectionMarks {
 public:
  virtual ~ConnectionMarks() = default;

  // Set when the routing library reports the connection's bridge pool closed.
  std::atomic<bool> closed{false};
  // Set while the connection waits for reuse after its game socket closed.
  std::atomic<bool> detached{false};
  // Set by the capture side when it gives a detached connection a new flow.
  std::atomic<bool> reattached{false};
};
