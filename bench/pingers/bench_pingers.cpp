#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "client/pingers/process_picker.h"
#include "client/pingers/process_picker_model.h"
#include "client/pingers/rtt_samples.h"
#include "client/pingers/rtt_samples_aggregator.h"
#include "client/platform/linux/linux_process_table.h"

namespace {

using namespace std::chrono_literals;

const time_point kStart{std::chrono::seconds(1'700'000'000)};

// One stored value per call (unbucketed, one every 500 ms of injected time, so the ring is full
// and overwriting after the first hour), with or without a thread asking for the last minute's
// statistics all the time.
void BM_AddSampleUnderWindowQuery(benchmark::State& state) {
  RTT_SamplesGenerator generator(nullptr, 0, false);
  std::atomic<time_point::rep> now{kStart.time_since_epoch().count()};
  generator.samples.setClock([&now] { return time_point(time_point::duration(now.load())); });
  for (int i = 0; i < 7200; ++i) generator.samples.addSample(40, kStart + i * 500ms);
  std::atomic<bool> stop{false};
  std::atomic<long> queries{0};
  std::thread reader;
  if (state.range(0) != 0) {
    reader = std::thread([&] {
      while (!stop) {
        benchmark::DoNotOptimize(generator.statsForLastSeconds(60, true));
        ++queries;
      }
    });
  }
  time_point t = kStart + 3600s;
  for (auto _ : state) {
    t += 500ms;
    now = t.time_since_epoch().count();
    benchmark::DoNotOptimize(generator.samples.addSample(42, t));
  }
  stop = true;
  if (reader.joinable()) reader.join();
  state.counters["window_queries"] = static_cast<double>(queries.load());
}
BENCHMARK(BM_AddSampleUnderWindowQuery)->Arg(0)->Arg(1)->ArgName("reader")->UseRealTime();

// The bucketed path that per-socket series take: most values only raise the pending maximum.
void BM_AddSampleBucketed(benchmark::State& state) {
  RTT_Samples samples(nullptr, 0, true);
  time_point t = kStart;
  for (auto _ : state) {
    t += 20ms;
    benchmark::DoNotOptimize(samples.addSample(37, t));
  }
}
BENCHMARK(BM_AddSampleBucketed);

// A chart draws a full hour of half-second maxima (7,200 samples) oldest first.
void BM_ChartWalkFullHour(benchmark::State& state) {
  RTT_SamplesGenerator generator(nullptr, 0, false);
  for (int i = 0; i < 7200 + 100; ++i) {
    generator.samples.addSample(static_cast<uint16_t>(20 + i % 30), kStart + i * 500ms);
  }
  for (auto _ : state) {
    long sum = 0;
    generator.samples.forEachOldestFirst([&sum](const RTT_Sample& sample) {
      sum += sample.value;
      return true;
    });
    benchmark::DoNotOptimize(sum);
  }
  state.counters["samples"] = static_cast<double>(generator.samples.copyOldestFirst().size());
}
BENCHMARK(BM_ChartWalkFullHour)->Unit(benchmark::kMicrosecond);

// The merge of a connection's route histories that the details page makes when it opens and
// whenever the routes announce new sources: `routes` series of an hour of one sample a second,
// each route's samples a millisecond after the route before (the routes measure on their own).
void BM_MergeRouteHistories(benchmark::State& state) {
  const int routes = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<RTT_SamplesGenerator>> series;
  std::vector<RTT_SamplesGenerator*> sources;
  for (int route = 0; route < routes; ++route) {
    series.push_back(std::make_unique<RTT_SamplesGenerator>(nullptr, 0, false));
    for (int i = 0; i < 3600; ++i) {
      series.back()->samples.addSample(static_cast<uint16_t>(20 + (i + route) % 9),
                                       kStart + i * 1s + route * 1ms);
    }
    sources.push_back(series.back().get());
  }
  for (auto _ : state) {
    RTT_SamplesAggregator aggregator(sources, 20);
    benchmark::DoNotOptimize(aggregator.minSeries());
  }
}
BENCHMARK(BM_MergeRouteHistories)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->ArgName("routes")
    ->Unit(benchmark::kMicrosecond);

// Children that only wait, so that the process list holds about 500 more entries.
class Children {
 public:
  explicit Children(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        for (;;) ::pause();
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~Children() {
    for (pid_t pid : pids_) ::kill(pid, SIGKILL);
    for (pid_t pid : pids_) ::waitpid(pid, nullptr, 0);
  }
  std::size_t size() const { return pids_.size(); }

 private:
  std::vector<pid_t> pids_;
};

void BM_ProcessPickerFirstTick(benchmark::State& state) {
  Children children(static_cast<int>(state.range(0)));
  LinuxProcessTable table;
  ProcessPicker picker(table);
  for (auto _ : state) {
    picker.startMonitor();  // a new monitoring run: every process is examined once
    picker.settle();
    state.PauseTiming();
    picker.stopMonitor();
    state.ResumeTiming();
  }
  state.counters["rows"] = picker.processModel()->rowCount();
}
BENCHMARK(BM_ProcessPickerFirstTick)
    ->Arg(500)
    ->Arg(2000)
    ->ArgName("children")
    ->Unit(benchmark::kMillisecond);

void BM_ProcessPickerSteadyTick(benchmark::State& state) {
  Children children(static_cast<int>(state.range(0)));
  LinuxProcessTable table;
  ProcessPicker picker(table);
  picker.startMonitor();
  picker.settle();
  for (auto _ : state) picker.refresh();
  state.counters["rows"] = picker.processModel()->rowCount();
}
BENCHMARK(BM_ProcessPickerSteadyTick)
    ->Arg(500)
    ->Arg(2000)
    ->ArgName("children")
    ->Unit(benchmark::kMillisecond);

// A process table of `count` processes in a proc tree of the bench's own, each running its own
// executable (so that each gets a row), and 200 desktop entries to look product names up in: the
// largest first tick the picker meets.
class ProcTree {
 public:
  explicit ProcTree(int count) {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("proc"));
    root.mkpath(QStringLiteral("applications"));
    for (int pid = 2; pid < count + 2; ++pid) {
      const QString process = root.filePath(QStringLiteral("proc/%1").arg(pid));
      QDir().mkpath(process);
      QFile::link(QStringLiteral("/opt/games/game-%1/bin/game-%1").arg(pid),
                  process + QStringLiteral("/exe"));
    }
    for (int i = 0; i < 200; ++i) {
      QFile entry(root.filePath(QStringLiteral("applications/app-%1.desktop").arg(i)));
      if (!entry.open(QIODevice::WriteOnly)) continue;
      entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Game %1\n"
                                 "Exec=/opt/games/game-%2/bin/game-%2 --fast\n")
                      .arg(i)
                      .arg(i * 10 + 2)
                      .toUtf8());
    }
  }
  QString proc() const { return dir_.filePath(QStringLiteral("proc")); }
  QString applications() const { return dir_.filePath(QStringLiteral("applications")); }

 private:
  QTemporaryDir dir_;
};

// The processor time of the calling thread, in milliseconds.
double thread_cpu_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The first look of a monitoring run until its rows are in (time), and what of it the GUI
// thread does itself (gui_cpu_ms: starting the look and adding its rows; the walk is the
// worker's).
void BM_ProcessPickerFirstTickDistinct(benchmark::State& state) {
  ProcTree tree(static_cast<int>(state.range(0)));
  LinuxProcessTable table(tree.proc(), {tree.applications()});
  ProcessPicker picker(table);
  double gui_ms = 0;
  for (auto _ : state) {
    const double before = thread_cpu_ms();
    picker.startMonitor();
    // The rows land through the event loop once the worker is done; waiting there costs the GUI
    // thread nothing.
    while (picker.isScanning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    gui_ms += thread_cpu_ms() - before;
    state.PauseTiming();
    picker.stopMonitor();
    state.ResumeTiming();
  }
  state.counters["rows"] = picker.processModel()->rowCount();
  state.counters["gui_cpu_ms"] = gui_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProcessPickerFirstTickDistinct)
    ->Arg(2000)
    ->ArgName("processes")
    ->Unit(benchmark::kMillisecond);

void BM_ProcessPickerSteadyTickDistinct(benchmark::State& state) {
  ProcTree tree(static_cast<int>(state.range(0)));
  LinuxProcessTable table(tree.proc(), {tree.applications()});
  ProcessPicker picker(table);
  picker.startMonitor();
  picker.settle();
  for (auto _ : state) picker.refresh();
  state.counters["rows"] = picker.processModel()->rowCount();
}
BENCHMARK(BM_ProcessPickerSteadyTickDistinct)
    ->Arg(2000)
    ->ArgName("processes")
    ->Unit(benchmark::kMillisecond);

}  // namespace
