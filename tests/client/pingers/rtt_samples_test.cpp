/*
 * Checks a series of round-trip samples and the generator that wraps it with window statistics, a
 * millisecond lookup and forwarded signals. A value given to addSample first has to get past the
 * warm-up, then either is stored directly or waits in a half-second bucket until a later bucket
 * starts. Stored samples sit in a ring that drops its oldest only once that one is an hour old,
 * and otherwise grows. Times are passed in or come from a settable clock, so apart from the
 * threaded test nothing depends on real time.
 */
#include "client/pingers/rtt_samples.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A fixed start well after the epoch, on a bucket boundary.
const time_point kStart{std::chrono::seconds(1'700'000'000)};

// Collects a whole walk; the visitor returns true because false would end it early.
std::vector<RTT_Sample> newest_first(const RTT_Samples& samples) {
  std::vector<RTT_Sample> seen;
  samples.forEachNewestFirst([&](const RTT_Sample& s) {
    seen.push_back(s);
    return true;
  });
  return seen;
}

std::vector<uint16_t> values_oldest_first(const RTT_Samples& samples) {
  std::vector<uint16_t> values;
  samples.forEachOldestFirst([&](const RTT_Sample& s) {
    values.push_back(s.value);
    return true;
  });
  return values;
}

TEST(RttSamples, WarmUpDropsValuesBeforeItsEnd) {
  struct Case {
    std::chrono::milliseconds offset;
    uint16_t expected;
  };
  // Two seconds of warm-up, counted from the first value at offset 0. The end is inclusive: 1900
  // ms is still dropped, 2000 ms is stored.
  RTT_Samples samples(nullptr, 2, false);
  for (const Case& c : {Case{0ms, 0}, Case{1000ms, 0}, Case{1900ms, 0}, Case{2000ms, 7}}) {
    EXPECT_EQ(samples.addSample(7, kStart + c.offset), c.expected) << c.offset.count();
  }
  EXPECT_EQ(values_oldest_first(samples), std::vector<uint16_t>{7});
}

TEST(RttSamples, WarmUpStartsWithTheFirstValueNotAtConstruction) {
  RTT_Samples samples(nullptr, 2, false);
  // Supplies the time for addSample calls that pass none. The first value starts the warm-up at
  // 100 s, so the one at 102 s falls exactly on its end.
  samples.setClock([] { return kStart + 100s; });
  EXPECT_EQ(samples.addSample(5), 0);
  samples.setClock([] { return kStart + 102s; });
  EXPECT_EQ(samples.addSample(6), 6);
}

TEST(RttSamples, GivenOptionalReceivesTheTimeUsed) {
  RTT_Samples samples(nullptr, 0, false);
  samples.setClock([] { return kStart + 5s; });
  // Left empty on purpose: addSample then takes the clock's time and writes it back here.
  std::optional<time_point> time;
  EXPECT_EQ(samples.addSample(9, time), 9);
  ASSERT_TRUE(time);
  EXPECT_EQ(*time, kStart + 5s);
}

TEST(RttSamples, BucketedKeepsEachHalfSecondsMaximumOnceALaterBucketStarts) {
  RTT_Samples samples(nullptr, 0, true);
  QSignalSpy added(&samples, &RTT_Samples::sampleAdded);
  // Returns 0 while the bucket is open, because the result is the value this call stored and not
  // the one it was given.
  EXPECT_EQ(samples.addSample(30, kStart + 10ms), 0);
  EXPECT_EQ(samples.addSample(50, kStart + 200ms), 0);
  EXPECT_EQ(samples.addSample(40, kStart + 499ms), 0);
  EXPECT_TRUE(newest_first(samples).empty());
  // 500 ms belongs to the next bucket, so this call stores the maximum of 30, 50 and 40 under the
  // start time of their bucket, kStart.
  EXPECT_EQ(samples.addSample(20, kStart + 500ms), 50);
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(added[0][0].value<time_point>(), kStart);
  EXPECT_EQ(added[0][1].toInt(), 50);
  EXPECT_FALSE(added[0][2].toBool());
  EXPECT_EQ(newest_first(samples), (std::vector<RTT_Sample>{{kStart, 50}}));
  // The 20 stays pending until the bucket after it.
  EXPECT_EQ(samples.addSample(1, kStart + 1700ms), 20);
  // The bucket from 1000 to 1500 ms received no value and leaves no sample between these two.
  EXPECT_EQ(values_oldest_first(samples), (std::vector<uint16_t>{50, 20}));
}

TEST(RttSamples, BucketedNeverStoresABucketOfZeros) {
  RTT_Samples samples(nullptr, 0, true);
  samples.addSample(0, kStart);
  samples.addSample(0, kStart + 100ms);
  EXPECT_EQ(samples.addSample(0, kStart + 600ms), 0);
  // Closes the bucket starting at 500 ms, which held only a zero and is discarded. The 3 now waits
  // in the bucket starting at 1000 ms.
  EXPECT_EQ(samples.addSample(3, kStart + 1100ms), 0);
  EXPECT_TRUE(newest_first(samples).empty());
  // A zero joined by a larger value is stored as that value.
  samples.addSample(0, kStart + 1200ms);
  EXPECT_EQ(samples.addSample(1, kStart + 1600ms), 3);
}

TEST(RttSamples, UnbucketedStoresEveryValueWithItsTime) {
  RTT_Samples samples(nullptr, 0, false);
  EXPECT_EQ(samples.addSample(4, kStart + 1ms), 4);
  // Without buckets a zero is stored like any other value, so here a result of 0 does not mean
  // that nothing was stored.
  EXPECT_EQ(samples.addSample(0, kStart + 2ms), 0);
  EXPECT_EQ(samples.addSample(6, kStart + 3ms), 6);
  EXPECT_EQ(newest_first(samples),
            (std::vector<RTT_Sample>{{kStart + 3ms, 6}, {kStart + 2ms, 0}, {kStart + 1ms, 4}}));
}

TEST(RttSamples, RingOverwritesTheOldestOnceItIsAnHourOld) {
  RTT_Samples samples(nullptr, 0, false);
  QSignalSpy added(&samples, &RTT_Samples::sampleAdded);
  for (int i = 0; i < 3600; ++i)
    samples.addSample(static_cast<uint16_t>(i % 1000 + 1), kStart + i * 1s);
  EXPECT_FALSE(added.last()[2].toBool());
  // The sample at kStart is now exactly 3600 s old, which is enough to be overwritten. The size
  // stays at 3600 and the oldest becomes kStart + 1s.
  samples.addSample(999, kStart + 3600s);
  EXPECT_TRUE(added.last()[2].toBool());
  const std::vector<RTT_Sample> copy = samples.copyOldestFirst();
  ASSERT_EQ(copy.size(), 3600u);
  EXPECT_EQ(copy.front().time, kStart + 1s);
  EXPECT_EQ(copy.back(), (RTT_Sample{kStart + 3600s, 999}));
  EXPECT_EQ(newest_first(samples).front(), copy.back());
}

// Values arriving faster than during the hour before grow the ring again; the walks stay in time
// order and window queries still see the newest value.
TEST(RttSamples, RingThatGrowsAgainAfterWrappingKeepsTimeOrder) {
  RTT_SamplesGenerator generator(nullptr, 0, false);
  RTT_Samples& samples = generator.samples;
  for (int i = 0; i <= 3605; ++i) samples.addSample(10, kStart + i * 1s);  // wrapped 6 times
  // Two values in the same second: the oldest is not an hour older than the second one.
  const time_point t = kStart + 3605s + 500ms;
  samples.addSample(77, t);
  samples.setClock([t] { return t; });
  const std::vector<RTT_Sample> order = newest_first(samples);
  // The oldest sample is kStart + 6s, only 3599.5 s before t, so it stays and the ring goes from
  // 3600 to 3601 samples.
  ASSERT_EQ(order.size(), 3601u);
  EXPECT_EQ(order.front(), (RTT_Sample{t, 77}));
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i].time, order[i - 1].time);
  // Windows reach back from the clock, fixed at t: the samples at 3605 s and 3605.5 s are inside,
  // the one at 3604 s is not.
  EXPECT_EQ(generator.countForLastSeconds(1), 2);
  EXPECT_EQ(generator.statsForLastSeconds(1, false).max, 77.0);
}

