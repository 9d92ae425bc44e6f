#include "libvelquor/bridge/downstream_order.h"

namespace libvelquor {

DownstreamOrder::TcpArrival DownstreamOrder::arrive_tcp(uint64_t number, const uint8_t* payload,
                                                        std::size_t size) {
  if (number < next_) return TcpArrival::delivered_before;
  if (number == next_) {
    ++next_;
    return TcpArrival::next;
  }
  if (waiting_.count(number) != 0) return TcpArrival::waiting_already;
  if (waiting_bytes_ + size > limits_.max_waiting_bytes) return TcpArrival::over_budget;
  waiting_.emplace(number, std::make_shared<std::vector<uint8_t>>(payload, payload + size));
  waiting_bytes_ += size;
  return TcpArrival::stored;
}

DownstreamOrder::Payload DownstreamOrder::take_next_waiting() {
  if (waiting_.empty() || waiting_.begin()->first != next_) return nullptr;
  auto node = waiting_.extract(waiting_.begin());
  waiting_bytes_ -= node.mapped()->size();
  ++next_;
  return std::move(node.mapped());
}

DownstreamOrder::UdpArrival DownstreamOrder::arrive_udp(uint64_t number, TimePoint now) {
  if (number == next_) {
    next_ = number + 1;
    return UdpArrival::next;
  }
  if (number > next_) {
    std::erase_if(skipped_, [&](const auto& entry) {
      return now - entry.second >= limits_.skipped_lifetime;
    });
    // Callers refuse numbers beyond the window first, which bounds this loop.
    for (uint64_t skipped = next_; skipped < number; ++skipped) skipped_[skipped] = now;
    next_ = number + 1;
    return UdpArrival::ahead;
  }
  if (const auto found = skipped_.find(number); found != skipped_.end()) {
    skipped_.erase(found);
    return UdpArrival::late;
  }
  return UdpArrival::duplicate;
}

}  // namespace libvelquor
