// Entry point of the benchmark programs whose code needs a Qt event loop object (timers, queued
// signals, network access): a QCoreApplication lives for the whole run; for the programs that
// show windows and set nothing up first, a QApplication where VQ_BENCH_WIDGETS is defined and a
// QGuiApplication where VQ_BENCH_GUI is. Where VQ_BENCH_FRAME_FLOOR is defined, each benchmark is
// followed by a run of the machine's frame floor and shown with its ratios to it.
#if defined(VQ_BENCH_WIDGETS)
#include <QApplication>
using BenchApplication = QApplication;
#elif defined(VQ_BENCH_GUI)
#include <QGuiApplication>
using BenchApplication = QGuiApplication;
#else
#include <QCoreApplication>
using BenchApplication = QCoreApplication;
#endif
#include <benchmark/benchmark.h>
#if defined(VQ_BENCH_FRAME_FLOOR)
#include "bench/support/frame_floor.h"
#endif

int main(int argc, char** argv) {
  BenchApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#if defined(VQ_BENCH_FRAME_FLOOR)
  run_benchmarks_against_frame_floor();
#else
  benchmark::RunSpecifiedBenchmarks();
#endif
  benchmark::Shutdown();
  return 0;
}
