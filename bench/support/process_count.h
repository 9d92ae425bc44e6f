#pragma once

#include <dirent.h>

#include <cctype>

// How many processes this machine's /proc lists, for a benchmark's counters.
inline int process_count() {
  int count = 0;
  if (DIR* dir = ::opendir("/proc")) {
    while (dirent* entry = ::readdir(dir)) {
      if (std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) ++count;
    }
    ::closedir(dir);
  }
  return count;
}
