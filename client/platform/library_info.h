#pragma once

#include <string>

// Facts about the program's own loaded libraries.
class LibraryInfo {
 public:
  virtual ~LibraryInfo() = default;

  // The version of the loaded library that holds `symbol`, as its build gave it (major, minor
  // and patch; a file version's fourth number removed when it is 0); empty when it cannot be
  // told.
  virtual std::string file_version(const void* symbol) = 0;
};
