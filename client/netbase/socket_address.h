#pragma once

#include <array>
#include <cstdint>

#include "client/netbase/address_family.h"

// One socket address as the platform layer hands it over: the family says which of the two
// address forms is meaningful. Addresses and the port are in network order.
struct SocketAddress {
  AddressFamily family = AddressFamily::ipv4;
  std::array<uint8_t, 4> ipv4{};
  std::array<uint8_t, 16> ipv6{};
  uint32_t scope_id = 0;
  uint16_t port_net = 0;
};

// An address with a prefix length, as the system's address tables give it.
struct AddressPrefix {
  SocketAddress address;
  uint8_t length = 0;
};
