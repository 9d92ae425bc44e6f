// The unconfirmed downstream of a session kept by number: confirmations in any order, numbers
// a peer makes up, and the oldest dropped when a UDP session's window is full.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "tools/testbed/bridge/downstream_window.h"

namespace {

using velquor_testbed::DownstreamWindow;

std::vector<uint64_t> numbers(DownstreamWindow<int>& window) {
  std::vector<uint64_t> out;
  window.for_each([&](uint64_t number, int&) { out.push_back(number); });
  return out;
}

TEST(DownstreamWindow, ConfirmationsInAnyOrderLeaveWhatIsStillWaiting) {
  struct Case {
    const char* name;
    std::vector<uint64_t> confirmed;
    std::vector<uint64_t> waiting;
  };
  const Case cases[] = {
      {"in order", {1, 2, 3}, {4, 5}},
      {"newest first", {5, 4}, {1, 2, 3}},
      {"a hole in the middle", {2, 4}, {1, 3, 5}},
      {"twice", {3, 3}, {1, 2, 4, 5}},
      {"never sent", {0, 6, 1000, std::numeric_limits<uint64_t>::max()}, {1, 2, 3, 4, 5}},
      {"all", {5, 1, 3, 2, 4}, {}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    DownstreamWindow<int> window;
    for (uint64_t number = 1; number <= 5; ++number) window.add(number, static_cast<int>(number));
    for (const uint64_t number : item.confirmed) window.erase(number);
    EXPECT_EQ(numbers(window), item.waiting);
    EXPECT_EQ(window.size(), item.waiting.size());
    EXPECT_EQ(window.empty(), item.waiting.empty());
    for (const uint64_t number : item.waiting) {
      ASSERT_NE(window.find(number), nullptr);
      EXPECT_EQ(*window.find(number), static_cast<int>(number));
    }
  }
}

TEST(DownstreamWindow, RangesOldestAndAgeingStayInsideTheRun) {
  DownstreamWindow<int> window;
  for (uint64_t number = 10; number <= 20; ++number) window.add(number, static_cast<int>(number));
  window.erase(12);
  struct Range {
    uint64_t first;
    uint64_t last;
    std::vector<uint64_t> seen;
  };
  const Range ranges[] = {
      {0, 11, {10, 11}},
      {11, 13, {11, 13}},
      {19, std::numeric_limits<uint64_t>::max(), {19, 20}},
      {21, 30, {}},
      {15, 14, {}},
  };
  for (const Range& range : ranges) {
    std::vector<uint64_t> seen;
    window.for_each_in(range.first, range.last, [&](uint64_t number, int&) {
      seen.push_back(number);
    });
    EXPECT_EQ(seen, range.seen) << range.first << "-" << range.last;
  }
  window.erase_oldest();  // 10
  window.erase_oldest();  // 11; 12 was confirmed already
  EXPECT_EQ(numbers(window).front(), 13u);
  window.erase_if([](int value) { return value < 16 || value == 18; });
  EXPECT_EQ(numbers(window), (std::vector<uint64_t>{16, 17, 19, 20}));
  // A number not above the newest is refused; a new run starts where the next number is.
  window.add(17, 0);
  EXPECT_EQ(*window.find(17), 17);
  window.clear();
  EXPECT_TRUE(window.empty());
  window.add(40, 40);
  EXPECT_EQ(numbers(window), (std::vector<uint64_t>{40}));
  window.erase_oldest();
  window.erase_oldest();
  EXPECT_TRUE(window.empty());
}

}  // namespace
