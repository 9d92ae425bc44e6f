#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "client/platform/linux/linux_process_table.h"
#include "client/platform/system_memory.h"

class HelperLink;

// Memory figures from /proc/meminfo (MemTotal, MemAvailable), the processes of /proc with their
// proportional set sizes (Pss of /proc/<pid>/smaps_rollup) as working sets, so that shared pages
// count once over all processes; where another user's rollup cannot be read, the resident pages
// the process does not share (statm) stand in. The total over all processes is the kernel's own
// count of the pages mapped into processes (AnonPages + Mapped of /proc/meminfo): each page
// counted once, as the rollups' sum counts it, in one read instead of a walk of every process's
// page tables (about a second of kernel time on a busy desktop). The cleanups are the kernel's,
// through the program's helper (root): a process's private mappings paged out (process_madvise with
// MADV_PAGEOUT), the page cache dropped (vm/drop_caches), memory compacted (vm/compact_memory);
// written data reaches the disks with sync(), which needs no helper. Without a helper the cleanups
// are not offered (prepare_cleanups), and they answer kNotSupported and kStatusNotSupported. The
// cleanups themselves never start the helper: a run is readied first (ready_cleanups), which
// starts it only for a run the user asked for. The root is the test's to move.
class ProcSystemMemory : public SystemMemory {
 public:
  // The status of a cleanup the helper refused or the user did not authorise.
  static constexpr int32_t kStatusAccessDenied = static_cast<int32_t>(0xC0000022);
  static constexpr int32_t kStatusUnsuccessful = static_cast<int32_t>(0xC0000001);

  // The words of the latest failure of a cleanup, which the opened processes note too.
  struct FailureNote {
    std::mutex mutex;
    std::string text;
    void set(std::string words);
  };

  explicit ProcSystemMemory(std::string proc_root = "/proc",
                            std::shared_ptr<HelperLink> helper = nullptr);

  std::optional<Status> status(uint32_t* error) override;
  // Every cleanup but sync() is the helper's: without one (not installed, nothing listening)
  // the cleaner is not available here, as without the system call on the games' system.
  CleanupAccess prepare_cleanups() override;
  bool can_empty_working_sets() override;
  // The helper's: not installed, or no cgroup v2 tree where the program runs.
  HelperAbsence cleanups_absence() override;
  // Connects to the helper that runs; a run the user asked for starts one where none runs (the
  // wait for the password on the link's own thread, this one polling `called_off`).
  std::string ready_cleanups(bool may_start, const Waiting& waiting,
                             const std::function<bool()>& called_off) override;
  std::string cleanup_failure() override;
  std::optional<std::vector<ProcessEntry>> processes(uint32_t* error) override;
  uint32_t current_process_id() override;
  std::unique_ptr<Process> open_process(uint32_t pid, uint32_t* error) override;
  std::optional<uint64_t> total_working_set() override;
  int32_t trim_system_working_set() override;
  int32_t flush_modified_page_list() override;
  int32_t combine_pages() override;

 private:
  std::string root_;
  LinuxProcessTable table_;
  std::shared_ptr<HelperLink> helper_;
  FailureNote failure_;
};
