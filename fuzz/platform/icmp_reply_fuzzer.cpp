#include <netinet/in.h>

#include <cstddef>
#include <cstdint>

#include "libvelquor/platform/linux_icmp_echo.h"

// Received ICMP messages come from anyone on the network: judge them under every socket kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  libvelquor::IcmpReplyFilter filter;
  filter.identifier = static_cast<uint16_t>(data[0] << 8 | data[1]);
  filter.sequence = static_cast<uint16_t>(data[2] << 8 | data[3]);
  filter.sender_is_target = true;
  for (const int family : {AF_INET, AF_INET6}) {
    for (const bool raw : {false, true}) {
      filter.family = family;
      filter.raw = raw;
      (void)libvelquor::match_icmp_reply(data + 4, size - 4, filter);
    }
  }
  return 0;
}
