#include "libvelquor/bridge/retransmission_requests.h"

#include <limits>

namespace libvelquor {

std::vector<RetransmissionRequests::Range> RetransmissionRequests::unrequested(
    const void* socket, uint64_t first, uint64_t last) const {
  std::vector<Range> runs;
  if (first == 0 || last == 0 || first > last) return runs;
  if (requested_.empty()) {
    runs.push_back({first, last});
    return runs;
  }
  Range run;
  for (uint64_t number = first;; ++number) {
    if (is_requested(number, socket)) {
      if (run.first != 0) runs.push_back(run);
      run = {};
    } else {
      if (run.first == 0) run.first = number;
      run.last = number;
    }
    if (number == last || number == std::numeric_limits<uint64_t>::max()) break;
  }
  if (run.first != 0) runs.push_back(run);
  return runs;
}

void RetransmissionRequests::add(const void* socket, Range range) {
  if (range.first == 0 || range.last == 0) return;
  for (uint64_t number = range.first; number <= range.last; ++number) {
    requested_[number].insert(socket);
    if (number == std::numeric_limits<uint64_t>::max()) break;
  }
}

std::optional<uint64_t> RetransmissionRequests::lowest() const {
  if (requested_.empty()) return std::nullopt;
  return requested_.begin()->first;
}

bool RetransmissionRequests::is_requested(uint64_t number, const void* socket) const {
  const auto found = requested_.find(number);
  return found != requested_.end() && found->second.count(socket) != 0;
}

}  // namespace libvelquor
