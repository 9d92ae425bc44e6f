#pragma once

#include <string>

// Facts about the program's own loaded libraries.
class LibraryInfo {
 public:
  virtual ~LibraryInfo() = default;

  // The file version of the loaded library that holds `symbol`, one trailing ".0" removed from a
  // text of at least four characters; empty when it cannot be told.
  virtual std::string file_version(const void* symbol) = 0;
};
