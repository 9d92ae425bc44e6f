// Figures of the tutorial's long-lived pictures: runs tst_bench_tutorial.qml over the program's
// core and prints "FIGURE" lines. QT_QUICK_BACKEND=software gives the software renderer's
// figures.
//
//   scripts/with-display build/bench/tutorial/bench_tutorial
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_tutorial", VQ_BENCH_DIR, std::move(options));
}
