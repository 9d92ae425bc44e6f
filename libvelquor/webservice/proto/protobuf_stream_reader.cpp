#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace libvelquor {

namespace {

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
  return parse_protobuf_fields(
      buffer, length,
      [this](uint32_t field, const uint8_t** cursor, const uint8_t* end) {
        return on_varint != nullptr ? on_varint(this, field, cursor, end)
                                    : int{VELQUOR_E_SKIP_FIELD};
      },
      [this](uint32_t field, const uint8_t* payload, uint32_t length) {
        return on_length_delimited != nullptr ? on_length_delimited(this, field, payload, length)
                                              : int{VELQUOR_E_SUCCESS};
      },
      [this](int code, uint32_t field, const uint8_t* payload, const uint8_t* end) {
        if (code == VELQUOR_E_PACKED_UINT32) {
          if (on_packed_uint32 == nullptr) return int{VELQUOR_E_CALLBACK_NOT_DEFINED};
          return read_packed_uint32(this, field, payload, end);
        }
        if (on_packed_int32 == nullptr) return int{VELQUOR_E_CALLBACK_NOT_DEFINED};
        return read_packed_int32(this, field, payload, end);
      });
}

}  // namespace libvelquor
