/*
 * Picks the lower ping; a half counts only when its flag is set, and neither gives an empty
 * result.
 */
#include "libvelquor/network_map/dual_stack_ping.h"

namespace libvelquor {

std::optional<Ping> DualStackPing::best() const noexcept {
  if (ipv4_valid && ipv6_valid) {
    return ipv4 < ipv6 ? ipv4 : ipv6;
  }
  if (ipv4_valid) {
    return ipv4;
  }
  if (ipv6_valid) {
    return ipv6;
  }
  return std::nullopt;
}

}  // namespace libvelquor
