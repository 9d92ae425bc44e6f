#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// The time since `start` in ms.
inline double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The longest and the mean of `values` (in ms) as the counters max_<name>_ms and mean_<name>_ms;
// none when there are no values.
inline void report_max_mean(benchmark::State& state, const std::string& name,
                            const std::vector<double>& values) {
  if (values.empty()) return;
  double sum = 0;
  for (double v : values) sum += v;
  state.counters["max_" + name + "_ms"] = *std::max_element(values.begin(), values.end());
  state.counters["mean_" + name + "_ms"] = sum / static_cast<double>(values.size());
}
