#pragma once

#include <array>
#include <cstdint>

#include "libvelquor/base/ids.h"

namespace libvelquor {

// A local network interface over which traffic may leave the machine; filled by the program.
// The default interface (id 0, no addresses) lets the operating system choose.
struct NetworkInterface {
  NetworkInterfaceID id;
  uint32_t ipv4 = 0;                  // network byte order; 0 = none
  std::array<uint8_t, 16> ipv6 = {};  // all zero = none
  uint32_t ipv6_scope_id = 0;
};

}  // namespace libvelquor
