#pragma once

#include "client/platform/library_info.h"

// Tells a library's version from the name of the shared object file that holds a symbol
// ("libname.so.<version>").
class LinuxLibraryInfo : public LibraryInfo {
 public:
  std::string file_version(const void* symbol) override;

  // The version part of a shared object's file name: what follows ".so.", the version the
  // build gave the library ("0.1.0"), with a fourth number removed when it is 0; empty when the
  // name carries none.
  static std::string version_from_file_name(const std::string& file_name);
};
