// Figures of the application shell: runs tst_bench_shell.qml over the program's core, logged in
// to a testbed with the demo data set. The filtering cost of a large catalogue is measured apart,
// on the model itself (bench/ui/bench_apps_filter).
//
//   scripts/with-display build/bench/shell/bench_shell
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_shell", VQ_BENCH_DIR, std::move(options));
}
