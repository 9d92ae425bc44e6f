#include "tools/helper/socket_marks.h"

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace velquor_helper {

namespace {

int pidfd_open(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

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
// process cannot be reached.
bool for_each_socket(pid_t pid, int& detail,
                     const std::function<void(int fd, std::uint64_t inode)>& each) {
  const int pidfd = pidfd_open(pid);
  if (pidfd < 0) {
    detail = errno;
    return false;
  }
  const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) {
    detail = errno;
    ::close(pidfd);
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
    const int copy = pidfd_getfd(pidfd, std::atoi(entry->d_name));
    if (copy < 0) continue;
    each(copy, inode);
    ::close(copy);
  }
  ::closedir(dir);
  ::close(pidfd);
  detail = 0;
  return true;
}

}  // namespace

bool mark_process_sockets(pid_t pid, std::uint32_t mark, std::set<std::uint64_t>& marked,
                          int& detail) {
  return for_each_socket(pid, detail, [&](int fd, std::uint64_t inode) {
    if (!not_begun(fd)) return;
    if (::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark)) == 0) marked.insert(inode);
  });
}

void unmark_process_sockets(pid_t pid, std::uint32_t mark, const std::set<std::uint64_t>& marked) {
  if (marked.empty()) return;
  int detail = 0;
  for_each_socket(pid, detail, [&](int fd, std::uint64_t inode) {
    if (!marked.count(inode) || int_option(fd, SOL_SOCKET, SO_MARK) != static_cast<int>(mark)) {
      return;
    }
    const std::uint32_t none = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_MARK, &none, sizeof(none));
  });
}

}  // namespace velquor_helper
