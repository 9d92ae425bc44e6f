#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace libvelquor {

// The downstream packet numbers a pool has asked the bridges to send again, each with the sockets
// (by identity) whose arrivals caused a request for it: a socket does not ask twice for a number
// while the request is outstanding. An entry goes when its packet arrives. No I/O.
class RetransmissionRequests {
 public:
  // Both ends included; numbers are never 0.
  struct Range {
    uint64_t first = 0;
    uint64_t last = 0;
    friend bool operator==(const Range&, const Range&) = default;
  };

  bool empty() const noexcept { return requested_.empty(); }
  // The runs of first..last, in ascending order, not yet requested on behalf of `socket`. Nothing
  // when either end is 0 (no range).
  std::vector<Range> unrequested(const void* socket, uint64_t first, uint64_t last) const;
  // Notes a request for every number of `range` on behalf of `socket`. Callers keep ranges inside
  // the receive window, which bounds the entries.
  void add(const void* socket, Range range);
  // The packet arrived: nobody waits for it any more.
  void arrived(uint64_t number) { requested_.erase(number); }
  // The lowest number still waited for.
  std::optional<uint64_t> lowest() const;
  bool is_requested(uint64_t number, const void* socket) const;

 private:
  std::map<uint64_t, std::set<const void*>> requested_;
};

}  // namespace libvelquor
