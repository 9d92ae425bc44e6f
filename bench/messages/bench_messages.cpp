// Figures of the message views: runs tst_bench_messages.qml over the program's core, logged in to
// a testbed with the demo data set.
//
//   scripts/with-display build/bench/messages/bench_messages
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

int main(int argc, char** argv) {
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_messages", VQ_BENCH_DIR, std::move(options));
}
