/*
 * Gives the calling thread the lowest nice value it can get: -20 first, then the floor the
 * resource limit allows, and otherwise a failure text that names the first refusal.
 */
#include "client/platform/linux/linux_thread_priority.h"

#include <errno.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kHighestNice = -20;

bool set_thread_nice(pid_t tid, int nice) {
  return ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0;
}

}  // namespace

bool LinuxThreadPriority::raise_current_thread(std::string* error) {
  const auto tid = static_cast<pid_t>(::syscall(SYS_gettid));
  // A nice value of -1 is a valid result, so only errno, cleared beforehand, tells a failed call.
  errno = 0;
  const int current = ::getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
  if (errno != 0) {
    if (error) *error = std::string("getpriority: ") + ::strerror(errno);
    return false;
  }
  if (current <= kHighestNice) return true;
  if (set_thread_nice(tid, kHighestNice)) return true;
  // Kept because the calls below overwrite errno.
  const int refusal = errno;

  // Without the right to raise priorities RLIMIT_NICE sets the floor: 20 - limit.
  rlimit limit{};
  if (::getrlimit(RLIMIT_NICE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    // A limit of 30 gives -10; a limit of 0 gives 20, clamped to 19.
    const int floor = std::clamp(20 - static_cast<int>(limit.rlim_cur), kHighestNice, 19);
    if (floor < current && set_thread_nice(tid, floor)) return true;
  }
  if (error) {
    *error = std::string("setpriority: ") + ::strerror(refusal) + " (nice stays " +
             std::to_string(current) + ")";
  }
  return false;
}
