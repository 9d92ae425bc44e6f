#pragma once

#include <array>

// One public DNS provider of the built-in table.
struct DnsProvider {
  const char* name;
  const char* primary;
  const char* secondary;
  bool anycast;
};

// The ten public providers, in table order: the DNS optimizer ranks them, the network
// diagnostics test them.
const std::array<DnsProvider, 10>& dns_providers();
