#include "tools/helper/socket_marks.h"

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace velquor_helper {

namespace {

int pidfd_getfd(int pidfd, int fd) {
  return static_cast<int>(::syscall(SYS_pidfd_getfd, pidfd, fd, 0));
}

int int_option(int fd, int level, int name) {
  int value = -1;
  socklen_t length = sizeof(value);
  return ::getsockopt(fd, level, name, &value, &length) == 0 ? value : -1;
}

// Whether a socket's flows are still to begin: any UDP socket; a TCP socket neither connected,
// nor connecting, nor listening.
bool not_begun(int fd) {
  const int domain = int_option(fd, SOL_SOCKET, SO_DOMAIN);
  if (domain != AF_INET && domain != AF_INET6) return false;
  const int protocol = int_option(fd, SOL_SOCKET, SO_PROTOCOL);
  if (protocol == IPPROTO_UDP) return true;
  if (protocol != IPPROTO_TCP) return false;
  tcp_info info{};
  socklen_t length = sizeof(info);
  return ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 &&
         info.tcpi_state == TCP_CLOSE;
}

// Calls `each` with a duplicate of every socket the process holds and its inode; false when the
// process cannot be reached. Its descriptors are listed in its own folder and taken through its
// pidfd: those of a later process of its number are never reached.
bool for_each_socket(const ProcessHandle& process, int& detail,
                     const std::function<void(int fd, std::uint64_t inode)>& each) {
  const int fds = ::openat(process.folder(), "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = fds < 0 ? nullptr : ::fdopendir(fds);
  if (!dir) {
    detail = errno;
    if (fds >= 0) ::close(fds);
    return false;
  }
  while (dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    char target[64];
    const ssize_t n = ::readlinkat(::dirfd(dir), entry->d_name, target, sizeof(target) - 1);
    if (n <= 8) continue;
    target[n] = '\0';
    if (std::strncmp(target, "socket:[", 8) != 0) continue;
    const std::uint64_t inode = std::strtoull(target + 8, nullptr, 10);
    const int copy = pidfd_getfd(process.pidfd(), std::atoi(entry->d_name));
    if (copy < 0) continue;
    // The process may have put another file at that number since the listing.
    struct stat info {};
    if (::fstat(copy, &info) == 0 && info.st_ino == inode) each(copy, inode);
    ::close(copy);
  }
  ::closedir(dir);
  detail = 0;
  return true;
}

}  // namespace

bool mark_process_sockets(const ProcessHandle& process, std::uint32_t mark,
                          std::set<std::uint64_t>& marked, int& detail) {
  return for_each_socket(process, detail, [&](int fd, std::uint64_t inode) {
    if (!not_begun(fd)) return;
    if (::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark)) == 0) marked.insert(inode);
  });
}

void unmark_process_sockets(pid_t pid, std::uint32_t mark, const std::set<std::uint64_t>& marked) {
  if (marked.empty()) return;
  int detail = 0;
  const std::optional<ProcessHandle> process = ProcessHandle::open(pid, detail);
  if (!process) return;
  for_each_socket(*process, detail, [&](int fd, std::uint64_t inode) {
    if (!marked.count(inode) || int_option(fd, SOL_SOCKET, SO_MARK) != static_cast<int>(mark)) {
      return;
    }
    const std::uint32_t none = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_MARK, &none, sizeof(none));
  });
}

}  // namespace velquor_helper
