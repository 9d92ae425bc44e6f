#include "client/platform/linux/linux_process_priority_classes.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

int error_code(int system_errno) {
  return system_errno == ESRCH ? ProcessPriorityClasses::kNoSuchProcess
                               : ProcessPriorityClasses::kAccessDenied;
}

}  // namespace

int LinuxProcessPriorityClasses::nice_of(std::uint32_t priority_class) {
  switch (priority_class) {
    case kIdle: return 19;
    case kBelowNormal: return 10;
    case kAboveNormal: return -5;
    case kHigh: return -10;
    case kRealtime: return -20;
    default: return 0;
  }
}

std::uint32_t LinuxProcessPriorityClasses::class_of(int nice) {
  if (nice >= 15) return kIdle;
  if (nice >= 5) return kBelowNormal;
  if (nice > -3) return kNormal;
  if (nice > -10) return kAboveNormal;
  if (nice > -20) return kHigh;
  return kRealtime;
}

bool LinuxProcessPriorityClasses::snapshot(std::vector<Process>* processes, int* error) {
  std::vector<::ProcessEntry> entries;
  if (!table_.entries(entries, *error)) return false;
  processes->clear();
  processes->reserve(entries.size());
  for (::ProcessEntry& entry : entries) {
    processes->push_back({entry.pid, std::move(entry.exe_name)});
  }
  return true;
}

std::uint32_t LinuxProcessPriorityClasses::priority_class(std::uint32_t pid, int* error) {
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
  if (nice == -1 && errno != 0) {
    *error = error_code(errno);
    return 0;
  }
  return class_of(nice);
}

bool LinuxProcessPriorityClasses::set_priority_class(std::uint32_t pid,
                                                     std::uint32_t priority_class, int* error) {
  const int nice = nice_of(priority_class);
  // Nice values belong to threads: every thread of the process gets the value.
  const QStringList tasks =
      QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  if (tasks.isEmpty()) {
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(pid), nice) != 0) {
      *error = error_code(errno);
      return false;
    }
    return true;
  }
  for (const QString& task : tasks) {
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(task.toUInt()), nice) != 0 &&
        errno != ESRCH) {
      *error = error_code(errno);
      return false;
    }
  }
  return true;
}
