#include <cstddef>
#include <cstdint>
#include <cstring>

#include "libvelquor/api/update_response.h"

namespace {

void on_update(const char* version, const char* url, VELQUOR_USER_DATA user_data) {
  // Touch both texts so that a missing terminator shows up under ASan.
  *static_cast<size_t*>(user_data.pointer) += std::strlen(version) + std::strlen(url);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t total = 0;
  VELQUOR_USER_DATA user_data;
  user_data.pointer = &total;
  const int code = velquor_parse_update_response(data, size, on_update, user_data);
  if (code == 0 && total > size) __builtin_trap();
  return 0;
}
