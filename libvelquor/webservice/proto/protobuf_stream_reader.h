#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "libvelquor/base/error_codes.h"

namespace libvelquor {

// Walks the protobuf wire format of a byte buffer once, handing each field to handlers that write
// straight into the caller's records. Allocates nothing, never copies the buffer, stops at the
// first error code. Every handler may be empty; a handler reaches its destination through
// `user_data`. A nested message is read by a second reader on the handler's stack over the
// payload.
//
// Handler answers: 0 consumed (for a varint the handler must have moved the cursor past it),
// VELQUOR_E_SKIP_FIELD (94) skip it, and from on_length_delimited only VELQUOR_E_PACKED_UINT32
// (95) / VELQUOR_E_PACKED_INT32 (96) read the payload as a packed list. Any other code ends the
// walk and becomes its result.
//
// parse() results: 0 when the walk reached the end; VELQUOR_E_UNEXPECTED_END (92) when a tag,
// varint, fixed value or packed element runs past its buffer; VELQUOR_E_BAD_ARRAY_LENGTH (93)
// when a length is negative or runs past the end; VELQUOR_E_BAD_WIRE_TYPE (18) for wire types 6
// and 7; VELQUOR_E_NOT_SUPPORTED (21) for groups (wire types 3 and 4);
// VELQUOR_E_CALLBACK_NOT_DEFINED (20) when a packed list is asked for without its handler.
struct ProtobufStreamReader {
  // Wire type 0. `*cursor` stands at the value; on 0 the handler has moved it past the value.
  using VarintHandler = int (*)(ProtobufStreamReader* reader, uint32_t field,
                                const uint8_t** cursor, const uint8_t* end);
  // Wire type 2, with the payload bounds already checked.
  using LengthDelimitedHandler = int (*)(ProtobufStreamReader* reader, uint32_t field,
                                         const uint8_t* payload, uint32_t length);
  // One element of a packed int32/enumeration list (the low 32 bits of a 64-bit varint).
  using PackedInt32Handler = int (*)(ProtobufStreamReader* reader, uint32_t field, int32_t value);
  // One element of a packed uint32 list.
  using PackedUint32Handler = int (*)(ProtobufStreamReader* reader, uint32_t field, uint32_t value);

  void* user_data = nullptr;
  VarintHandler on_varint = nullptr;
  LengthDelimitedHandler on_length_delimited = nullptr;
  PackedInt32Handler on_packed_int32 = nullptr;
  PackedUint32Handler on_packed_uint32 = nullptr;

  int parse(const uint8_t* buffer, std::size_t length);
  int parse(const char* buffer, std::size_t length) {
    return parse(reinterpret_cast<const uint8_t*>(buffer), length);
  }

