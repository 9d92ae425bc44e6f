#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace libvelquor {

namespace {

// Steps over a varint without decoding it.
int skip_varint(const uint8_t** cursor, const uint8_t* end) noexcept {
  for (const uint8_t* p = *cursor; p < end; ++p) {
    if ((*p & 0x80) == 0) {
      *cursor = p + 1;
      return VELQUOR_E_SUCCESS;
    }
  }
  return VELQUOR_E_UNEXPECTED_END;
}

int read_packed_uint32(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                       const uint8_t* end) {
  while (payload < end) {
    uint32_t value = 0;
    if (const int code = read_varint(&payload, end, &value)) return code;
    if (const int code = reader->on_packed_uint32(reader, field, value)) return code;
  }
  return VELQUOR_E_SUCCESS;
}

int read_packed_int32(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                      const uint8_t* end) {
  while (payload < end) {
    // Negative values arrive sign-extended to ten bytes; the low 32 bits carry them intact.
    uint64_t raw = 0;
    if (const int code = read_varint64(&payload, end, &raw)) return code;
    const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(raw));
    if (const int code = reader->on_packed_int32(reader, field, value)) return code;
  }
  return VELQUOR_E_SUCCESS;
}

}  // namespace

int ProtobufStreamReader::parse(const uint8_t* buffer, std::size_t length) {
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
        int code = VELQUOR_E_SKIP_FIELD;
        if (on_varint != nullptr) code = on_varint(this, field, &cursor, end);
        if (code == VELQUOR_E_SKIP_FIELD) {
          code = skip_varint(&cursor, end);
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
        if (on_length_delimited != nullptr) {
          const int code = on_length_delimited(this, field, payload, payload_length);
          switch (code) {
            case VELQUOR_E_SUCCESS:
            case VELQUOR_E_SKIP_FIELD:
              break;
            case VELQUOR_E_PACKED_UINT32: {
              if (on_packed_uint32 == nullptr) return VELQUOR_E_CALLBACK_NOT_DEFINED;
              if (const int packed = read_packed_uint32(this, field, payload, payload_end)) {
                return packed;
              }
              break;
            }
            case VELQUOR_E_PACKED_INT32: {
              if (on_packed_int32 == nullptr) return VELQUOR_E_CALLBACK_NOT_DEFINED;
              if (const int packed = read_packed_int32(this, field, payload, payload_end)) {
                return packed;
              }
              break;
            }
            default:
              return code;
          }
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

}  // namespace libvelquor
