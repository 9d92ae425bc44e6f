// Figures of the network analyzer's scanner: runs tst_bench_scanner.qml over the program's core
// with a stored history of twenty scans.
//
//   scripts/with-display build/bench/qml/bench_scanner
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_scanner", VQ_BENCH_DIR, std::move(options));
}
