#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/platform/helper_absence.h"

// The machine's physical memory, its processes' working sets and the memory cleanups the RAM
// optimizer asks for: emptying the working sets of processes, and the system-wide cleanups of
// the file cache's working set, the modified page list and identical pages.
class SystemMemory {
 public:
  struct Status {
    uint64_t total_physical = 0;
    uint64_t available_physical = 0;
  };
  // One process of a snapshot: its id, its executable's file name, and whether its memory is the
  // program's user's to give back (false for a kernel thread, which has no memory of its own, and
  // for another user's process).
  struct ProcessEntry {
    uint32_t pid = 0;
    std::wstring exe_name;
    bool trimmable = true;
  };
  // One process opened to read its image and working set and to empty the working set; closed
  // with the object.
  class Process {
   public:
    virtual ~Process() = default;
    // The full path of the executable, as the system reports it; 0 or an error code.
    virtual uint32_t image_path(std::wstring* path) = 0;
    // 0 or an error code (kNotSupported where working sets cannot be emptied).
    virtual uint32_t empty_working_set() = 0;
    // The bytes in its working set; nothing when they cannot be read.
    virtual std::optional<uint64_t> working_set_size() = 0;
  };
  // What the cleanups need of the system: its cleanup call, the right to change other
  // processes' quotas, the right to profile the system.
  enum class CleanupAccess { ready, no_system_call, no_quota_right, no_profiling_right };

  // The error of a cleanup the system does not offer ("not available on this system").
  static constexpr uint32_t kNotSupported = 50;
  // The status of a system-wide cleanup the system does not offer.
  static constexpr int32_t kStatusNotSupported = static_cast<int32_t>(0xC00000BB);

  virtual ~SystemMemory() = default;

  // Nothing, with the system's error code, when the figures cannot be read.
  virtual std::optional<Status> status(uint32_t* error) = 0;
  // Finds the cleanup call and enables the two rights (they stay enabled for the process's life).
  virtual CleanupAccess prepare_cleanups() = 0;
  // Whether working sets can be emptied here at all.
  virtual bool can_empty_working_sets() = 0;
  // What keeps the cleanups from this system, where it has a helper for them; unknown elsewhere.
  virtual HelperAbsence cleanups_absence() { return HelperAbsence::unknown; }
  // Readies the cleanups for a run, on a worker's thread: empty when they can run now, otherwise
  // why not, in words for the user. `may_start`: the user asked for this run, so what does the
  // cleanups may be started, which may ask for an administrator's password (`waiting` hears, on
  // any thread, what the system asks for meanwhile); otherwise only what runs already serves, and
  // nobody is asked anything. Returns once answered, or soon after `called_off` holds.
  using Waiting = std::function<void(const std::string&)>;
  virtual std::string ready_cleanups(bool may_start, const Waiting& waiting,
                                     const std::function<bool()>& called_off) {
    (void)may_start;
    (void)waiting;
    (void)called_off;
    return {};
  }
  // Why the latest cleanup call that failed failed, in words for the user; empty where the system
  // says no more than its status.
  virtual std::string cleanup_failure() { return {}; }
  // Every running process; nothing, with the error code, when the list cannot be taken.
  virtual std::optional<std::vector<ProcessEntry>> processes(uint32_t* error) = 0;
  virtual uint32_t current_process_id() = 0;
  // Null, with the error code, when the process cannot be opened.
  virtual std::unique_ptr<Process> open_process(uint32_t pid, uint32_t* error) = 0;
  // The bytes all processes hold in their working sets, where the system keeps that figure
  // itself and so spares opening every process; nothing where it does not.
  virtual std::optional<uint64_t> total_working_set() { return std::nullopt; }
  // The system-wide cleanups; a status, 0 on success.
  virtual int32_t trim_system_working_set() = 0;
  virtual int32_t flush_modified_page_list() = 0;
  virtual int32_t combine_pages() = 0;
};
