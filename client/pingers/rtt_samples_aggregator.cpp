#include "client/pingers/rtt_samples_aggregator.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

RTT_SamplesAggregator::RTT_SamplesAggregator(const std::vector<RTT_SamplesGenerator*>& sources,
                                             int windowSize, QObject* parent)
    : QObject(parent),
      min_series_(new RTT_SamplesGenerator(this, 0, false)),
      average_series_(new RTT_SamplesGenerator(this, 0, false)),
      window_size_(windowSize) {
  mergeHistory(sources);
  for (RTT_SamplesGenerator* source : sources) addSource(source);
}

void RTT_SamplesAggregator::addSource(RTT_SamplesGenerator* generator) {
  if (generator == nullptr) return;
  connect(generator, &RTT_SamplesGenerator::sampleAdded, this,
          &RTT_SamplesAggregator::onSampleAdded);
}

uint16_t RTT_SamplesAggregator::pushToWindow(uint16_t minimum) {
  window_.push_back(minimum);
  window_sum_ += minimum;
  while (window_.size() > static_cast<std::size_t>(std::max(window_size_, 1))) {
    window_sum_ -= window_.front();
    window_.pop_front();
  }
  return static_cast<uint16_t>(window_sum_ / static_cast<int>(window_.size()));
}

void RTT_SamplesAggregator::mergeHistory(const std::vector<RTT_SamplesGenerator*>& sources) {
  // Every source's samples one after the other, each source's in time order: a sample older than
  // one before it in its source (left by an earlier ring) is passed over. `ends` holds where each
  // source's run ends.
  std::vector<std::vector<RTT_Sample>> copies;
  std::size_t total = 0;
  for (RTT_SamplesGenerator* source : sources) {
    if (source == nullptr) continue;
    copies.push_back(source->samples.copyOldestFirst());
    total += copies.back().size();
  }
  std::vector<RTT_Sample> merged;
  merged.reserve(total);
  std::vector<std::size_t> ends{0};
  for (const std::vector<RTT_Sample>& samples : copies) {
    if (samples.empty()) continue;
    time_point latest = samples.front().time;
    for (const RTT_Sample& sample : samples) {
      if (sample.time < latest) continue;
      latest = sample.time;
      merged.push_back(sample);
    }
    ends.push_back(merged.size());
  }

  // The runs merged two by two until one is left, in time order: many routes of an hour cost a
  // pass over all samples for each halving of the routes, where a heap of the sources' next
  // samples costs a heap operation for each sample.
  const auto earlier = [](const RTT_Sample& a, const RTT_Sample& b) { return a.time < b.time; };
  std::vector<RTT_Sample> spare(merged.size());
  while (ends.size() > 2) {
    std::vector<std::size_t> next{0};
    for (std::size_t run = 0; run + 1 < ends.size(); run += 2) {
      const auto first = static_cast<std::ptrdiff_t>(ends[run]);
      const auto middle = static_cast<std::ptrdiff_t>(ends[run + 1]);
      const auto last = run + 2 < ends.size() ? static_cast<std::ptrdiff_t>(ends[run + 2]) : middle;
      std::merge(merged.begin() + first, merged.begin() + middle, merged.begin() + middle,
                 merged.begin() + last, spare.begin() + first, earlier);
      next.push_back(static_cast<std::size_t>(last));
    }
    merged.swap(spare);
    ends = std::move(next);
  }

  // One step for each time any source has, at the minimum of the samples at it, written over the
  // merged samples (a step is never written past its first sample) and its average beside it in
  // the spare buffer: the merge allocates nothing more, each fresh buffer of an hour of routes
  // costing its pages' faults. At most one step a sample: the merged series then grow without
  // moving.
  std::vector<RTT_Sample>& minima = merged;
  std::vector<RTT_Sample>& averages = spare;
  averages.resize(merged.size());
  std::size_t steps = 0;
  for (std::size_t i = 0; i < merged.size();) {
    const time_point time = merged[i].time;
    uint16_t minimum = merged[i].value;
    for (++i; i < merged.size() && merged[i].time == time; ++i)
      minimum = std::min(minimum, merged[i].value);
    step_time_ = time;
    step_minimum_ = minimum;
    if (i == merged.size()) break;  // the last step stays open until a live sample of a later step
    minima[steps] = {time, minimum};
    averages[steps] = {time, pushToWindow(minimum)};
    ++steps;
  }
  minima.resize(steps);
  averages.resize(steps);
  min_series_->samples.setSamples(std::move(minima));
  average_series_->samples.setSamples(std::move(averages));
}

void RTT_SamplesAggregator::onSampleAdded(time_point time, int value, bool) {
  const auto sample = static_cast<uint16_t>(std::clamp(value, 0, 65535));
  if (time == step_time_) {
    step_minimum_ = std::min(step_minimum_, sample);
    return;
  }
  if (time < step_time_) return;
  if (step_minimum_ != kNoValue) {
    const uint16_t average = pushToWindow(step_minimum_);
    min_series_->samples.addSample(step_minimum_, step_time_);
    average_series_->samples.addSample(average, step_time_);
  }
  step_time_ = time;
  step_minimum_ = sample;
}
