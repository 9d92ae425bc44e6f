#pragma once

#include <cstdint>
#include <string>

namespace velquor_helper {

// The policy route that brings diverted packets to the transparent sockets: packets carrying the
// mark look up a table of their own, whose only route delivers everything locally, for IPv4 and
// IPv6. Over rtnetlink in the calling thread's network namespace.
class PolicyRoute {
 public:
  PolicyRoute(std::uint32_t mark, std::uint32_t table) : mark_(mark), table_(table) {}
  ~PolicyRoute() { remove(); }
  PolicyRoute(const PolicyRoute&) = delete;
  PolicyRoute& operator=(const PolicyRoute&) = delete;

  // Removes any rule and route of this mark and table first (left by a helper that was killed),
  // then adds both. False with the kernel's reason in `error`; nothing stays half-made.
  bool install(std::string& error);
  // Empty when the rule and the route are gone (or were never made); otherwise what stays.
  std::string remove();

 private:
  std::uint32_t mark_;
  std::uint32_t table_;
  bool installed_ = false;
};

}  // namespace velquor_helper
