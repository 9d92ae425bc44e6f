#pragma once

#include <QString>

#include <cstdint>
#include <unordered_map>

#include "client/platform/process_table.h"

class DesktopWindows;

// How the program deals with other processes and their windows: naming a process, its
// executable's path, the running processes with their parents, a process's main window title,
// the foreground window's process. Over the platform's process table and desktop windows;
// nothing is kept between calls, any thread.
class ProcessUtilities {
 public:
  ProcessUtilities(ProcessTable& processes, DesktopWindows& windows)
      : processes_(processes), windows_(windows) {}

  // The executable's file name; empty when the process is not found.
  QString get_process_name(std::uint32_t pid);
  // The executable's full path; empty for the idle and system processes (0 and 4) and when it
  // cannot be read.
  QString get_process_image_path(std::uint32_t pid);
  // The program the process runs, as games and rules name it (for a Windows game that the
  // compatibility layer runs, its own executable, not the layer's loader); empty as above.
  QString get_process_program_path(std::uint32_t pid);
  // Every running process by id (the first entry of an id stays); empty, and logged, when the
  // list cannot be read.
  std::unordered_map<std::uint32_t, ProcessEntry> get_running_processes();
  // The title of the process's main window; empty when it has none.
  QString get_process_window_title(std::uint32_t pid);
  // The process of the foreground window; 0 when none is in the foreground.
  std::uint32_t get_foreground_process_id();
  std::uint32_t get_current_process_id();
  // The desktop shell's process; 0 when unknown.
  std::uint32_t get_shell_process_id();

 private:
  ProcessTable& processes_;
  DesktopWindows& windows_;
};
