#pragma once

#include <string>
#include <vector>

// The DNS servers the system resolver asks, in the system's order.
class SystemResolvers {
 public:
  virtual ~SystemResolvers() = default;

  // Addresses as text (IPv4 dotted, IPv6 as written by the system); empty when none are known.
  virtual std::vector<std::string> servers() = 0;
};
