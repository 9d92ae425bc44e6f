#include "tools/helper/process_priority.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <sstream>
#include <string>

#include "tools/helper/process_owner.h"

namespace velquor_helper {

std::optional<int> process_nice(const ProcessHandle& process) {
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(process.pid()));
  if (nice == -1 && errno != 0) return std::nullopt;
  // Read by the number: the process's own only if it still had it afterwards.
  if (!process.runs()) return std::nullopt;
  return nice;
}

Status set_process_nice(const ProcessHandle& process, int nice, int& detail) {
  detail = 0;
  const int tasks = ::openat(process.folder(), "task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (tasks < 0) {
    detail = errno == ENOENT ? ESRCH : errno;
    return Status::failed;
  }
  DIR* folder = ::fdopendir(tasks);
  if (!folder) {
    detail = errno;
    ::close(tasks);
    return Status::failed;
  }
  int changed = 0;
  int error = 0;
  while (const dirent* entry = ::readdir(folder)) {
    id_t task = 0;
    const std::string_view name = entry->d_name;
    if (std::from_chars(name.data(), name.data() + name.size(), task).ec != std::errc() ||
        task == 0) {
      continue;
    }
    // The thread's folder is found only among the process's own threads, and reads only while
    // that thread lives: its number is the thread's before the change when the folder opens, and
    // was when the folder still reads after it.
    const int thread = ::openat(tasks, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (thread < 0) continue;
    if (::setpriority(PRIO_PROCESS, task, nice) == 0) {
      struct stat info {};
      if (::fstatat(thread, "stat", &info, 0) == 0) ++changed;
    } else if (errno != ESRCH) {
      // A thread that ended meanwhile has nothing left to change.
      error = errno;
    }
    ::close(thread);
  }
  ::closedir(folder);
  if (error != 0 || changed == 0) {
    detail = error != 0 ? error : ESRCH;
    return Status::failed;
  }
  return Status::ok;
}

std::optional<unsigned long long> stat_start_time(std::string_view stat) {
  const auto name_end = stat.rfind(')');
  if (name_end == std::string_view::npos) return std::nullopt;
  std::istringstream fields{std::string(stat.substr(name_end + 1))};
  std::string field;
  // After the name come the state (the third field) and the others in order.
  for (int index = 3; fields >> field; ++index) {
    if (index != 22) continue;
    unsigned long long ticks = 0;
    if (std::from_chars(field.data(), field.data() + field.size(), ticks).ec != std::errc()) {
      return std::nullopt;
    }
    return ticks;
  }
  return std::nullopt;
}

}  // namespace velquor_helper
