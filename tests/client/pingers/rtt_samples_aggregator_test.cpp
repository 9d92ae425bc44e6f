/*
 * Checks how an aggregator turns several sample series into two of its own: the lowest value at
 * each time step, and a moving average of those minima. Sources that already hold samples are
 * merged when the aggregator is constructed; later samples reach it one at a time as the sources
 * store them. Both paths keep the newest step open, since another source may still lower it, and
 * publish it once a later time arrives. So the expected lists end one step before the newest
 * input. The larger merge cases are compared with a plain reference walk written here.
 */
#include "client/pingers/rtt_samples_aggregator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Step times in rising order. Samples share a step only when their times are equal, so the half
// second between these is a convenience and not a tolerance.
const time_point t0{std::chrono::seconds(1'700'000'000)};
const time_point t1 = t0 + 500ms;
const time_point t2 = t0 + 1000ms;
const time_point t3 = t0 + 1500ms;

std::vector<RTT_Sample> stored(RTT_SamplesGenerator* series) {
  return series->samples.copyOldestFirst();
}

// Builds a source that already has a history. With no warm-up and no bucketing, each sample is
// stored at once under its own time. The braces in the tests list time first, while addSample
// takes the value first.
std::unique_ptr<RTT_SamplesGenerator> series_of(std::vector<RTT_Sample> samples) {
  auto generator = std::make_unique<RTT_SamplesGenerator>(nullptr, 0, false);
  for (const RTT_Sample& s : samples) generator->samples.addSample(s.value, s.time);
  return generator;
}

TEST(RttSamplesAggregator, MergesHistoryAndLeavesTheLastStepOpen) {
  auto a = series_of({{t0, 40}, {t1, 35}});
  auto b = series_of({{t0, 30}, {t1, 50}});
  RTT_SamplesAggregator aggregator({a.get(), b.get()}, 20);
  // Only t0 is published, with min(40, 30) = 30. The step at t1 is the newest known, so it stays
  // open although both sources have a sample there.
  EXPECT_EQ(stored(aggregator.minSeries()), (std::vector<RTT_Sample>{{t0, 30}}));
  EXPECT_EQ(stored(aggregator.averageSeries()), (std::vector<RTT_Sample>{{t0, 30}}));

  // Created after the construction, so it counts only what live samples publish.
  QSignalSpy min_added(aggregator.minSeries(), &RTT_SamplesGenerator::sampleAdded);
  a->samples.addSample(60, t2);
  EXPECT_EQ(stored(aggregator.minSeries()), (std::vector<RTT_Sample>{{t0, 30}, {t1, 35}}));
  // The sample at t2 closes t1 with min(35, 50) = 35, and the average is (30 + 35) / 2 = 32.5,
  // truncated to 32.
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
  // With a window of 2 the third average is (20 + 30) / 2 = 25, the 10 having left the window. The
  // 1 at t3 is in neither list because its step is still open.
  EXPECT_EQ(stored(aggregator.averageSeries()),
            (std::vector<RTT_Sample>{{t0, 10}, {t1, 15}, {t2, 25}}));
}

TEST(RttSamplesAggregator, MovingAverageOfTwentySteps) {
  auto source = series_of({});
  RTT_SamplesAggregator aggregator({source.get()}, 20);
  // 26 samples give 25 published steps; the value 26 stays in the open one.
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
  // The 40 opens the step at t1, the 25 lowers it, and the 90 at t2 closes it without counting
  // towards it.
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
  // The 1 at t0 was stored before this call and must not be merged: it would show up as a
  // published step ahead of t1.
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

// The merge as a walk of every source at each step: the earliest time any source offers next,
// each source's samples up to it passed, the minimum of those at it taken; the last step open.
std::pair<std::vector<RTT_Sample>, std::vector<RTT_Sample>> merged_by_walking(
    const std::vector<std::vector<RTT_Sample>>& sources, int window) {
  // Index of the first sample not yet passed, per source. It only moves forward, so the walk ends
  // once every source is used up.
  std::vector<std::size_t> next(sources.size(), 0);
  const auto earliest = [&]() {
    std::optional<time_point> found;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      if (next[i] < sources[i].size() && (!found || sources[i][next[i]].time < *found))
        found = sources[i][next[i]].time;
    }
    return found;
  };
  std::vector<RTT_Sample> minima;
  std::vector<RTT_Sample> averages;
  std::vector<uint16_t> recent;
  std::optional<time_point> step = earliest();
  while (step) {
    // The largest uint16_t, so the first sample at the step replaces it. There is at least one,
    // because the step's time was taken from a source.
    uint16_t minimum = 65535;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      // Samples earlier than the step are passed without counting. In the out-of-order case below,
      // step 6000 also passes the 5 at 1000 and the 6 at 2000, so the steps keep rising.
      for (; next[i] < sources[i].size() && sources[i][next[i]].time <= *step; ++next[i]) {
        if (sources[i][next[i]].time == *step)
          minimum = std::min(minimum, sources[i][next[i]].value);
      }
    }
    const time_point at = *step;
    // Looks ahead before storing: if no source offers another time, this step is the open one and
    // is left out of the results.
    step = earliest();
    if (!step) break;
    minima.push_back({at, minimum});
    recent.push_back(minimum);
    if (recent.size() > static_cast<std::size_t>(window)) recent.erase(recent.begin());
    int sum = 0;
    for (uint16_t value : recent) sum += value;
    // Divides by the number of minima held so far, which is below the window size during the first
    // steps, and truncates.
    averages.push_back({at, static_cast<uint16_t>(sum / static_cast<int>(recent.size()))});
  }
  return {minima, averages};
}

// Sources whose steps interleave, share times or not, end at different times, or hold samples
// out of order (a ring that wrapped): the merged minima and averages are those of a walk of every
// source at each step, and the step left open is the last one.
TEST(RttSamplesAggregator, MergeOfManySourcesMatchesAWalkOfEverySource) {
  const auto at = [](int ms) { return t0 + std::chrono::milliseconds(ms); };
  // The added (i * 7) % 13 runs 0, 7, 1, 8, 2 and so on, so the lowest value can change from one
  // source to another between steps.
  const auto every = [&](int count, int first_ms, int step_ms, int value) {
    std::vector<RTT_Sample> samples;
    for (int i = 0; i < count; ++i)
      samples.push_back({at(first_ms + i * step_ms), static_cast<uint16_t>(value + (i * 7) % 13)});
    return samples;
  };
  struct Case {
    std::string name;
    std::vector<std::vector<RTT_Sample>> sources;
  };
  std::vector<Case> cases{
      {"one source", {every(30, 0, 1000, 20)}},
      {"the same times", {every(30, 0, 1000, 20), every(30, 0, 1000, 15), every(30, 0, 1000, 40)}},
      {"interleaved times",
       {every(30, 0, 1000, 20), every(30, 3, 1000, 15), every(30, 7, 1000, 9)}},
      {"different lengths",
       {every(5, 0, 1000, 20), every(40, 500, 1000, 30), every(1, 20000, 1, 1)}},
      {"out of order",
       {{{at(5000), 30}, {at(6000), 31}, {at(1000), 5}, {at(2000), 6}, {at(7000), 32}},
        every(10, 500, 1000, 25)}},
      {"equal times within a source",
       {{{at(0), 30}, {at(0), 10}, {at(1000), 12}}, every(3, 0, 1000, 20)}},
  };
  // Merged two by two, an odd run waits a round: seven sources, one of them empty.
  std::vector<std::vector<RTT_Sample>> seven;
  for (int route = 0; route < 7; ++route)
    seven.push_back(route == 3 ? std::vector<RTT_Sample>{}
                               : every(20 + route, route * 2, 500, 10 + route));
  cases.push_back({"seven sources, one without samples", seven});
  std::vector<std::vector<RTT_Sample>> sixteen;
  // No two routes share a time, so each of the 3200 samples is a step of its own and 3199 are
  // published.
  for (int route = 0; route < 16; ++route) sixteen.push_back(every(200, route, 1000, 20 + route));
  cases.push_back({"sixteen routes a millisecond apart", sixteen});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Owns the generators while the aggregator works on raw pointers to them. Declared first, it
    // is destroyed after the aggregator.
    std::vector<std::unique_ptr<RTT_SamplesGenerator>> owned;
    std::vector<RTT_SamplesGenerator*> generators;
    for (const std::vector<RTT_Sample>& samples : c.sources) {
      owned.push_back(std::make_unique<RTT_SamplesGenerator>(nullptr, 0, false));
      owned.back()->samples.setSamples(samples);
      generators.push_back(owned.back().get());
    }
    // The reference walk gets no counterpart for this null entry, so it must leave the result
    // unchanged.
    generators.push_back(nullptr);
    RTT_SamplesAggregator aggregator(generators, 4);
    const auto [minima, averages] = merged_by_walking(c.sources, 4);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(minima.empty());
    EXPECT_EQ(stored(aggregator.minSeries()), minima);
    EXPECT_EQ(stored(aggregator.averageSeries()), averages);

    // The open step is the latest time of all: a live sample there lowers it, a later one
    // publishes it.
    time_point last = c.sources.front().front().time;
    for (const std::vector<RTT_Sample>& samples : c.sources) {
      for (const RTT_Sample& sample : samples) last = std::max(last, sample.time);
    }
    // Calls the slot directly, so no source stores these values. No sample of the cases is as low
    // as 0, so the open step must end up with exactly this value.
    aggregator.onSampleAdded(last, 0, false);
    aggregator.onSampleAdded(last + 1h, 50, false);
    EXPECT_EQ(stored(aggregator.minSeries()).back(), (RTT_Sample{last, 0}));
  }
}

TEST(RttSamplesAggregator, WithoutSamplesTheFirstLiveSamplePublishesNothing) {
  auto empty = series_of({});
  // Having no source and having one empty source must behave alike: the sample opens a step, and
  // nothing earlier exists to publish.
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
