#include "tools/helper/process_priority.h"

#include <dirent.h>
#include <sys/resource.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace velquor_helper {

std::optional<int> process_nice(pid_t pid) {
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
  if (nice == -1 && errno != 0) return std::nullopt;
  return nice;
}

Status set_process_nice(pid_t pid, int nice, int& detail) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = ::opendir(tasks.c_str());
  if (!folder) {
    detail = errno == ENOENT ? ESRCH : errno;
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
    // A thread that ended meanwhile has nothing left to change.
    if (::setpriority(PRIO_PROCESS, task, nice) == 0) {
      ++changed;
    } else if (errno != ESRCH) {
      error = errno;
    }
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

std::optional<unsigned long long> process_start_time(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream text;
  text << in.rdbuf();
  return stat_start_time(text.str());
}

}  // namespace velquor_helper
