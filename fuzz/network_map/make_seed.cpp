// Writes the small test catalogue as a seed for the initial-data fuzzer: make_seed <file>.
#include <fstream>
#include <iostream>

#include "tests/libvelquor/network_map/catalogue_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output file>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << libvelquor::testing::small_catalogue().SerializeAsString();
  return out ? 0 : 1;
}
