#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace libvelquor {

// The members of a ServerEventResponse that the server-events poll uses.
struct ServerEventResponseFields {
  struct Alert {
    std::string content;
    std::optional<int64_t> created_at;
  };

  std::optional<bool> authentication_expired;
  std::optional<bool> password_expired;
  std::optional<bool> authentication_token_expired;
  std::optional<bool> authentication_token_outdated;
  std::optional<Alert> alert;
  std::string alert_error;
};

// Walks a ServerEventResponse with the streaming reader into `fields` (which the caller cleared).
// Returns the reader's code, 0 on success.
int read_server_event_response(const uint8_t* data, size_t size, ServerEventResponseFields* fields);

}  // namespace libvelquor
