#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The process that owns a flow.
struct ProxyConnOwner {
  std::uint32_t pid = 0;
  // The executable's file name in lower case; empty for the program itself or when no name
  // was found.
  std::string name;
  std::chrono::steady_clock::time_point creation_time = std::chrono::steady_clock::now();
};

// "name (pid N)", for log lines.
std::string proxy_conn_owner_text(const ProxyConnOwner& owner);
