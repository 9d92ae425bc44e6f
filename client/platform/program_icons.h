#pragma once

#include <QString>

#include <cstdint>

// The icons the desktop shows for programs: the picture of an executable file and the
// executable of a running process (the process-icon and file-icon pictures of the interface).
class ProgramIcons {
 public:
  // What became of looking up a process's executable.
  enum class ProcessLookup {
    found,
    // The process cannot be reached (gone, or never there).
    cannot_open,
    // The process is there but its executable's path cannot be read.
    no_path,
  };

  virtual ~ProgramIcons() = default;

  // The picture file of the icon the desktop shows for the executable at `path`, the one whose
  // size is nearest `size` pixels; empty, with the system's error code in `system_error`, when no
  // icon is known for it.
  virtual QString executable_icon_file(const QString& path, int size, int& system_error) = 0;
  // The full path of the running process's executable in `path`; on failure the system's error
  // code is in `system_error`.
  virtual ProcessLookup process_executable(uint32_t pid, QString& path, int& system_error) = 0;
};
