/*
 * Checks two round-trip-time helpers with tables of cases: a fresh object is fed the series of
 * each case, then its result is compared with a number worked out by hand.
 */
#include "client/common/rtt_statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RttJitter, SmoothsTheDifferencesBySixteenths) {
  struct Case {
    std::vector<int> values;
    double jitter;
  };
  // From 10 to 30 the jitter moves a sixteenth of the way from 0 towards 20, giving 1.25; another
  // 30 differs by 0, so 1.25 - 1.25/16 = 1.171875.
  const std::vector<Case> cases = {
      {{}, 0.0},
      {{50}, 0.0},
      {{10, 30}, 1.25},
      {{30, 10}, 1.25},
      {{10, 30, 30}, 1.171875},
      {{0, 16, 0}, 1.9375},
  };
  for (const Case& c : cases) {
    RttJitter jitter;
    for (int v : c.values) jitter.add(v);
    EXPECT_DOUBLE_EQ(jitter.value(), c.jitter);
    EXPECT_EQ(jitter.previous(), c.values.empty() ? -1 : c.values.back());
  }
}

TEST(RttSpikeWindow, MeanPlusThreeSigmaPlusThreeOverTheLastTen) {
  struct Case {
    const char* name;
    std::vector<int> kept;
    int value;
    bool spike;
  };
  // A flat run of 20 has sigma 0, so the threshold is 23, and a value must exceed it, not just
  // reach it.
  const std::vector<Case> cases = {
      {"two kept are too few", {20, 20}, 1000, false},
      {"flat series, above mean + 3", {20, 20, 20}, 24, true},
      {"flat series, at mean + 3", {20, 20, 20}, 23, false},
      // mean 20, sigma 10: threshold 53.
      {"spread series", {10, 30, 10, 30}, 53, false},
      {"spread series, above", {10, 30, 10, 30}, 54, true},
      // The eleventh kept value pushes the first (1000) out.
      {"only the last ten count", {1000, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, 24, true},
  };
  for (const Case& c : cases) {
    RttSpikeWindow window;
    for (int v : c.kept) window.push(v);
    EXPECT_EQ(window.is_spike(c.value), c.spike) << c.name;
    EXPECT_LE(window.size(), RttSpikeWindow::kCapacity);
  }
}

}  // namespace
