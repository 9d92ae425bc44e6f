#include <gtest/gtest.h>

#include <thread>

#include "libvelquor/base/steady_clock.h"

TEST(SteadyClock, ElapsedIsWholeMillisecondsTruncated) {
  const int64_t now = velquor_steady_clock_now();
  // A time stamp 1.999 ms in the past counts as one whole millisecond.
  EXPECT_GE(velquor_steady_clock_elapsed_ms(now - 1'999'999), 1);
  EXPECT_LE(velquor_steady_clock_elapsed_ms(now - 1'999'999), 2);
  // A time stamp in the future gives a negative count truncated toward zero.
  EXPECT_LE(velquor_steady_clock_elapsed_ms(now + 10'500'000), -10);
  EXPECT_GE(velquor_steady_clock_elapsed_ms(now + 10'500'000), -11);
}

TEST(SteadyClock, IsMonotonic) {
  const int64_t a = velquor_steady_clock_now();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_GT(velquor_steady_clock_now(), a);
}
