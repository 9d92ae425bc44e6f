#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

namespace velquor_helper {

// The kernel's word of every program a process starts (the process connector's exec events), so
// that a game can be moved into the steered group before it has opened its first socket rather
// than when the program next looks at the process list. The connector lives in the initial
// network namespace only: a helper that runs in another one listens from there (its events name
// processes of the whole machine; the helper keeps to those of its own namespace).
class ExecWatcher {
 public:
  ExecWatcher() = default;
  ~ExecWatcher();
  ExecWatcher(const ExecWatcher&) = delete;
  ExecWatcher& operator=(const ExecWatcher&) = delete;

  // False with `error` when the system offers no such events (the program's scan still finds
  // every process, later).
  bool open(std::string& error);
  // Takes a connector socket opened already (in another namespace, before the helper entered its
  // own).
  void adopt(int fd);
  int fd() const { return fd_; }
  // Reads what has come and calls `started` with the process of each exec.
  void read(const std::function<void(pid_t)>& started);

 private:
  int fd_ = -1;
};

// A connector socket for ExecWatcher::adopt, made in the calling thread's namespace; -1 with
// `error`.
int open_exec_events(std::string& error);

// Whether a process belongs to `uid` (all its ids) and runs in the network namespace `netns`.
bool process_in(pid_t pid, uid_t uid, std::uint64_t netns);

}  // namespace velquor_helper
