// Figures of the login screens: runs tst_bench_login.qml over the program's core and a testbed
// with the demo data set.
//
//   scripts/with-display build/bench/login/bench_login
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_login", VQ_BENCH_DIR, std::move(options));
}
