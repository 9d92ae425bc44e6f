#include "libvelquor/webservice/proto/protobuf_stream_writer.h"

#include <cstddef>
#include <limits>
#include <new>
#include <stdexcept>

#include "libvelquor/base/error_codes.h"

namespace libvelquor {

namespace {

int append_raw_varint(std::string& output, uint64_t value) noexcept {
  char bytes[10];
  std::size_t count = 0;
  do {
    uint8_t byte = value & 0x7F;
    value >>= 7;
    if (value != 0) byte |= 0x80;
    bytes[count++] = static_cast<char>(byte);
  } while (value != 0);
  try {
    output.append(bytes, count);
  } catch (const std::bad_alloc&) {
    return VELQUOR_E_NO_MEMORY;
  } catch (const std::length_error&) {
    return VELQUOR_E_NO_MEMORY;
  }
  return VELQUOR_E_SUCCESS;
}

}  // namespace

int append_varint32(std::string& output, uint32_t value) noexcept {
  return append_raw_varint(output, value);
}

int append_varint64(std::string& output, uint64_t value) noexcept {
  return append_raw_varint(output, value);
}

int append_string_field1(std::string& output, const std::string& text) noexcept {
  if (text.empty()) return VELQUOR_E_SUCCESS;
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    return VELQUOR_E_MESSAGE_TOO_LONG;
  }
  constexpr char kTag = (1 << 3) | 2;
  try {
    output.push_back(kTag);
  } catch (const std::exception&) {
    return VELQUOR_E_NO_MEMORY;
  }
  if (const int code = append_varint32(output, static_cast<uint32_t>(text.size()))) return code;
  try {
    output.append(text);
  } catch (const std::exception&) {
    return VELQUOR_E_NO_MEMORY;
  }
  return VELQUOR_E_SUCCESS;
}

int serialize_server_event_request(const ServerEventRequestFields* fields,
                                   std::string& output) noexcept {
  if (fields == nullptr) return VELQUOR_E_NULL_POINTER;
  std::string bytes;
  if (const int code = append_string_field1(bytes, fields->authentication_token)) return code;
  if (fields->last_received_alert_timestamp.has_value()) {
    constexpr uint32_t kTimestampTag = (2 << 3) | 0;
    if (const int code = append_varint32(bytes, kTimestampTag)) return code;
    const uint64_t raw = static_cast<uint64_t>(*fields->last_received_alert_timestamp);
    if (const int code = append_varint64(bytes, raw)) return code;
  }
  output.swap(bytes);
  return VELQUOR_E_SUCCESS;
}

}  // namespace libvelquor
