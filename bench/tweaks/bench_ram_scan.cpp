// The RAM optimizer's working-set scan on this machine's /proc, which its once-a-second tick
// starts whenever available memory swings by more than 50 MiB (often, on a busy desktop): the
// walk of every process's rollup against the kernel's own count of mapped pages. Wall time and
// the calling thread's CPU time (the kernel's page-table walk is system time).
#include <benchmark/benchmark.h>
#include <time.h>

#include "client/platform/linux/proc_system_memory.h"
#include "client/tweaks/ram_cleanup.h"

namespace {

// This system's memory without the kernel's total: the scan opens every process.
class EveryProcess : public ProcSystemMemory {
 public:
  std::optional<uint64_t> total_working_set() override { return std::nullopt; }
};

double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename Memory>
void BM_WorkingSetScan(benchmark::State& state) {
  Memory memory;
  RamCleanup cleanup(memory);
  const double cpu = thread_cpu_ms();
  uint64_t bytes = 0;
  for (auto _ : state) {
    bytes = cleanup.totalWorkingSetSize();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["cpu_ms_per_scan"] =
      (thread_cpu_ms() - cpu) / static_cast<double>(state.iterations());
  state.counters["total_MiB"] = static_cast<double>(bytes >> 20);
}

}  // namespace

BENCHMARK_TEMPLATE(BM_WorkingSetScan, EveryProcess)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_TEMPLATE(BM_WorkingSetScan, ProcSystemMemory)->Unit(benchmark::kMicrosecond);
