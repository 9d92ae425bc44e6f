// Any received ICMP message, judged against an echo by every kind of socket.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/platform/linux/linux_icmp_echo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> message(data, data + size);
  for (bool ipv4 : {true, false}) {
    for (bool raw : {true, false}) {
      IcmpEchoFilter filter;
      filter.ipv4 = ipv4;
      filter.raw = raw;
      filter.identifier = 0x1234;
      filter.sequence = 7;
      filter.from_target = size % 2 == 0;
      (void)match_icmp_message(message.data(), message.size(), filter);
    }
  }
  return 0;
}
