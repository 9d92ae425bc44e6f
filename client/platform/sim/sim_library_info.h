#pragma once

#include "client/platform/library_info.h"

// Gives every library the version it is told.
class SimLibraryInfo : public LibraryInfo {
 public:
  std::string file_version(const void*) override { return version; }

  std::string version = "0.0.0";
};
