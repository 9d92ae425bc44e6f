/*
 * Keeps running jitter and a ring of recent round-trip times, against which a new value is judged
 * before it is stored.
 */
#include "client/common/rtt_statistics.h"

#include <cmath>
#include <cstdlib>

void RttJitter::add(std::int32_t rtt) {
  if (previous_ >= 0) {
    // With a jitter of 0 and a previous value of 20, an rtt of 36 gives 16 * 0.0625 = 1.
    // Subtracting as doubles avoids integer overflow.
    value_ += (std::abs(static_cast<double>(rtt) - static_cast<double>(previous_)) - value_) *
              0.0625;
  }
  previous_ = rtt;
}

bool RttSpikeWindow::is_spike(std::int32_t rtt) const {
  if (size_ < kMinimum) return false;
  double sum = 0;
  for (std::size_t i = 0; i < size_; ++i) sum += values_[i];
  const double n = static_cast<double>(size_);
  const double mean = sum / n;
  double squares = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    const double d = values_[i] - mean;
    squares += d * d;
  }
  // Kept values 10, 10, 10 give sigma 0 and a limit of 13: 13 is no spike, 14 is.
  return static_cast<double>(rtt) > mean + 3.0 * std::sqrt(squares / n) + 3.0;
}

void RttSpikeWindow::push(std::int32_t rtt) {
  // Once the ring is full, next_ is the oldest value's slot.
  values_[next_] = rtt;
  next_ = (next_ + 1) % kCapacity;
  if (size_ < kCapacity) ++size_;
}
