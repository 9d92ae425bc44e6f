// libFuzzer target: gzip inflation of untrusted bodies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "libvelquor/webservice/decompressor.h"

// Runs each input through both gzip entry points; a return of 0 from the first leaves a buffer
// that the caller must release with free.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  void* out = nullptr;
  size_t out_size = 0;
  if (libvelquor::decompress_gzip(data, size, &out, &out_size) == 0) std::free(out);
  libvelquor::decompress_gzip_to_string(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
