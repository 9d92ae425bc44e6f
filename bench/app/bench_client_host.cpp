// run_and_wait round trip from the calling thread into an idle I/O thread and back: p50 and p99
// in microseconds over every call of the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "client/host/client_base.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"

namespace {

double percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index),
                   values.end());
  return values[index];
}

void BM_RunAndWaitRoundTrip(benchmark::State& state) {
  SimStopEvents stop_events;
  SimThreadPriority priority;
  auto host = std::make_shared<ClientBase>(stop_events, priority);
  if (!host->init({})) {
    state.SkipWithError("host did not start");
    return;
  }
  std::vector<double> micros;
  micros.reserve(1 << 20);
  int counter = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    host->run_and_wait([&counter] { ++counter; });
    const auto elapsed = std::chrono::steady_clock::now() - start;
    micros.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
  }
  benchmark::DoNotOptimize(counter);
  state.counters["p50_us"] = percentile(micros, 0.50);
  state.counters["p99_us"] = percentile(micros, 0.99);
  host->stop();
}
BENCHMARK(BM_RunAndWaitRoundTrip)->Iterations(100000)->UseRealTime();

void BM_PostThenWait(benchmark::State& state) {
  // A post alone returns at once; the same handler queued behind it by run_and_wait bounds the
  // cost of queueing work that another thread then runs.
  SimStopEvents stop_events;
  SimThreadPriority priority;
  auto host = std::make_shared<ClientBase>(stop_events, priority);
  if (!host->init({})) {
    state.SkipWithError("host did not start");
    return;
  }
  int counter = 0;
  for (auto _ : state) {
    for (int i = 0; i < 63; ++i) host->post([&counter] { ++counter; });
    host->run_and_wait([&counter] { ++counter; });
  }
  state.SetItemsProcessed(state.iterations() * 64);
  host->stop();
}
BENCHMARK(BM_PostThenWait)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
