// The testbed bridge's reader of connection-setup requests on arbitrary bytes: it must only
// report errors, never read out of bounds; a request it accepts must read back the same.
#include <cstddef>
#include <cstdint>

#include "tools/testbed/bridge/setup_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace codec = velquor_testbed::bridge_codec;
  const codec::CredentialsIv iv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const auto parsed = codec::parse_setup_request(codec::ByteSpan(data, size), iv);
  if (parsed.ok() && parsed.request.credentials_ok()) {
    const auto again =
        codec::parse_setup_request(codec::encode_setup_request(parsed.request, iv), iv);
    if (!again.ok() || again.request.email != parsed.request.email ||
        again.request.hardware_id != parsed.request.hardware_id ||
        again.request.session_gid != parsed.request.session_gid) {
      __builtin_trap();
    }
  }
  return 0;
}
