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
      if (now - entry.second.noted < limits_.skipped_lifetime) return false;
      skipped_numbers_ -= entry.second.last - entry.first + 1;
      return true;
    });
    skipped_.emplace(next_, SkippedRun{number - 1, now});
    skipped_numbers_ += number - next_;
    forget_runs_beyond_window();
    next_ = number + 1;
    return UdpArrival::ahead;
  }
  auto found = skipped_.upper_bound(number);
  if (found == skipped_.begin()) return UdpArrival::duplicate;
  --found;
  const uint64_t first = found->first;
  const SkippedRun run = found->second;
  if (number > run.last) return UdpArrival::duplicate;
  // The late number splits its run; the parts keep the run's age.
  skipped_.erase(found);
  if (first < number) skipped_.emplace(first, SkippedRun{number - 1, run.noted});
  if (number < run.last) skipped_.emplace(number + 1, run);
  --skipped_numbers_;
  forget_runs_beyond_window();
  return UdpArrival::late;
}

void DownstreamOrder::forget_runs_beyond_window() {
  // The lowest runs are the oldest: a jump notes its run above every earlier one.
  while (skipped_.size() > limits_.window) {
    skipped_numbers_ -= skipped_.begin()->second.last - skipped_.begin()->first + 1;
    skipped_.erase(skipped_.begin());
  }
}

}  // namespace libvelquor
