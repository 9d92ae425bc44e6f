#include <gtest/gtest.h>

#include <thread>

#include "libvelquor/base/steady_clock.h"

TEST(SteadyClock, ElapsedIsWholeMillisecondsTruncated) {
  // The clock runs on between the readings (a loaded machine may hold the test for milliseconds):
  // each count lies between its value at the first reading and its value at the last.
  const int64_t first = velquor_steady_clock_now();
  const int64_t past = velquor_steady_clock_elapsed_ms(first - 1'999'999);
  const int64_t future = velquor_steady_clock_elapsed_ms(first + 10'500'000);
  const int64_t ran = velquor_steady_clock_now() - first;
  // A time stamp 1.999 ms in the past counts as one whole millisecond.
  EXPECT_GE(past, 1);
  EXPECT_LE(past, (1'999'999 + ran) / 1'000'000);
  // A time stamp in the future gives a negative count truncated toward zero.
  EXPECT_GE(future, -10);
  EXPECT_LE(future, (ran - 10'500'000) / 1'000'000);
}

TEST(SteadyClock, IsMonotonic) {
  const int64_t a = velquor_steady_clock_now();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_GT(velquor_steady_clock_now(), a);
}
