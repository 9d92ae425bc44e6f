#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace libvelquor {

// One endpoint of the web API; always held by a shared pointer.
struct WebServiceEndpoint {
  // Resolved, sent as the TLS server name and as the Host field.
  std::string host;
  uint16_t port = 443;
  // Total milliseconds of the last successful synchronous ping; empty until one succeeds.
  std::optional<int32_t> ping_ms;
};

// One line of the endpoint ping report, best endpoint first.
struct PingedWebService {
  std::string host;
  uint16_t port = 0;
  int32_t ping_ms = 0;
};

}  // namespace libvelquor
