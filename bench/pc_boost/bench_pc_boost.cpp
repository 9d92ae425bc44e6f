// Figures of the PC boost page: runs tst_bench_pc_boost.qml over the program's core on the
// simulated system that the page's test bench sets up.
//
//   scripts/with-display build/bench/pc_boost/bench_pc_boost
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_pc_boost", VQ_BENCH_DIR, std::move(options));
}
