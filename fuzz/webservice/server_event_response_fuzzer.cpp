// libFuzzer target: the server-events answer read with the streaming reader.
#include <cstddef>
#include <cstdint>

#include "libvelquor/webservice/server_event_response_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  libvelquor::ServerEventResponseFields fields;
  libvelquor::read_server_event_response(data, size, &fields);
  return 0;
}
