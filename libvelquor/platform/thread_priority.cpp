#include "libvelquor/platform/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace libvelquor {

namespace {

constexpr int kLowestNiceness = 19;

}  // namespace

int set_current_thread_lowest_priority() { return set_current_thread_niceness(kLowestNiceness); }

int set_current_thread_niceness(int niceness) {
  // On Linux the "process" of PRIO_PROCESS with a thread id is that thread alone.
  const auto thread_id = static_cast<id_t>(::syscall(SYS_gettid));
  if (::setpriority(PRIO_PROCESS, thread_id, niceness) != 0) return errno;
  return 0;
}

}  // namespace libvelquor
