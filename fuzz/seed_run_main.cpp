// The entry point of a fuzz target, built with the normal compiler and fed every file of a seed
// folder once, in name order: what `make fuzz` starts from must build and must not crash in the
// everyday build too.
//   <target> <seed folder>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#if defined(VQ_FUZZ_QT_APPLICATION)
#include <QCoreApplication>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  std::vector<fs::path> seeds;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(argv[1], error)) {
    if (entry.is_regular_file()) seeds.push_back(entry.path());
  }
  if (error || seeds.empty()) {
    std::fprintf(stderr, "%s: no seeds in %s\n", argv[0], argv[1]);
    return 1;
  }
  std::sort(seeds.begin(), seeds.end());
#if defined(VQ_FUZZ_QT_APPLICATION)
  int qt_argc = 1;
  QCoreApplication application(qt_argc, argv);
#endif
  for (const fs::path& seed : seeds) {
    std::ifstream file(seed, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], seed.c_str());
      return 1;
    }
    // The copy has exactly the seed's size, so that a read past its end is one.
    std::vector<uint8_t> input(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("%zu seeds of %s run\n", seeds.size(), argv[1]);
  std::fflush(stdout);
  // A target's Qt objects may still have work running in Qt's thread pool (the capture thread
  // resolves its firewall probe's host), and Qt's global objects cannot be torn down under it:
  // the run ends without the destructors of static objects, after the leak check of a sanitizer
  // build, which would otherwise run at exit.
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::_Exit(0);
}
