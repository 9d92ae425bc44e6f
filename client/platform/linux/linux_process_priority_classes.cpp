#include "client/platform/linux/linux_process_priority_classes.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include "client/platform/linux/helper_link.h"

namespace vh = velquor_helper;

namespace {

// The kernel's I/O priority encoding (linux/ioprio.h): the class in the top bits.
constexpr int kIoWhoProcess = 1;
constexpr int kIoClassShift = 13;
constexpr int kIoClassIdle = 3;

int error_code(int system_errno) {
  return system_errno == ESRCH ? ProcessPriorityClasses::kNoSuchProcess
                               : ProcessPriorityClasses::kAccessDenied;
}

// The threads of a process; the process itself when its task folder cannot be listed.
std::vector<std::uint32_t> threads_of(std::uint32_t pid) {
  std::vector<std::uint32_t> threads;
  const QStringList tasks =
      QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& task : tasks) {
    bool ok = false;
    const std::uint32_t tid = task.toUInt(&ok);
    if (ok && tid != 0) threads.push_back(tid);
  }
  if (threads.empty()) threads.push_back(pid);
  return threads;
}

}  // namespace

LinuxProcessPriorityClasses::LinuxProcessPriorityClasses(std::shared_ptr<HelperLink> helper)
    : helper_(std::move(helper)) {}

const std::unordered_set<std::string>& LinuxProcessPriorityClasses::background_executables() const {
  static const std::unordered_set<std::string> names{
      // File search indexing (GNOME, KDE).
      "tracker-miner-fs", "tracker-miner-fs-3", "tracker-extract", "tracker-extract-3",
      "localsearch-3", "localsearch-extractor-3", "baloo_file", "baloo_file_extractor",
      "akonadi_indexing_agent",
      // Activity logging.
      "zeitgeist-daemon", "zeitgeist-fts",
      // Cloud sync.
      "dropbox", "onedrive", "nextcloud", "owncloud", "megasync", "insync",
      // Software updates and backups in the background.
      "gnome-software", "update-notifier", "deja-dup-monitor", "duplicity"};
  return names;
}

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

int LinuxProcessPriorityClasses::io_priority(std::uint32_t tid) {
  const long value = ::syscall(SYS_ioprio_get, kIoWhoProcess, static_cast<int>(tid));
  return value < 0 ? -1 : static_cast<int>(value);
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

bool LinuxProcessPriorityClasses::set_nice_through_helper(std::uint32_t pid, int nice, int* error) {
  if (!helper_ || !helper_->available()) return false;
  // Only a helper that runs: nobody asked for a priority's change, so nobody is asked for a
  // password; the change waits for a helper that routing starts.
  if (!helper_->connect_to_running().empty()) {
    *error = kNotNow;
    return false;
  }
  if ((helper_->helper_features() & vh::kFeaturePriority) == 0) return false;
  vh::PriorityBody body;
  body.pid = pid;
  body.nice = std::clamp(nice, vh::kHighestNice, vh::kLowestNice);
  const HelperLink::Result result = helper_->call(vh::Command::set_priority, vh::bytes_of(body));
  if (result.ok()) return true;
  *error = result.status == vh::Status::failed && result.detail == ESRCH ? kNoSuchProcess
                                                                         : kAccessDenied;
  return false;
}

void LinuxProcessPriorityClasses::set_io_priority(std::uint32_t pid, std::uint32_t priority_class) {
  std::lock_guard lock(mutex_);
  if (priority_class == kIdle) {
    auto& before = io_before_[pid];
    for (const std::uint32_t tid : threads_of(pid)) {
      const int found = io_priority(tid);
      if (found < 0) continue;
      before.try_emplace(tid, found);
      ::syscall(SYS_ioprio_set, kIoWhoProcess, static_cast<int>(tid),
                kIoClassIdle << kIoClassShift);
    }
    return;
  }
  const auto found = io_before_.find(pid);
  if (found == io_before_.end()) return;
  for (const auto& [tid, priority] : found->second) {
    ::syscall(SYS_ioprio_set, kIoWhoProcess, static_cast<int>(tid), priority);
  }
  io_before_.erase(found);
}

bool LinuxProcessPriorityClasses::set_priority_class(std::uint32_t pid,
                                                     std::uint32_t priority_class, int* error) {
  const int nice = nice_of(priority_class);
  // Nice values belong to threads: every thread of the process gets the value.
  int failure = 0;
  for (const std::uint32_t tid : threads_of(pid)) {
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) != 0 && errno != ESRCH) {
      failure = errno;
      break;
    }
  }
  if (failure == 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) failure = ESRCH;
  if (failure != 0) {
    *error = error_code(failure);
    // A raise the user has no right to: the helper's, for the user's own processes.
    if (failure != EACCES || !set_nice_through_helper(pid, nice, error)) return false;
  }
  set_io_priority(pid, priority_class);
  return true;
}
