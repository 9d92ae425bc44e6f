#pragma once

#include <string>

#include "client/platform/linux/linux_process_table.h"
#include "client/platform/system_memory.h"

// Memory figures from /proc/meminfo (MemTotal, MemAvailable), the processes of /proc with the
// resident sets of /proc/<pid>/statm as their working sets. Emptying working sets, the file
// cache's working set, the modified page list and page combining have no counterpart a program
// may use here: the working sets answer kNotSupported and the system-wide cleanups
// kStatusNotSupported. The root is the test's to move.
class ProcSystemMemory : public SystemMemory {
 public:
  explicit ProcSystemMemory(std::string proc_root = "/proc");

  std::optional<Status> status(uint32_t* error) override;
  CleanupAccess prepare_cleanups() override { return CleanupAccess::ready; }
  bool can_empty_working_sets() override { return false; }
  std::optional<std::vector<ProcessEntry>> processes(uint32_t* error) override;
  uint32_t current_process_id() override;
  std::unique_ptr<Process> open_process(uint32_t pid, uint32_t* error) override;
  int32_t trim_system_working_set() override { return kStatusNotSupported; }
  int32_t flush_modified_page_list() override { return kStatusNotSupported; }
  int32_t combine_pages() override { return kStatusNotSupported; }

 private:
  std::string root_;
  LinuxProcessTable table_;
};
