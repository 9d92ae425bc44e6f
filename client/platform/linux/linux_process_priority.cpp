#include "client/platform/linux/linux_process_priority.h"

#include <errno.h>
#include <string.h>
#include <sys/resource.h>

bool LinuxProcessPriority::raise(std::string* error) {
  errno = 0;
  const int current = ::getpriority(PRIO_PROCESS, 0);
  if (errno == 0 && current <= kTargetNice) return true;
  if (::setpriority(PRIO_PROCESS, 0, kTargetNice) == 0) return true;
  if (error) *error = std::string("setpriority: ") + ::strerror(errno);
  return false;
}
