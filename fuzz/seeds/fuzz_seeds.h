#pragma once

// Seed inputs of the fuzz targets, built from the tests' fixtures: valid messages that get a
// fuzzer past headers, checksums and framing on its first run.

#include <string>
#include <vector>

namespace velquor_fuzz {

struct FuzzSeed {
  std::string target;  // the fuzz target's executable name
  std::string name;    // file name inside the target's seed folder
  std::string bytes;
};

// The binary seeds, made from the fixtures. `demo_data_path`: the testbed's demo data set
// (JSON), source of the realistic catalogue and login answer. Throws std::runtime_error when it
// cannot be read.
std::vector<FuzzSeed> make_fuzz_seeds(const std::string& demo_data_path);

// One vq_add_fuzzer of the fuzz folders' CMakeLists.txt.
struct FuzzDeclaration {
  std::string name;         // the target
  std::string folder;       // the area folder that declares it
  std::string source_stem;  // its first source file without the extension
};
std::vector<FuzzDeclaration> declared_fuzz_targets(const std::string& fuzz_folder);

// The seeds kept as files in the source tree, mostly of targets whose inputs are text:
// <fuzz folder>/<area>/seeds/<name>/<file>, where <name> is the target's name (with or without
// its "fuzz_" prefix) or the name of its driver source, "<name>_fuzzer.cpp".
std::vector<FuzzSeed> checked_in_fuzz_seeds(const std::string& fuzz_folder);

}  // namespace velquor_fuzz
