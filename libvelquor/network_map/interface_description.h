#pragma once

#include <string>

namespace libvelquor {

struct NetworkInterface;

// How the logs name a network interface: "10.0.0.2 or fe80::1" with both addresses, the one
// address it has, or "default interface" without any.
std::string describe_network_interface(const NetworkInterface& network_interface);

}  // namespace libvelquor
