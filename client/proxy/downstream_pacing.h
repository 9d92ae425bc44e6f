#pragma once

#include <chrono>
#include <cstddef>

// Whether a downstream payload of a TCP connection is written to the game's socket at once or
// gathered with the next ones into one write.
//
// The routing library hands the downstream over one bridge packet at a time (about 1.2 KB
// over UDP bridges, larger over TCP ones).
// A game's own traffic (single messages, short bursts) is written at once, each payload as it
// comes. A dense run - a download, one packet after another, each within kGap of the previous -
// is gathered once it is longer than kImmediateRun payloads: the gathered bytes go out kGap
// after the first of them, or as soon as kMaxGathered wait. One loopback send per bridge packet
// (each waking the game's reader) otherwise costs the I/O thread, which also runs every bridge
// socket of every pool, more than the rest of the relay together.
class DownstreamPacing {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::microseconds kGap{200};
  static constexpr int kImmediateRun = 8;
  static constexpr std::size_t kMaxGathered = 64 * 1024;

  // A payload arrived at `now` (in order): true when it belongs to a dense run past its
  // immediate part.
  bool dense(Clock::time_point now) {
    run_ = started_ && now - last_ <= kGap ? run_ + 1 : 1;
    started_ = true;
    last_ = now;
    return run_ > kImmediateRun;
  }

 private:
  bool started_ = false;
  Clock::time_point last_{};
  int run_ = 0;
};
