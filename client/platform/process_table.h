#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One running process as the system lists it: its id, its parent's id (0 when it has none) and
// its executable's file name; a kernel thread (which has no executable and never runs one) is
// named by the kernel and says so.
struct ProcessEntry {
  uint32_t pid = 0;
  uint32_t parent_pid = 0;
  QString exe_name;
  bool kernel_thread = false;
};

// The machine's running processes, as the process picker, the game request and the traffic
// shaper list them.
class ProcessTable {
 public:
  virtual ~ProcessTable() = default;

  // Identifiers of the running processes in the system's order. False (with `system_error`)
  // when the list cannot be read.
  virtual bool list(std::vector<uint32_t>& pids, int& system_error) = 0;
  // The running processes with their parents, in the system's order, each id once. False (with
  // `system_error`) when the list cannot be read.
  virtual bool entries(std::vector<ProcessEntry>& processes, int& system_error) = 0;
  // This program's own process identifier.
  virtual uint32_t current_process_id() = 0;
  // Full path of the process's executable file; empty when it cannot be read (kernel threads,
  // processes of other users, processes that are gone).
  virtual QString image_path(uint32_t pid) = 0;
  // The path of the program the process runs, as the program's games and rules name it: the
  // image path, except where the system runs Windows programs through a compatibility layer,
  // whose loader is the image of all of them: there, the Windows executable it runs.
  virtual QString program_path(uint32_t pid) { return image_path(pid); }
  // The executable's file name as the system lists the process; empty when it is not found.
  virtual QString process_name(uint32_t pid) = 0;
  // The product name of an executable file; empty when nothing names one.
  virtual QString product_name(const QString& path) = 0;

  // How the traffic shaper groups a program's processes here. Whether `process` starts the
  // user's programs without being one of them (a launcher, a shell): each process it starts
  // heads a group of its own. Where the system says nothing else, Windows' launchers by name.
  virtual bool starts_programs(const ProcessEntry& process);
  // Whether the programs are grouped only while the desktop shell's process is known (as on
  // Windows, where that shell starts them).
  virtual bool grouping_needs_shell() { return true; }
};

// Whether an executable is one of the Windows launchers that start the user's programs
// ("steam.exe", "svchost.exe", ...), in any letter case.
bool is_windows_program_starter(const QString& exe_name);
