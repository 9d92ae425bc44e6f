/*
 * Both functions work on one map, built on the first call, and a lookup that throws counts as "not
 * given".
 */
#include "client/common/command_line_options.h"

#include <string>

namespace po = boost::program_options;

po::variables_map& command_line_values() {
  static po::variables_map values;
  return values;
}

bool has_command_line_option(const char* name) {
  try {
    // The null test comes first because std::string must not be built from a null pointer.
    return name && command_line_values().count(std::string(name)) > 0;
  } catch (...) {
    return false;
  }
}