  template <typename T>
  T* user() const noexcept {
    return static_cast<T*>(user_data);
  }
};

// Wire-type constants of the protobuf encoding.
enum ProtobufWireType : uint32_t {
  PROTOBUF_WIRE_VARINT = 0,
  PROTOBUF_WIRE_FIXED64 = 1,
  PROTOBUF_WIRE_LENGTH_DELIMITED = 2,
  PROTOBUF_WIRE_START_GROUP = 3,
  PROTOBUF_WIRE_END_GROUP = 4,
  PROTOBUF_WIRE_FIXED32 = 5,
};

// Reads a varint at *cursor up to the byte without the continuation bit; 92 when `end` comes
// first. Bits past the 64th are dropped. On success the cursor stands behind the varint.
inline int read_varint64(const uint8_t** cursor, const uint8_t* end, uint64_t* value) noexcept {
  const uint8_t* p = *cursor;
  // One or two bytes, the common forms, in one step.
  if (p < end && *p < 0x80) {
    *cursor = p + 1;
    *value = *p;
    return VELQUOR_E_SUCCESS;
  }
  if (end - p >= 2 && p[1] < 0x80) {
    *cursor = p + 2;
    *value = static_cast<uint64_t>(p[0] & 0x7F) | (static_cast<uint64_t>(p[1]) << 7);
    return VELQUOR_E_SUCCESS;
  }
  uint64_t result = 0;
  unsigned shift = 0;
  while (p < end) {
    const uint8_t byte = *p++;
    if (shift < 64) result |= static_cast<uint64_t>(byte & 0x7F) << shift;
    shift += 7;
    if ((byte & 0x80) == 0) {
      *cursor = p;
      *value = result;
      return VELQUOR_E_SUCCESS;
    }
  }
  return VELQUOR_E_UNEXPECTED_END;
}

// Reads a varint into an integer or bool: 64-bit types keep all bits, 32-bit types (signed,
// unsigned, enumerations) the low 32 bits, bool is true for any non-zero value.
template <typename T>
inline int read_varint(const uint8_t** cursor, const uint8_t* end, T* value) noexcept {
  static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
  uint64_t raw = 0;
  if (const int code = read_varint64(cursor, end, &raw)) return code;
  if constexpr (std::is_same_v<T, bool>) {
    *value = raw != 0;
  } else if constexpr (std::is_enum_v<T>) {
    *value = static_cast<T>(static_cast<std::underlying_type_t<T>>(raw));
  } else {
    *value = static_cast<T>(raw);
  }
  return VELQUOR_E_SUCCESS;
}

// An optional destination is marked present before the value is decoded.
template <typename T>
inline int read_varint(const uint8_t** cursor, const uint8_t* end,
                       std::optional<T>* value) noexcept {
  value->emplace();
  return read_varint(cursor, end, &**value);
}

inline int read_bool_varint(const uint8_t** cursor, const uint8_t* end, bool* value) noexcept {
  return read_varint(cursor, end, value);
}

// The walk of ProtobufStreamReader::parse, with its handlers given as callables that the
// compiler can inline into the walk: `on_varint(field, cursor, end)` and
// `on_length_delimited(field, payload, length)` as the reader's handlers, and
// `on_packed(code, field, payload, end)` for the packed-list codes that the latter returns.
template <typename OnVarint, typename OnLengthDelimited, typename OnPacked>
inline int parse_protobuf_fields(const uint8_t* buffer, std::size_t length, OnVarint&& on_varint,
                                 OnLengthDelimited&& on_length_delimited, OnPacked&& on_packed) {
  if (length == 0) return VELQUOR_E_SUCCESS;
  const uint8_t* cursor = buffer;
  const uint8_t* const end = buffer + length;
  while (cursor < end) {
    uint32_t tag = 0;
    if (const int code = read_varint(&cursor, end, &tag)) return code;
    const uint32_t wire_type = tag & 7;
    const uint32_t field = tag >> 3;

    switch (wire_type) {
      case PROTOBUF_WIRE_VARINT: {
        int code = on_varint(field, &cursor, end);
        if (code == VELQUOR_E_SKIP_FIELD) {
          // Steps over the varint without decoding it.
          code = VELQUOR_E_UNEXPECTED_END;
          for (const uint8_t* p = cursor; p < end; ++p) {
            if ((*p & 0x80) == 0) {
              cursor = p + 1;
              code = VELQUOR_E_SUCCESS;
              break;
            }
          }
        }
        if (code != VELQUOR_E_SUCCESS) return code;
        break;
      }
      case PROTOBUF_WIRE_FIXED64:
      case PROTOBUF_WIRE_FIXED32: {
        const std::size_t size = wire_type == PROTOBUF_WIRE_FIXED64 ? 8 : 4;
        if (static_cast<std::size_t>(end - cursor) < size) return VELQUOR_E_UNEXPECTED_END;
        cursor += size;
        break;
      }
      case PROTOBUF_WIRE_LENGTH_DELIMITED: {
        uint64_t raw_length = 0;
        if (const int code = read_varint64(&cursor, end, &raw_length)) return code;
        const int32_t signed_length = static_cast<int32_t>(static_cast<uint32_t>(raw_length));
        if (signed_length < 0 ||
            static_cast<std::size_t>(end - cursor) < static_cast<std::size_t>(signed_length)) {
          return VELQUOR_E_BAD_ARRAY_LENGTH;
        }
        const uint32_t payload_length = static_cast<uint32_t>(signed_length);
        const uint8_t* const payload = cursor;
        const uint8_t* const payload_end = payload + payload_length;
        const int code = on_length_delimited(field, payload, payload_length);
        switch (code) {
          case VELQUOR_E_SUCCESS:
          case VELQUOR_E_SKIP_FIELD:
            break;
          case VELQUOR_E_PACKED_UINT32:
          case VELQUOR_E_PACKED_INT32:
            if (const int packed = on_packed(code, field, payload, payload_end)) return packed;
            break;
          default:
            return code;
        }
        cursor = payload_end;
        break;
      }
      case PROTOBUF_WIRE_START_GROUP:
      case PROTOBUF_WIRE_END_GROUP:
        return VELQUOR_E_NOT_SUPPORTED;
      default:
        return VELQUOR_E_BAD_WIRE_TYPE;
    }
  }
  return VELQUOR_E_SUCCESS;
}

// Replaces `destination` with the payload; VELQUOR_E_NO_MEMORY (11) when memory runs out.
inline int assign_bytes(std::string* destination, const uint8_t* payload,
                        uint32_t length) noexcept {
  try {
    destination->assign(reinterpret_cast<const char*>(payload), length);
  } catch (const std::bad_alloc&) {
    return VELQUOR_E_NO_MEMORY;
  } catch (const std::length_error&) {
    return VELQUOR_E_NO_MEMORY;
  }
  return VELQUOR_E_SUCCESS;
}

}  // namespace libvelquor
