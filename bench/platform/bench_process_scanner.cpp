// The flow path's process scanner over this machine's processes, as it looks at them four times
// a second while routing runs and nothing starts or ends (the filter selects nothing, as at rest):
// a pass as the scanner's thread makes it, on a clock that moves on by one interval a pass, so
// that the passes that read every process come as often as they do in the program; and a scan
// that reads every process, as asked for. The counter "processes" says how many the machine had.
// Run as the user the program runs as (`setpriv --reuid=<uid> --regid=<gid> --init-groups`):
// which processes are the scanner's own decides how much of each it reads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/process_count.h"
#include "client/platform/linux/flow_process_scanner.h"

namespace {

FlowProcessScanner::Callbacks selecting_nothing() {
  return {[](std::uint32_t, const std::string&) { return false; },
          [](std::uint32_t, const std::string&) { return false; },
          [](std::uint32_t) { return true; },
          {}};
}

void BM_PassAtRest(benchmark::State& state) {
  auto now = std::make_shared<FlowProcessScanner::Clock::time_point>();
  FlowProcessScanner::Timing timing;
  timing.now = [now] { return *now; };
  FlowProcessScanner scanner(selecting_nothing(), timing);
  // The first scan meets every process as new; the passes counted come long after it.
  scanner.scan();
  *now += std::chrono::hours(1);
  for (auto _ : state) {
    scanner.pass();
    *now += timing.pass;
  }
  state.counters["processes"] = process_count();
}
BENCHMARK(BM_PassAtRest)->Unit(benchmark::kMicrosecond);

void BM_ScanOfEveryProcess(benchmark::State& state) {
  FlowProcessScanner scanner(selecting_nothing(), FlowProcessScanner::Timing{});
  scanner.scan();
  for (auto _ : state) scanner.scan();
  state.counters["processes"] = process_count();
}
BENCHMARK(BM_ScanOfEveryProcess)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
