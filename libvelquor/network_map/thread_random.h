#pragma once

#include <cstdint>

#include "libvelquor/export.h"

namespace libvelquor {

// Minimal-standard linear congruential generator (x' = 48271 x mod 2^31-1), one per thread, used
// to break ties between equal route estimates and to shuffle bridges.
class VELQUOR_API ThreadRandom {
 public:
  static constexpr uint32_t kModulus = 2147483647u;
  static constexpr uint32_t kMultiplier = 48271u;

  explicit ThreadRandom(uint64_t seed) noexcept { reseed(seed); }

  void reseed(uint64_t seed) noexcept {
    state_ = static_cast<uint32_t>(seed % kModulus);
    if (state_ == 0) state_ = 1;
  }

  // 1 .. 2147483646.
  uint32_t next() noexcept {
    state_ = static_cast<uint32_t>((static_cast<uint64_t>(state_) * kMultiplier) % kModulus);
    return state_;
  }

  // Uniform in [0, n); values that would bias the result are rejected. n == 0 gives 0.
  uint32_t uniform(uint32_t n) noexcept;

  // The calling thread's generator, seeded from the system's random source on first use.
  static ThreadRandom& current();

 private:
  uint32_t state_ = 1;
};

}  // namespace libvelquor
