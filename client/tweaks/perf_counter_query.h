#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/platform/performance_counters.h"

// One instance of a counter as read: its name in UTF-8 (empty when the counter has none) and the
// 8-byte value field exactly as the counter service filled it for the format asked.
struct CounterValue {
  std::string name;
  std::uint64_t value = 0;

  // The field read as the format wrote it.
  double as_double() const {
    double result = 0;
    std::memcpy(&result, &value, sizeof result);
    return result;
  }
  std::int64_t as_large() const { return static_cast<std::int64_t>(value); }
  std::int32_t as_long() const { return static_cast<std::int32_t>(value & 0xFFFFFFFFu); }
};

// One query of the system's performance counters with the counters added to it, keyed by their
// path: the query is opened with the first counter and closed with the last. Failures are logged
// and answered with a null counter or an empty list. Not thread-safe: one thread at a time.
class PerfCounterQuery {
 public:
  using Counter = PerformanceCounters::Counter;

  // The value format of the system monitor's GPU engine counter: doubles, percentages uncapped.
  static constexpr std::uint32_t kDoubleNoCap100 =
      PerformanceCounters::kFormatDouble | PerformanceCounters::kFormatNoCap100;

  explicit PerfCounterQuery(std::shared_ptr<PerformanceCounters> system);
  ~PerfCounterQuery();
  PerfCounterQuery(const PerfCounterQuery&) = delete;
  PerfCounterQuery& operator=(const PerfCounterQuery&) = delete;

  // The counter for `path` (UTF-8; the one already added for it, if any); null on failure.
  Counter add_counter(const std::string& path);
  // One value per instance; empty on failure or for a null counter.
  std::vector<CounterValue> get_formatted_values(Counter counter, std::uint32_t format);
  // True when the counter was found and removed.
  bool remove_counter(Counter counter);

  bool has_query() const { return query_ != 0; }

 private:
  std::shared_ptr<PerformanceCounters> system_;
  PerformanceCounters::Query query_ = 0;
  std::unordered_map<std::string, Counter> counters_;
};
