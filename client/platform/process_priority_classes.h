#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// Other processes' scheduling priority, in the classes the program speaks of: idle, below
// normal, normal, above normal, high and realtime.
class ProcessPriorityClasses {
 public:
  static constexpr std::uint32_t kIdle = 0x40;
  static constexpr std::uint32_t kBelowNormal = 0x4000;
  static constexpr std::uint32_t kNormal = 0x20;
  static constexpr std::uint32_t kAboveNormal = 0x8000;
  static constexpr std::uint32_t kHigh = 0x80;
  static constexpr std::uint32_t kRealtime = 0x100;

  // Error codes: the process may not be changed by this program, or it is gone; or the change
  // needs a privileged part of the program that does not run now, and may work once it runs.
  static constexpr int kAccessDenied = 5;
  static constexpr int kNoSuchProcess = 87;
  static constexpr int kNotNow = -2;

  struct Process {
    std::uint32_t pid = 0;
    // The executable's file name as the system lists it.
    QString exe_file;
  };

  virtual ~ProcessPriorityClasses() = default;

  // The executables of the system's background programs (servicing, telemetry, search indexing,
  // antimalware, cloud sync) that may run at the idle class while a game plays: lower-case file
  // names in UTF-8. These are Windows' programs; a system with programs of its own names them.
  virtual const std::unordered_set<std::string>& background_executables() const {
    static const std::unordered_set<std::string> names{
        "backgroundtransferhost.exe", "core.exe",          "tiworker.exe", "trustedinstaller.exe",
        "compattelrunner.exe",        "searchindexer.exe", "msmpeng.exe",  "onedrive.exe"};
    return names;
  }

  // Every running process; false (with the error code) when the list cannot be read.
  virtual bool snapshot(std::vector<Process>* processes, int* error) = 0;
  // The process's class; 0 (with the error code) when it cannot be read.
  virtual std::uint32_t priority_class(std::uint32_t pid, int* error) = 0;
  // False with the error code when the system refused.
  virtual bool set_priority_class(std::uint32_t pid, std::uint32_t priority_class,
                                  int* error) = 0;
};
