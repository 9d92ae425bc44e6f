#include "client/capture/dns_tcp_framer.h"

#include <algorithm>

std::vector<std::vector<std::uint8_t>> DnsTcpFramer::feed(std::span<const std::uint8_t> bytes) {
  std::vector<std::vector<std::uint8_t>> whole;
  while (!bytes.empty()) {
    // The length first, then the message it announces: each taken only as far as it goes.
    if (held_.size() < kLengthBytes) {
      const std::size_t take = std::min(kLengthBytes - held_.size(), bytes.size());
      held_.insert(held_.end(), bytes.begin(), bytes.begin() + take);
      bytes = bytes.subspan(take);
      if (held_.size() < kLengthBytes) break;
    }
    const std::size_t length = (std::size_t{held_[0]} << 8) | held_[1];
    const std::size_t missing = kLengthBytes + length - held_.size();
    const std::size_t take = std::min(missing, bytes.size());
    held_.insert(held_.end(), bytes.begin(), bytes.begin() + take);
    bytes = bytes.subspan(take);
    if (take < missing) break;
    whole.emplace_back(held_.begin() + kLengthBytes, held_.end());
    held_.clear();
  }
  return whole;
}

bool DnsTcpFramer::frame(std::span<const std::uint8_t> message, std::vector<std::uint8_t>& out) {
  if (message.size() > kMaxMessage) return false;
  out.push_back(static_cast<std::uint8_t>(message.size() >> 8));
  out.push_back(static_cast<std::uint8_t>(message.size() & 0xff));
  out.insert(out.end(), message.begin(), message.end());
  return true;
}
