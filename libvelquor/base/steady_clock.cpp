#include "libvelquor/base/steady_clock.h"

#include <chrono>

int64_t velquor_steady_clock_now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t velquor_steady_clock_elapsed_ms(int64_t since) {
  return (velquor_steady_clock_now() - since) / 1'000'000;
}
