#pragma once

#include <QString>

#include <cerrno>
#include <cstdint>
#include <map>
#include <set>

#include "client/platform/program_icons.h"

// Icons and processes that the test lays out: `icon_files` maps an executable's path to its
// picture file, `processes` a process id to its executable; `unreadable` lists processes that
// are there but whose executable cannot be read.
class SimProgramIcons : public ProgramIcons {
 public:
  QString executable_icon_file(const QString& path, int size, int& system_error) override {
    asked_sizes.insert(size);
    const auto found = icon_files.find(path);
    if (found == icon_files.end()) {
      system_error = ENOENT;
      return {};
    }
    return found->second;
  }
  ProcessLookup process_executable(uint32_t pid, QString& path, int& system_error) override {
    if (unreadable.count(pid)) {
      system_error = EACCES;
      return ProcessLookup::no_path;
    }
    const auto found = processes.find(pid);
    if (found == processes.end()) {
      system_error = ESRCH;
      return ProcessLookup::cannot_open;
    }
    path = found->second;
    return ProcessLookup::found;
  }

  std::map<QString, QString> icon_files;
  std::map<uint32_t, QString> processes;
  std::set<uint32_t> unreadable;
  std::set<int> asked_sizes;
};
