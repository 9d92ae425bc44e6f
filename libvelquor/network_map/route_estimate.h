#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "libvelquor/base/ping.h"

namespace libvelquor {

// Route estimates add server-measured pings that may be 2147483647 ("no better value"), so sums
// are taken in 64 bits and clamped back where a Ping is needed.
using RouteEstimate = int64_t;

constexpr RouteEstimate route_estimate(Ping client_to_first_bridge,
                                       std::optional<Ping> first_to_second_bridge,
                                       Ping last_bridge_to_final) noexcept {
  return static_cast<RouteEstimate>(client_to_first_bridge) +
         static_cast<RouteEstimate>(first_to_second_bridge.value_or(0)) +
         static_cast<RouteEstimate>(last_bridge_to_final);
}

constexpr Ping saturate_to_ping(RouteEstimate value) noexcept {
  if (value > std::numeric_limits<Ping>::max()) return std::numeric_limits<Ping>::max();
  if (value < std::numeric_limits<Ping>::min()) return std::numeric_limits<Ping>::min();
  return static_cast<Ping>(value);
}

constexpr Ping saturating_add(Ping a, Ping b) noexcept {
  return saturate_to_ping(static_cast<RouteEstimate>(a) + static_cast<RouteEstimate>(b));
}

// Whether `count` ids spread over `span` consecutive values lie close enough together for route
// choice to look them up in a table indexed by id rather than search a sorted list: at most about
// four table slots per id.
constexpr bool ids_dense_enough(uint64_t span, std::size_t count) noexcept {
  return span <= 4 * static_cast<uint64_t>(count) + 4096;
}

}  // namespace libvelquor
