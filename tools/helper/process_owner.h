#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace velquor_helper {

// A process as a command named it, held from its check to its change: a pidfd and its folder
// under /proc, both opened while that process had the number. Whatever is read through the folder
// is that process's own (an ended one's reads fail; a later process of the number has folders of
// its own). The number itself, which is all a control group's member list or a priority takes,
// still names the process as long as it runs: a write by number reached it when it still runs
// after the write.
class ProcessHandle {
 public:
  // The process that `pid` names now; nothing, with the system's error in `error`, when there is
  // none (ESRCH) or the kernel has no pidfds (ENOSYS).
  static std::optional<ProcessHandle> open(pid_t pid, int& error);
  ProcessHandle(ProcessHandle&& other) noexcept;
  ProcessHandle& operator=(ProcessHandle&& other) noexcept;
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  ~ProcessHandle();

  pid_t pid() const { return pid_; }
  int pidfd() const { return pidfd_; }
  // The process's folder under /proc.
  int folder() const { return folder_; }
  // Whether the number still names it: it runs, or has ended and is not yet reaped.
  bool runs() const;
  // A file of its folder ("stat", "cgroup", ...); empty once it has ended.
  std::string read(const char* name) const;
  // When it started (clock ticks since boot); nothing when that cannot be read.
  std::optional<unsigned long long> start_time() const;
  // Its parent's number; nothing once it has ended.
  std::optional<pid_t> parent() const;
  // Whether it is entirely `uid`'s (process_texts_of() of its files).
  bool of(uid_t uid) const;

 private:
  ProcessHandle(pid_t pid, int pidfd, int folder) : pid_(pid), pidfd_(pidfd), folder_(folder) {}
  void close_all();

  pid_t pid_ = 0;
  int pidfd_ = -1;
  int folder_ = -1;
};

// Whether the texts of a process's /proc/<pid>/status and /proc/<pid>/stat are entirely `uid`'s:
// its real, effective, saved and file-system uids all equal `uid`, and it is no kernel thread.
// What the helper does to a process it does only to one of the served user's: anything else the
// user could not do to it alone.
bool process_texts_of(const std::string& status, const std::string& stat, uid_t uid);

}  // namespace velquor_helper
