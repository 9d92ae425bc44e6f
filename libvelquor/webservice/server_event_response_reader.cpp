#include "libvelquor/webservice/server_event_response_reader.h"

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace libvelquor {

namespace {

using Fields = ServerEventResponseFields;

int alert_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                 const uint8_t* end) {
  if (field == 3) return read_varint(cursor, end, &reader->user<Fields::Alert>()->created_at);
  return VELQUOR_E_SKIP_FIELD;
}

int alert_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                           uint32_t length) {
  if (field == 2) return assign_bytes(&reader->user<Fields::Alert>()->content, payload, length);
  return VELQUOR_E_SKIP_FIELD;
}

int response_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                    const uint8_t* end) {
  Fields* fields = reader->user<Fields>();
  switch (field) {
    case 1:
      return read_varint(cursor, end, &fields->authentication_expired);
    case 6:
      return read_varint(cursor, end, &fields->password_expired);
    case 7:
      return read_varint(cursor, end, &fields->authentication_token_expired);
    case 8:
      return read_varint(cursor, end, &fields->authentication_token_outdated);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

int response_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                              uint32_t length) {
  Fields* fields = reader->user<Fields>();
  if (field == 5) return assign_bytes(&fields->alert_error, payload, length);
  if (field != 4) return VELQUOR_E_SKIP_FIELD;
  // A later alert replaces an earlier one whole.
  fields->alert.emplace();
  ProtobufStreamReader nested;
  nested.user_data = &*fields->alert;
  nested.on_varint = alert_varint;
  nested.on_length_delimited = alert_length_delimited;
  return nested.parse(payload, length);
}

}  // namespace

int read_server_event_response(const uint8_t* data, size_t size,
                               ServerEventResponseFields* fields) {
  ProtobufStreamReader reader;
  reader.user_data = fields;
  reader.on_varint = response_varint;
  reader.on_length_delimited = response_length_delimited;
  return reader.parse(data, size);
}

}  // namespace libvelquor
