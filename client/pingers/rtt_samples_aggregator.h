#pragma once

#include <QObject>

#include <cstdint>
#include <deque>
#include <vector>

#include "client/pingers/rtt_samples.h"

// Combines several series of one clock into the per-step minimum over the sources and its
// moving average over the last `windowSize` steps. A step is published when a later one starts.
class RTT_SamplesAggregator : public QObject {
  Q_OBJECT
  Q_PROPERTY(RTT_SamplesGenerator* minSeries READ minSeries CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* averageSeries READ averageSeries CONSTANT)

 public:
  RTT_SamplesAggregator(const std::vector<RTT_SamplesGenerator*>& sources, int windowSize,
                        QObject* parent = nullptr);

  // Only samples added after this call contribute.
  void addSource(RTT_SamplesGenerator* generator);

  RTT_SamplesGenerator* minSeries() const { return min_series_; }
  RTT_SamplesGenerator* averageSeries() const { return average_series_; }
  int windowSize() const { return window_size_; }

 public slots:
  void onSampleAdded(time_point time, int value, bool is_overwrite);

 private:
  static constexpr uint16_t kNoValue = 65535;

  void mergeHistory(const std::vector<RTT_SamplesGenerator*>& sources);
  // Moves `minimum` into the window; returns the window's integer mean.
  uint16_t pushToWindow(uint16_t minimum);

  RTT_SamplesGenerator* min_series_;
  RTT_SamplesGenerator* average_series_;
  int window_size_;
  time_point step_time_{};
  uint16_t step_minimum_ = kNoValue;
  std::deque<uint16_t> window_;
  int window_sum_ = 0;
};