TEST(RttSamples, ClearForgetsSamplesWarmUpAndPendingBucket) {
  RTT_Samples samples(nullptr, 10, true);
  QSignalSpy cleared(&samples, &RTT_Samples::samplesCleared);
  samples.addSample(5, kStart);
  samples.addSample(5, kStart + 20s);
  // Stores the 5 of the bucket at 20 s and leaves the 8 pending, so the clear has both a stored
  // sample and an open bucket to forget.
  samples.addSample(8, kStart + 21s);
  samples.clear();
  EXPECT_EQ(cleared.size(), 1);
  EXPECT_TRUE(newest_first(samples).empty());
  EXPECT_TRUE(samples.copyOldestFirst().empty());
  // No warm-up any more, and the bucket pending before the clear is gone.
  EXPECT_EQ(samples.addSample(3, kStart + 30s), 0);
  // Gets the 3 from the call before. A warm-up of 10 s restarted at 30 s would have dropped it,
  // and a surviving bucket would have made that call return 8.
  EXPECT_EQ(samples.addSample(4, kStart + 31s), 3);
}

TEST(RttSamples, WalksStopAtTheFirstFalse) {
  RTT_Samples samples(nullptr, 0, false);
  for (int i = 1; i <= 5; ++i) samples.addSample(static_cast<uint16_t>(i), kStart + i * 1s);
  std::vector<uint16_t> seen;
  samples.forEachNewestFirst([&](const RTT_Sample& s) {
    seen.push_back(s.value);
    return s.value > 4;
  });
  // The 4 is included because the visitor records it before returning false.
  EXPECT_EQ(seen, (std::vector<uint16_t>{5, 4}));
  seen.clear();
  samples.forEachOldestFirst([&](const RTT_Sample& s) {
    seen.push_back(s.value);
    return false;
  });
  EXPECT_EQ(seen, std::vector<uint16_t>{1});
  // An empty std::function throws when it is called, so the exception leaves from the middle of a
  // walk.
  EXPECT_THROW(samples.forEachNewestFirst(RTT_Samples::Visitor()), std::bad_function_call);
  // The lock was released by the unwinding.
  EXPECT_EQ(samples.addSample(6, kStart + 6s), 6);
}

