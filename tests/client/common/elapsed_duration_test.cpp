#include "client/common/elapsed_duration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(FormatDuration, DaysThenHoursMinutesSeconds) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "00:00:00"},           {59, "00:00:59"},           {75, "00:01:15"},
      {3600, "01:00:00"},        {86399, "23:59:59"},        {86400, "1 days, 00:00:00"},
      {90061, "1 days, 01:01:01"}, {10 * 86400 + 5, "10 days, 00:00:05"}, {-5, "00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_duration(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
  }
}

}  // namespace
