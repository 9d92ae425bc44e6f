// Entry point of the benchmark programs whose code needs a Qt event loop object (timers, queued
// signals, network access): a QCoreApplication lives for the whole run, or a QApplication where
// VQ_BENCH_WIDGETS is defined (programs that show windows and set nothing up first).
#ifdef VQ_BENCH_WIDGETS
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QCoreApplication>
using BenchApplication = QCoreApplication;
#endif
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  BenchApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