// The version moves with every change of the stored samples and only then; `newest` tells
// whether the last change stored its sample and dropped the oldest, as the walks' version does.
TEST(RttSamples, VersionCountsEveryChangeOfTheStoredSamples) {
  RTT_Samples samples(nullptr, 2, true);
  // Compares the newest() snapshot with the versions both walks return, one stopped at its first
  // sample and one run to the end: stopping early must not change the version.
  const auto expect = [&](std::uint64_t version, std::optional<RTT_Sample> sample, bool stored,
                          bool dropped, const char* step) {
    const RTT_Samples::Newest newest = samples.newest();
    EXPECT_EQ(newest.version, version) << step;
    EXPECT_EQ(newest.sample, sample) << step;
    EXPECT_EQ(newest.stored, stored) << step;
    EXPECT_EQ(newest.droppedOldest, dropped) << step;
    EXPECT_EQ(samples.forEachOldestFirst([](const RTT_Sample&) { return false; }), version)
        << step;
    EXPECT_EQ(samples.forEachNewestFirst([](const RTT_Sample&) { return true; }), version)
        << step;
  };
  expect(0, std::nullopt, false, false, "empty");
  samples.addSample(5, kStart);
  expect(0, std::nullopt, false, false, "a value of the warm-up");
  samples.addSample(5, kStart + 2s);
  samples.addSample(9, kStart + 2s + 100ms);
  expect(0, std::nullopt, false, false, "a bucket still open");
  samples.addSample(4, kStart + 3s);
  expect(1, RTT_Sample{kStart + 2s, 9}, true, false, "the bucket stored");
  samples.setSamples({{kStart, 1}, {kStart + 1s, 2}});
  // A replacement counts as one change however many samples it brings. Its last sample becomes the
  // newest, but stored is false because no addSample put it there.
  expect(2, RTT_Sample{kStart + 1s, 2}, false, false, "a replacement");
  // Stores the 4 given at 3 s: setSamples replaces the stored samples and leaves the pending
  // bucket alone.
  samples.addSample(3, kStart + 3s + 500ms);
  expect(3, RTT_Sample{kStart + 3s, 4}, true, false, "a store after the replacement");
  // The age of the oldest is measured from the time of the arriving value, 3600 s, and not from
  // that of the sample being stored, 3.5 s. So kStart counts as an hour old and is dropped.
  samples.addSample(7, kStart + 3600s);
  expect(4, RTT_Sample{kStart + 3s + 500ms, 3}, true, true, "the oldest an hour old");
  samples.clear();
  expect(5, std::nullopt, false, false, "cleared");
}

