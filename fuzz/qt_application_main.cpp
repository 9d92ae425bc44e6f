// The main of a fuzz target whose code needs Qt's application object: the object lives on this
// stack, as the program's does, for the whole run. libFuzzer leaves through exit(), which does not
// unwind this frame, so the object is never torn down by the exit handlers while Qt's threads (a
// host lookup in its thread pool) may still use it.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t* data, std::size_t size));

int main(int argc, char** argv) {
  // Qt sees only the program's name: the rest of the command line is libFuzzer's.
  int qt_argc = 1;
  QCoreApplication application(qt_argc, argv);
  return LLVMFuzzerRunDriver(&argc, &argv, LLVMFuzzerTestOneInput);
}
