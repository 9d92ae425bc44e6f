#include "client/pingers/rtt_samples_aggregator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

const time_point t0{std::chrono::seconds(1'700'000'000)};
const time_point t1 = t0 + 500ms;
const time_point t2 = t0 + 1000ms;
const time_point t3 = t0 + 1500ms;

std::vector<RTT_Sample> stored(RTT_SamplesGenerator* series) {
  return series->samples.copyOldestFirst();
}

std::unique_ptr<RTT_SamplesGenerator> series_of(std::vector<RTT_Sample> samples) {
  auto generator = std::make_unique<RTT_SamplesGenerator>(nullptr, 0, false);
  for (const RTT_Sample& s : samples) generator->samples.addSample(s.value, s.time);
  return generator;
}

TEST(RttSamplesAggregator, MergesHistoryAndLeavesTheLastStepOpen) {
  auto a = series_of({{t0, 40}, {t1, 35}});
  auto b = series_of({{t0, 30}, {t1, 50}});
  RTT_SamplesAggregator aggregator({a.get(), b.get()}, 20);
  EXPECT_EQ(stored(aggregator.minSeries()), (std::vector<RTT_Sample>{{t0, 30}}));
  EXPECT_EQ(stored(aggregator.averageSeries()), (std::vector<RTT_Sample>{{t0, 30}}));

  QSignalSpy min_added(aggregator.minSeries(), &RTT_SamplesGenerator::sampleAdded);
  a->samples.addSample(60, t2);
  EXPECT_EQ(stored(aggregator.minSeries()), (std::vector<RTT_Sample>{{t0, 30}, {t1, 35}}));
  EXPECT_EQ(stored(aggregator.averageSeries()), (std::vector<RTT_Sample>{{t0, 30}, {t1, 32}}));
  EXPECT_EQ(min_added.size(), 1);
}

TEST(RttSamplesAggregator, MovingAverageOverTheWindow) {
  auto source = series_of({});
  RTT_SamplesAggregator aggregator({source.get()}, 2);
  for (const RTT_Sample& s : std::vector<RTT_Sample>{{t0, 10}, {t1, 20}, {t2, 30}, {t3, 1}}) {
    source->samples.addSample(s.value, s.time);
  }
  EXPECT_EQ(stored(aggregator.minSeries()),
            (std::vector<RTT_Sample>{{t0, 10}, {t1, 20}, {t2, 30}}));
  EXPECT_EQ(stored(aggregator.averageSeries()),
            (std::vector<RTT_Sample>{{t0, 10}, {t1, 15}, {t2, 25}}));
}

TEST(RttSamplesAggregator, MovingAverageOfTwentySteps) {
  auto source = series_of({});
  RTT_SamplesAggregator aggregator({source.get()}, 20);
  for (int i = 0; i <= 25; ++i)
    source->samples.addSample(static_cast<uint16_t>(i + 1), t0 + i * 500ms);
  const std::vector<RTT_Sample> averages = stored(aggregator.averageSeries());
  ASSERT_EQ(averages.size(), 25u);
  EXPECT_EQ(averages[0].value, 1);
  EXPECT_EQ(averages[19].value, 10);  // (1 + ... + 20) / 20 = 10.5
  EXPECT_EQ(averages[24].value, 15);  // (6 + ... + 25) / 20 = 15.5
}

TEST(RttSamplesAggregator, LiveSamplesOfOneStepTakeTheMinimumAndLateOnesAreIgnored) {
  auto a = series_of({});
  auto b = series_of({});
  RTT_SamplesAggregator aggregator({a.get(), b.get()}, 20);
  a->samples.addSample(40, t1);
  b->samples.addSample(25, t1);
  a->samples.addSample(5, t0);  // earlier than the open step
  b->samples.addSample(90, t2);
  EXPECT_EQ(stored(aggregator.minSeries()), (std::vector<RTT_Sample>{{t1, 25}}));
}

TEST(RttSamplesAggregator, AddedSourceContributesOnlyNewSamples) {
  auto a = series_of({});
  auto late = series_of({{t0, 1}});
  RTT_SamplesAggregator aggregator({a.get()}, 20);
  aggregator.addSource(late.get());
  a->samples.addSample(30, t1);
  late->samples.addSample(20, t1);
  a->samples.addSample(30, t2);
  EXPECT_EQ(stored(aggregator.minSeries()), (std::vector<RTT_Sample>{{t1, 20}}));
}

// A step that only one source had still counts: the merge takes the earliest pending time of
// all sources, as the live path would.
TEST(RttSamplesAggregator, MergeVisitsEveryStepOfEverySource) {
  auto a = series_of({{t0, 10}, {t2, 30}});
  auto b = series_of({{t1, 20}});
  RTT_SamplesAggregator aggregator({a.get(), b.get()}, 20);
  EXPECT_EQ(stored(aggregator.minSeries()), (std::vector<RTT_Sample>{{t0, 10}, {t1, 20}}));
  EXPECT_EQ(stored(aggregator.averageSeries()), (std::vector<RTT_Sample>{{t0, 10}, {t1, 15}}));
  b->samples.addSample(7, t3);
  EXPECT_EQ(stored(aggregator.minSeries()).back(), (RTT_Sample{t2, 30}));
}

TEST(RttSamplesAggregator, WithoutSamplesTheFirstLiveSamplePublishesNothing) {
  auto empty = series_of({});
  for (const std::vector<RTT_SamplesGenerator*>& sources :
       {std::vector<RTT_SamplesGenerator*>{}, std::vector<RTT_SamplesGenerator*>{empty.get()}}) {
    RTT_SamplesAggregator aggregator(sources, 20);
    EXPECT_TRUE(stored(aggregator.minSeries()).empty());
    aggregator.onSampleAdded(t0, 10, false);
    EXPECT_TRUE(stored(aggregator.minSeries()).empty());
    EXPECT_TRUE(stored(aggregator.averageSeries()).empty());
  }
}

}  // namespace
