// Writes the seed folders of the fuzz targets:
//   make_fuzz_seeds <output folder> <demo data set> <fuzz source folder>
// Each target gets <output folder>/<target>/ with one file per seed, the generated ones and those
// kept in the source tree; files of earlier runs that are no longer seeds are removed.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "fuzz/seeds/fuzz_seeds.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " <output folder> <demo data set> <fuzz source folder>\n";
    return 2;
  }
  namespace fs = std::filesystem;
  try {
    const fs::path out = argv[1];
    fs::remove_all(out);
    auto seeds = velquor_fuzz::make_fuzz_seeds(argv[2]);
    for (auto& seed : velquor_fuzz::checked_in_fuzz_seeds(argv[3])) seeds.push_back(seed);
    for (const auto& seed : seeds) {
      const fs::path folder = out / seed.target;
      fs::create_directories(folder);
      std::ofstream file(folder / seed.name, std::ios::binary | std::ios::trunc);
      file << seed.bytes;
      if (!file) throw std::runtime_error("cannot write " + (folder / seed.name).string());
    }
  } catch (const std::exception& e) {
    std::cerr << argv[0] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
