#include "libvelquor/api/update_response.h"

#include <string>

#include <google/protobuf/stubs/common.h>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"

namespace {

struct UpdateResponseTexts {
  std::string version;
  std::string url;
};

int on_update_response_field(libvelquor::ProtobufStreamReader* reader, uint32_t field,
                             const uint8_t* payload, uint32_t length) {
  auto* texts = reader->user<UpdateResponseTexts>();
  switch (field) {
    case 1:
      return libvelquor::assign_bytes(&texts->version, payload, length);
    case 2:
      return libvelquor::assign_bytes(&texts->url, payload, length);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

}  // namespace

int velquor_parse_update_response(const void* data, size_t size,
                                  VELQUOR_UPDATE_RESPONSE_CALLBACK callback,
                                  VELQUOR_USER_DATA user_data) {
  if (callback == nullptr) return VELQUOR_E_CALLBACK_NOT_DEFINED;
  if (data == nullptr && size != 0) return VELQUOR_E_NULL_POINTER;
  UpdateResponseTexts texts;
  libvelquor::ProtobufStreamReader reader;
  reader.user_data = &texts;
  reader.on_length_delimited = on_update_response_field;
  const int code = reader.parse(static_cast<const uint8_t*>(data), size);
  if (code != VELQUOR_E_SUCCESS) return code;
  callback(texts.version.c_str(), texts.url.c_str(), user_data);
  return VELQUOR_E_SUCCESS;
}

void velquor_shutdown_protobuf_library() { google::protobuf::ShutdownProtobufLibrary(); }