TEST(RttSamples, ValueAtPicksTheNearestWithinDelta) {
  RTT_Samples samples(nullptr, 0, false);
  samples.addSample(10, time_point(1000ms));
  samples.addSample(20, time_point(1002ms));
  struct Case {
    std::chrono::milliseconds time;
    std::chrono::milliseconds delta;
    std::optional<uint16_t> expected;
  };
  // A match must be closer than delta, not equal to it. A delta of 0 therefore finds nothing even
  // at the exact time, and 1003 ms reaches the sample at 1002 ms with a delta of 2 ms but not 1
  // ms.
  const Case cases[] = {
      {1001ms, 5ms, 20},  // both 1 ms away: the newer is visited first and kept
      {1000ms, 5ms, 10}, {1002ms, 0ms, std::nullopt}, {1003ms, 1ms, std::nullopt},
      {1003ms, 2ms, 20}, {900ms, 50ms, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(samples.valueAt(time_point(c.time), c.delta), c.expected)
        << c.time.count() << " +-" << c.delta.count();
  }
}

TEST(RttSamplesGenerator, QmlValueAtAnswersMinusOneWithoutAMatch) {
  // Stored values are unsigned, so -1 cannot be mistaken for one, whereas 0 could be a real
  // sample.
  RTT_SamplesGenerator generator(nullptr, 0, false);
  generator.samples.addSample(42, time_point(5000ms));
  EXPECT_EQ(generator.valueAt(5000), 42);
  EXPECT_EQ(generator.valueAt(5001), -1);  // 1 ms away is not within 1 ms
  EXPECT_EQ(generator.valueAt(5001, 2), 42);
}

TEST(RttSamplesGenerator, WindowStatsCountWhatIsWithinTheLastSeconds) {
  RTT_SamplesGenerator generator(nullptr, 0, false);
  const time_point now = kStart + 100s;
  generator.samples.setClock([now] { return now; });
  generator.samples.addSample(99, now - 61s);  // outside every window below
  generator.samples.addSample(0, now - 30s);
  generator.samples.addSample(10, now - 20s);
  generator.samples.addSample(20, now - 10s);
  struct Case {
    bool skip_zero;
    int count;
    double min, max, avg;
  };
  // Skipping zeros changes the divisor as well as the minimum: (10 + 20) / 2 = 15 against (0 + 10
  // + 20) / 3 = 10.
  for (const Case& c : {Case{true, 2, 10, 20, 15}, Case{false, 3, 0, 20, 10}}) {
    const RTT_SamplesGenerator::WindowStats stats = generator.statsForLastSeconds(60, c.skip_zero);
    EXPECT_EQ(stats.count, c.count);
    EXPECT_EQ(stats.min, c.min);
    EXPECT_EQ(stats.max, c.max);
    EXPECT_EQ(stats.avg, c.avg);
  }
  // The plain count includes the zero sample, as the statistics do when they do not skip zeros.
  EXPECT_EQ(generator.countForLastSeconds(60), 3);
  EXPECT_EQ(generator.countForLastSeconds(15), 1);
}

TEST(RttSamplesGenerator, EmptyWindow) {
  RTT_SamplesGenerator generator(nullptr, 0, false);
  EXPECT_EQ(generator.countForLastSeconds(60), 0);
  const RTT_SamplesGenerator::WindowStats stats = generator.statsForLastSeconds(60, false);
  // With nothing to measure the figures are -1, which keeps an empty window distinct from one
  // whose samples are all 0.
  EXPECT_EQ(stats.avg, -1.0);
  EXPECT_EQ(stats.min, -1.0);
  EXPECT_EQ(stats.max, -1.0);
  EXPECT_EQ(stats.count, 0);
}

TEST(RttSamplesGenerator, ForwardsTheSeriesSignals) {
  RTT_SamplesGenerator generator(nullptr, 0, false);
  QSignalSpy added(&generator, &RTT_SamplesGenerator::sampleAdded);
  QSignalSpy cleared(&generator, &RTT_SamplesGenerator::samplesCleared);
  // Acts on the inner series, while the spies watch the generator, so each signal has to be passed
  // on once.
  generator.samples.addSample(3, kStart);
  generator.samples.clear();
  EXPECT_EQ(added.size(), 1);
  EXPECT_EQ(cleared.size(), 1);
}

// Writers and readers of one series on several threads: every stored value is seen in order.
TEST(RttSamples, ConcurrentAddAndWalk) {
  RTT_Samples samples(nullptr, 0, false);
  std::atomic<bool> stop{false};
  std::atomic<bool> out_of_order{false};
  std::thread reader([&] {
    while (!stop) {
      // Reset for each walk: a new walk starts again at the newest sample, which is later than the
      // end of the previous one. Equal times count as out of order too.
      std::optional<time_point> last;
      samples.forEachNewestFirst([&](const RTT_Sample& s) {
        if (last && s.time >= *last) out_of_order = true;
        last = s.time;
        return true;
      });
    }
  });
  // The values span 20 s, so none gets old enough to be dropped and the series keeps growing while
  // the reader walks it.
  for (int i = 0; i < 20000; ++i) samples.addSample(1, kStart + i * 1ms);
  stop = true;
  // The thread must be joined before it goes out of scope, or the program terminates; a fatal
  // assertion that returns before this point would cause that.
  reader.join();
  EXPECT_FALSE(out_of_order);
  EXPECT_EQ(samples.copyOldestFirst().size(), 20000u);
}

}  // namespace
