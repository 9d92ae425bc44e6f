#include <cstddef>
#include <cstdint>
#include <string>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

// Walks arbitrary bytes with handlers that read varints, descend into every payload as a nested
// message, and ask for packed reading depending on the field number, so that every path of the
// reader is reachable.

namespace {

struct Sink {
  uint64_t sum = 0;
  int depth = 0;
  std::string last;
};

int on_varint(libvelquor::ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
              const uint8_t* end) {
  if (field % 3 == 0) return VELQUOR_E_SKIP_FIELD;
  uint64_t value = 0;
  const int code = libvelquor::read_varint(cursor, end, &value);
  reader->user<Sink>()->sum += value;
  return code;
}

int on_packed_int32(libvelquor::ProtobufStreamReader* reader, uint32_t, int32_t value) {
  reader->user<Sink>()->sum += static_cast<uint32_t>(value);
  return 0;
}

int on_packed_uint32(libvelquor::ProtobufStreamReader* reader, uint32_t, uint32_t value) {
  reader->user<Sink>()->sum += value;
  return 0;
}

int on_length_delimited(libvelquor::ProtobufStreamReader* reader, uint32_t field,
                        const uint8_t* payload, uint32_t length) {
  Sink* sink = reader->user<Sink>();
  switch (field % 5) {
    case 0:
      return VELQUOR_E_PACKED_UINT32;
    case 1:
      return VELQUOR_E_PACKED_INT32;
    case 2:
      return libvelquor::assign_bytes(&sink->last, payload, length);
    case 3: {
      if (sink->depth >= 8) return VELQUOR_E_SKIP_FIELD;
      ++sink->depth;
      libvelquor::ProtobufStreamReader nested = *reader;
      const int code = nested.parse(payload, length);
      --sink->depth;
      return code;
    }
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Sink sink;
  libvelquor::ProtobufStreamReader reader;
  reader.user_data = &sink;
  reader.on_varint = on_varint;
  reader.on_length_delimited = on_length_delimited;
  reader.on_packed_int32 = on_packed_int32;
  reader.on_packed_uint32 = on_packed_uint32;
  const int code = reader.parse(data, size);
  // Only the reader's documented codes may come back.
  switch (code) {
    case VELQUOR_E_SUCCESS:
    case VELQUOR_E_UNEXPECTED_END:
    case VELQUOR_E_BAD_ARRAY_LENGTH:
    case VELQUOR_E_BAD_WIRE_TYPE:
    case VELQUOR_E_NOT_SUPPORTED:
    case VELQUOR_E_NO_MEMORY:
      break;
    default:
      __builtin_trap();
  }
  libvelquor::ProtobufStreamReader bare;  // no handlers: every field skipped
  const int bare_code = bare.parse(data, size);
  // Handlers can only reject more: framing that passed with them passes without them.
  if (code == VELQUOR_E_SUCCESS && bare_code != VELQUOR_E_SUCCESS) __builtin_trap();
  return 0;
}
