#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace libvelquor {

// Minimal protobuf writer for the one request the library builds by hand. Functions return
// library error codes; 0 is success.

// Appends the varint form of `value`; VELQUOR_E_NO_MEMORY (11) when memory runs out.
int append_varint32(std::string& output, uint32_t value) noexcept;
int append_varint64(std::string& output, uint64_t value) noexcept;

// Appends field 1 of wire type 2 (tag byte 10, varint length, bytes). An empty text appends
// nothing; a text longer than 2147483647 bytes gives VELQUOR_E_MESSAGE_TOO_LONG (22).
int append_string_field1(std::string& output, const std::string& text) noexcept;

// The fields of a server-events request.
struct ServerEventRequestFields {
  std::string authentication_token;
  std::optional<int64_t> last_received_alert_timestamp;
};

// Builds a ServerEventRequest: field 1 (when the token is not empty), then field 2 when the
// timestamp is present. VELQUOR_E_NULL_POINTER (79) without a record. On success `output` is
// replaced by the new bytes; on any error it is left untouched.
int serialize_server_event_request(const ServerEventRequestFields* fields,
                                   std::string& output) noexcept;

}  // namespace libvelquor
