#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "client/platform/sim/sim_answers.h"
#include "client/platform/system_memory.h"

// One simulated process: what it reports, how much its working set holds and gives back when
// emptied, and the errors a test sets for opening it, reading its path and emptying it.
struct SimMemoryProcess {
  std::wstring exe_name;
  std::wstring image_path;
  uint64_t working_set = 0;
  uint64_t freed_by_trim = 0;
  uint32_t open_error = 0;
  uint32_t path_error = 0;
  uint32_t empty_error = 0;
  bool working_set_readable = true;
  bool trimmable = true;
  int trims = 0;
};

// Memory figures, processes and cleanups in memory, as a test sets them. Emptying a process's
// working set gives its `freed_by_trim` bytes back to the available memory; the system-wide
// cleanups answer `system_status` and are counted; a run is readied as the test's `ready` says.
class SimSystemMemory : public SystemMemory, public SimAnsweredLater {
 public:
  std::optional<Status> status(uint32_t* error) override {
    std::lock_guard lock(mutex);
    if (error) *error = status_error;
    if (status_error != 0) return std::nullopt;
    return Status{total, available};
  }
  CleanupAccess prepare_cleanups() override {
    std::lock_guard lock(mutex);
    return access;
  }
  bool can_empty_working_sets() override {
    std::lock_guard lock(mutex);
    return trimming_offered;
  }
  HelperAbsence cleanups_absence() override {
    std::lock_guard lock(mutex);
    return absence;
  }
  // The test's `ready` answers (called without the lock); ready at once without one.
  std::string ready_cleanups(bool may_start, const Waiting& waiting,
                             const std::function<bool()>& called_off) override {
    // A call-off ends the wait; the test's `ready` then answers as it would.
    wait_for_turn("SimSystemMemory::ready_cleanups", Guard::check_here, called_off);
    std::function<std::string(bool, const Waiting&, const std::function<bool()>&)> hook;
    {
      std::lock_guard lock(mutex);
      readied_starting.push_back(may_start);
      hook = ready;
    }
    return hook ? hook(may_start, waiting, called_off) : std::string();
  }
  std::string cleanup_failure() override {
    std::lock_guard lock(mutex);
    return failure_words;
  }
  std::optional<std::vector<ProcessEntry>> processes(uint32_t* error) override {
    std::lock_guard lock(mutex);
    ++snapshots;
    if (error) *error = snapshot_error;
    if (snapshot_error != 0) return std::nullopt;
    std::vector<ProcessEntry> result;
    for (const auto& [pid, process] : table) {
      result.push_back({pid, process.exe_name, process.trimmable});
    }
    return result;
  }
  uint32_t current_process_id() override { return own_pid; }
  std::unique_ptr<Process> open_process(uint32_t pid, uint32_t* error) override;
  // Done by the helper on the system: each waits for its answer.
  int32_t trim_system_working_set() override {
    wait_for_turn("SimSystemMemory::trim_system_working_set", Guard::check_here);
    return system_call();
  }
  int32_t flush_modified_page_list() override {
    wait_for_turn("SimSystemMemory::flush_modified_page_list", Guard::check_here);
    return system_call();
  }
  int32_t combine_pages() override {
    wait_for_turn("SimSystemMemory::combine_pages", Guard::check_here);
    return system_call();
  }

  std::mutex mutex;
  uint64_t total = 16ull << 30;
  uint64_t available = 8ull << 30;
  uint32_t status_error = 0;
  CleanupAccess access = CleanupAccess::ready;
  bool trimming_offered = true;
  // What the system says keeps its cleanups, where they are not ready.
  HelperAbsence absence = HelperAbsence::unknown;
  uint32_t snapshot_error = 0;
  int32_t system_status = 0;
  uint32_t own_pid = 4242;
  // The running processes by id.
  std::map<uint32_t, SimMemoryProcess> table;
  // Called (without the lock) with each process id a cleanup or scan opens.
  std::function<void(uint32_t)> on_open;
  // Readies a run: what it may start, how it tells what it waits for, when it is called off;
  // empty when the run can go on, else why not.
  std::function<std::string(bool may_start, const Waiting& waiting,
                            const std::function<bool()>& called_off)>
      ready;
  // Whether each run readied so far might start what does the cleanups.
  std::vector<bool> readied_starting;
  // The words of a failure the system names (empty: it names none).
  std::string failure_words;
  std::vector<uint32_t> opened;
  int snapshots = 0;
  int system_calls = 0;

 private:
  class OpenedProcess : public Process {
   public:
    OpenedProcess(SimSystemMemory& memory, uint32_t pid) : memory_(memory), pid_(pid) {}
    uint32_t image_path(std::wstring* path) override {
      std::lock_guard lock(memory_.mutex);
      SimMemoryProcess& process = memory_.table[pid_];
      if (process.path_error == 0) *path = process.image_path;
      return process.path_error;
    }
    uint32_t empty_working_set() override {
      memory_.wait_for_turn("SimSystemMemory::Process::empty_working_set", Guard::check_here);
      std::lock_guard lock(memory_.mutex);
      SimMemoryProcess& process = memory_.table[pid_];
      if (process.empty_error != 0) return process.empty_error;
      ++process.trims;
      const uint64_t freed = std::min(process.freed_by_trim, process.working_set);
      process.working_set -= freed;
      memory_.available += process.freed_by_trim;
      return 0;
    }
    std::optional<uint64_t> working_set_size() override {
      std::lock_guard lock(memory_.mutex);
      const SimMemoryProcess& process = memory_.table[pid_];
      if (!process.working_set_readable) return std::nullopt;
      return process.working_set;
    }

   private:
    SimSystemMemory& memory_;
    uint32_t pid_;
  };

  int32_t system_call() {
    std::lock_guard lock(mutex);
    ++system_calls;
    return system_status;
  }
};

inline std::unique_ptr<SystemMemory::Process> SimSystemMemory::open_process(uint32_t pid,
                                                                            uint32_t* error) {
  std::function<void(uint32_t)> hook;
  {
    std::lock_guard lock(mutex);
    hook = on_open;
  }
  if (hook) hook(pid);
  std::lock_guard lock(mutex);
  opened.push_back(pid);
  const auto found = table.find(pid);
  const uint32_t code = found == table.end() ? 87 : found->second.open_error;
  if (error) *error = code;
  if (code != 0) return nullptr;
  return std::make_unique<OpenedProcess>(*this, pid);
}
