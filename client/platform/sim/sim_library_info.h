#pragma once

#include "client/platform/library_info.h"

// Gives every library the version it is told: at first the version this build gives the routing
// library.
class SimLibraryInfo : public LibraryInfo {
 public:
  SimLibraryInfo();

  std::string file_version(const void*) override { return version; }

  std::string version;
};
