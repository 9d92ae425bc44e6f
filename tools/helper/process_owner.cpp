/*
 * Pins a process with a pidfd and its /proc folder, then answers questions about it from files
 * read through that folder. open() takes both descriptors and has runs() confirm that they belong
 * together. The handle owns them: a move hands them on, and close_all() ends them. start_time(),
 * parent() and of() each read afresh through read(), and the parsers behind them answer nothing,
 * or false, for an empty text.
 */
#include "tools/helper/process_owner.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <utility>

#include "tools/helper/proc_stat.h"
#include "tools/helper/process_priority.h"

namespace velquor_helper {

namespace {

// The kernel's flag of a kernel thread in the ninth field of /proc/<pid>/stat.
constexpr unsigned long kKernelThreadFlag = 0x00200000;

}  // namespace

std::optional<ProcessHandle> ProcessHandle::open(pid_t pid, int& error) {
  error = 0;
  if (pid <= 0) {
    error = ESRCH;
    return std::nullopt;
  }
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) {
    error = errno;
    return std::nullopt;
  }
  const std::string path = "/proc/" + std::to_string(pid);
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    // A folder missing although the pidfd opened means the process ended between the two calls,
    // hence ESRCH. errno is taken before close(), which may change it.
    error = errno == ENOENT ? ESRCH : errno;
    ::close(pidfd);
    return std::nullopt;
  }
  // From here the handle owns both descriptors, so the early return below closes them too.
  ProcessHandle handle(pid, pidfd, folder);
  // Both were opened by the number: they name one process only if it still had it after both.
  if (!handle.runs()) {
    error = ESRCH;
    return std::nullopt;
  }
  return handle;
}

ProcessHandle::ProcessHandle(ProcessHandle&& other) noexcept
    : pid_(other.pid_),
      pidfd_(std::exchange(other.pidfd_, -1)),
      folder_(std::exchange(other.folder_, -1)) {}

ProcessHandle& ProcessHandle::operator=(ProcessHandle&& other) noexcept {
  if (this != &other) {
    close_all();
    pid_ = other.pid_;
    pidfd_ = std::exchange(other.pidfd_, -1);
    folder_ = std::exchange(other.folder_, -1);
  }
  return *this;
}

ProcessHandle::~ProcessHandle() { close_all(); }

void ProcessHandle::close_all() {
  if (pidfd_ >= 0) ::close(pidfd_);
  if (folder_ >= 0) ::close(folder_);
  pidfd_ = folder_ = -1;
}

// Signal 0 delivers nothing and only tests whether the process can be signalled. A handle that was
// moved from holds -1 and answers false.
bool ProcessHandle::runs() const {
  return pidfd_ >= 0 && ::syscall(SYS_pidfd_send_signal, pidfd_, 0, nullptr, 0) == 0;
}

// An error in mid-read gives back what came so far, so callers must be able to turn down a cut
// text.
std::string ProcessHandle::read(const char* name) const {
  std::string text;
  const int fd = ::openat(folder_, name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

std::optional<unsigned long long> ProcessHandle::start_time() const {
  return stat_start_time(read("stat"));
}

std::optional<pid_t> ProcessHandle::parent() const {
  const std::string stat = read("stat");
  // The name may hold ')' itself: "7 (a) b) S 3 ..." cut after the last one leaves " S 3 ...", so
  // the parent is 3.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string state;
  long ppid = 0;
  if (!(fields >> state >> ppid) || ppid < 0) return std::nullopt;
  return static_cast<pid_t>(ppid);
}

bool ProcessHandle::of(uid_t uid) const {
  return process_texts_of(read("status"), read("stat"), uid);
}

bool process_texts_of(const std::string& status, const std::string& stat, uid_t uid) {
  const auto at = status.find("\nUid:");
  if (at == std::string::npos) return false;
  std::istringstream line(status.substr(at + 5, status.find('\n', at + 1) - at - 5));
  int seen = 0;
  unsigned long id = 0;
  while (line >> id) {
    if (id != uid) return false;
    ++seen;
  }
  // All four ids must be there: a line cut after three matching ones leaves `seen` at 3 and does
  // not pass.
  if (seen != 4) return false;
  // A stat that cannot be read whole (the process gone meanwhile) does not pass.
  const auto flags = stat_flags(stat);
  return flags && (*flags & kKernelThreadFlag) == 0;
}

}  // namespace velquor_helper
