#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace libvelquor {

// The order in which a pool hands the bridges' downstream data packets to the program. A TCP
// stream is handed over by number without gaps: a packet ahead of a gap waits, within a byte
// budget. A UDP flow is handed over at once, each number once, however far it jumps: the numbers
// a jump skips are remembered for a while as one run, so that a late one still passes and a copy
// of it does not. No I/O.
class DownstreamOrder {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Payload = std::shared_ptr<std::vector<uint8_t>>;

  struct Limits {
    // TCP: numbers further than this beyond the next expected one cannot wait (see
    // beyond_window). UDP: at most this many runs of skipped numbers are remembered, the oldest
    // forgotten first.
    uint64_t window = 4096;
    // TCP: bytes of waiting packets at most.
    std::size_t max_waiting_bytes = 16 * 1024 * 1024;
    // UDP: how long a skipped number is remembered.
    std::chrono::steady_clock::duration skipped_lifetime = std::chrono::milliseconds(5001);
  };

  enum class TcpArrival {
    next,              // hand it over: it already counts as handed over
    delivered_before,  // below the next expected number
    waiting_already,   // ahead of the gap and already waiting
    stored,            // ahead of the gap, now waiting
    over_budget,       // ahead of the gap, but the waiting bytes would exceed the budget
  };
  enum class UdpArrival {
    next,       // the number expected next
    ahead,      // beyond it: the numbers between are now skipped ones
    late,       // a skipped number: handed over once
    duplicate,  // handed over before, or skipped and since forgotten
  };

  DownstreamOrder() = default;
  explicit DownstreamOrder(Limits limits) : limits_(limits) {}

  uint64_t next() const noexcept { return next_; }
  bool beyond_window(uint64_t number) const noexcept {
    return number > next_ && number - next_ > limits_.window;
  }

  // TCP. A stored packet keeps a copy of `payload`. A number counts as handed over from the
  // moment it is answered `next` (or taken out of the waiting ones), before the hand-over itself:
  // a copy of it that arrives while or after the hand-over fails, through any socket, is one
  // delivered before and never reaches the program a second time.
  TcpArrival arrive_tcp(uint64_t number, const uint8_t* payload, std::size_t size);
  // The waiting packet numbered next(), taken out of the waiting ones and counted as handed over
  // (next() moves past it); hand it over. Empty when the gap is still open.
  Payload take_next_waiting();
  std::size_t waiting_count() const noexcept { return waiting_.size(); }
  std::size_t waiting_bytes() const noexcept { return waiting_bytes_; }
  // The lowest waiting number (0: none waits).
  uint64_t first_waiting() const noexcept { return waiting_.empty() ? 0 : waiting_.begin()->first; }

  // UDP; every arrival but a duplicate is handed over at once. The counter's last number leaves
  // no room for a next one: callers refuse it.
  static constexpr bool udp_number_usable(uint64_t number) noexcept { return number != UINT64_MAX; }
  UdpArrival arrive_udp(uint64_t number, TimePoint now);
  // Skipped numbers remembered, and the runs that hold them.
  uint64_t skipped_count() const noexcept { return skipped_numbers_; }
  std::size_t skipped_runs() const noexcept { return skipped_.size(); }

 private:
  Limits limits_;
  uint64_t next_ = 1;
  std::map<uint64_t, Payload> waiting_;
  std::size_t waiting_bytes_ = 0;
  void forget_runs_beyond_window();

  // A run of skipped numbers, first..last, noted together at one jump.
  struct SkippedRun {
    uint64_t last;
    TimePoint noted;
  };
  // By first number: runs never overlap, and a later jump notes a run above every earlier one.
  std::map<uint64_t, SkippedRun> skipped_;
  uint64_t skipped_numbers_ = 0;
};

}  // namespace libvelquor
