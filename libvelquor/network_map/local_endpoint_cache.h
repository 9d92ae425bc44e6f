#pragma once

#include <array>
#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "libvelquor/base/borrow_cell.h"
#include "libvelquor/base/ids.h"

namespace libvelquor {

// The local UDP endpoints that the bridge pinger last used towards one bridge from one interface,
// so that the bridge keeps seeing the same source address and port.
struct CachedLocalEndpoints {
  uint16_t ipv4_port = 0;     // 0 = none
  uint16_t ipv6_port = 0;     // 0 = none
  uint32_t ipv4_address = 0;  // host byte order
  std::array<uint8_t, 16> ipv6_address = {};
  uint32_t ipv6_scope_id = 0;
};

using LocalEndpointsByBridge = std::unordered_map<BridgeServerID, CachedLocalEndpoints>;

// Sorted by interface id; two interfaces fit without allocating.
using LocalEndpointCache = boost::container::flat_map<
    NetworkInterfaceID, LocalEndpointsByBridge, std::less<NetworkInterfaceID>,
    boost::container::small_vector<std::pair<NetworkInterfaceID, LocalEndpointsByBridge>, 2>>;

// The cache as its owner keeps it: entries used only while `cell` is borrowed mutably.
struct GuardedLocalEndpointCache {
  BorrowCell cell;
  LocalEndpointCache entries;
};

}  // namespace libvelquor
