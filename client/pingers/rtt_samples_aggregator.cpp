#include "client/pingers/rtt_samples_aggregator.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>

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
  struct Cursor {
    std::vector<RTT_Sample> samples;
    std::size_t next = 0;
  };
  std::vector<Cursor> cursors;
  // At most one step a sample: the merged series then grow without moving.
  std::size_t samples = 0;
  for (RTT_SamplesGenerator* source : sources) {
    if (source == nullptr) continue;
    Cursor cursor{source->samples.copyOldestFirst()};
    if (cursor.samples.empty()) continue;
    samples += cursor.samples.size();
    cursors.push_back(std::move(cursor));
  }

  // Every source still holding samples offers its next time, so a step that only one source had
  // is merged too. The offers wait in a heap, earliest first: the sources' steps seldom share a
  // time, and a scan of every source for each step made a merge of many routes of an hour cost
  // the routes' count times over.
  using Offer = std::pair<time_point, std::size_t>;
  std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
  for (std::size_t i = 0; i < cursors.size(); ++i)
    offers.push({cursors[i].samples.front().time, i});

  std::vector<RTT_Sample> minima;
  std::vector<RTT_Sample> averages;
  minima.reserve(samples);
  averages.reserve(samples);
  while (!offers.empty()) {
    step_time_ = offers.top().first;
    step_minimum_ = kNoValue;
    // Only the sources that offered this time move: every other one offers a later time.
    while (!offers.empty() && offers.top().first == step_time_) {
      Cursor& cursor = cursors[offers.top().second];
      const std::size_t index = offers.top().second;
      offers.pop();
      // Out-of-order samples of a source (left by an earlier ring) are passed over.
      while (cursor.next < cursor.samples.size() &&
             cursor.samples[cursor.next].time <= step_time_) {
        if (cursor.samples[cursor.next].time == step_time_) {
          step_minimum_ = std::min(step_minimum_, cursor.samples[cursor.next].value);
        }
        ++cursor.next;
      }
      if (cursor.next < cursor.samples.size()) {
        offers.push({cursor.samples[cursor.next].time, index});
      }
    }
    if (offers.empty()) break;  // the last step stays open until a live sample of a later step
    minima.push_back({step_time_, step_minimum_});
    averages.push_back({step_time_, pushToWindow(step_minimum_)});
  }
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
