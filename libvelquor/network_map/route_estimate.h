#pragma once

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

}  // namespace libvelquor
