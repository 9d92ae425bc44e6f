// Entry point of the benchmark programs that show windows and need nothing set up before their
// benchmarks run: a QApplication lives for the whole run.
#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
