// Figures of the connections page and the general settings page over the program's core: the
// first frame after navigating to each, and the connection bar's optimize button's idle cost
// while it is shown. Runs tst_bench_pages.qml; by hand, never by ctest.
//
//   scripts/with-display build/bench/pages/bench_pages
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  return run_ui_quick_test(argc, argv, "bench_pages", VQ_BENCH_DIR, std::move(options));
}
