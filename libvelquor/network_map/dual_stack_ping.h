#pragma once

#include <optional>

#include "libvelquor/base/ping.h"
#include "libvelquor/export.h"

namespace libvelquor {

// Pings from one local network interface to one bridge over IPv4 and over IPv6.
struct VELQUOR_API DualStackPing {
  Ping ipv4 = 0;
  bool ipv4_valid = false;
  Ping ipv6 = 0;
  bool ipv6_valid = false;

  // The value route selection uses: the smaller valid half, IPv6 on a tie.
  std::optional<Ping> best() const noexcept;

  friend bool operator==(const DualStackPing&, const DualStackPing&) = default;
};

}  // namespace libvelquor
