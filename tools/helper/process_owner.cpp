#include "tools/helper/process_owner.h"

#include "tools/helper/proc_stat.h"

#include <fstream>
#include <sstream>
#include <string>

namespace velquor_helper {

namespace {

// The kernel's flag of a kernel thread in the ninth field of /proc/<pid>/stat.
constexpr unsigned long kKernelThreadFlag = 0x00200000;

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

bool process_of(pid_t pid, uid_t uid) {
  if (pid <= 0) return false;
  const std::string status = read_file("/proc/" + std::to_string(pid) + "/status");
  const auto at = status.find("\nUid:");
  if (at == std::string::npos) return false;
  std::istringstream line(status.substr(at + 5, status.find('\n', at + 1) - at - 5));
  int seen = 0;
  unsigned long id = 0;
  while (line >> id) {
    if (id != uid) return false;
    ++seen;
  }
  if (seen != 4) return false;
  // A stat that cannot be read whole (the process gone meanwhile) does not pass.
  const auto flags = stat_flags(read_file("/proc/" + std::to_string(pid) + "/stat"));
  return flags && (*flags & kKernelThreadFlag) == 0;
}

}  // namespace velquor_helper
