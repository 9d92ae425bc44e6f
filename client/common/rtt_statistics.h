#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The two round-trip rules every RTT series of the program follows.

// Smoothed jitter: with D the difference between a value and the one before it,
// J becomes J + (|D| - J) / 16. The first value only sets the previous one.
class RttJitter {
 public:
  void add(std::int32_t rtt);
  double value() const { return value_; }
  // The previous value; -1 before the first.
  std::int32_t previous() const { return previous_; }

 private:
  double value_ = 0.0;
  std::int32_t previous_ = -1;
};

// Spike rule over the latest ten values kept: a value is a spike when at least three are kept
// and it is strictly above mean + 3 * sigma + 3 (sigma: their population standard deviation).
class RttSpikeWindow {
 public:
  static constexpr std::size_t kCapacity = 10;
  static constexpr std::size_t kMinimum = 3;

  bool is_spike(std::int32_t rtt) const;
  // Keeps `rtt`, dropping the oldest beyond ten.
  void push(std::int32_t rtt);
  // is_spike, then push.
  bool add(std::int32_t rtt) {
    const bool spike = is_spike(rtt);
    push(rtt);
    return spike;
  }
  std::size_t size() const { return size_; }

 private:
  std::array<std::int32_t, kCapacity> values_{};
  std::size_t next_ = 0;
  std::size_t size_ = 0;
};
