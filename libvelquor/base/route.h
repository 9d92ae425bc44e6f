#pragma once

#include <cstdint>

#include "libvelquor/base/ids.h"

namespace libvelquor {

// Transport of one bridge socket.
enum class BridgeProtocol : uint8_t {
  TCP = 0,
  UDP = 1,
};

// One path to the final server: a first bridge and, for a two-bridge route, a second one.
struct Route {
  static constexpr uint8_t kLocal = 0x01;
  static constexpr uint8_t kIpv6 = 0x02;
  static constexpr uint8_t kExpensiveBridgesAllowed = 0x04;

  BridgeServerID first_bridge;
  BridgeServerID second_bridge;  // 0 for a single-bridge route
  uint32_t expected_ping = 0;    // milliseconds
  uint8_t flags = 0;
};

// Route counts and preferences of one pool.
struct DesiredRoutes {
  uint8_t tcp = 0;
  uint8_t udp = 0;
  uint8_t local = 0;
  uint8_t ipv6 = 0;
};

}  // namespace libvelquor
