// Any byte stream as one direction of DNS over TCP, cut into reads by its first byte: nothing
// crashes, no more than a length and the largest message is held between reads, and the messages
// that left, framed again, with what is held, are the stream itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "client/capture/dns_tcp_framer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t cut = std::size_t{data[0]} % 64 + 1;
  const std::uint8_t* stream = data + 1;
  const std::size_t length = size - 1;
  DnsTcpFramer framer;
  std::vector<std::uint8_t> again;
  for (std::size_t at = 0; at < length; at += cut) {
    const std::size_t n = at + cut < length ? cut : length - at;
    for (const auto& message : framer.feed({stream + at, n})) {
      if (!DnsTcpFramer::frame(message, again)) std::abort();
    }
    if (framer.held() > DnsTcpFramer::kLengthBytes + DnsTcpFramer::kMaxMessage) std::abort();
  }
  if (again.size() + framer.held() != length) std::abort();
  for (std::size_t i = 0; i < again.size(); ++i) {
    if (again[i] != stream[i]) std::abort();
  }
  return 0;
}
