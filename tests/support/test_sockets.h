#pragma once

// Socket addresses for the small programs that tests run as games: a host text (IPv4 or IPv6)
// and a port, and the answer time limit they all use.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <string>

namespace velquor_test {

inline bool socket_address_of(const std::string& host, int port, sockaddr_storage& address,
                              socklen_t& length) {
  address = {};
  if (host.find(':') != std::string::npos) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&address);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(static_cast<uint16_t>(port));
    length = sizeof *a;
    return inet_pton(AF_INET6, host.c_str(), &a->sin6_addr) == 1;
  }
  auto* a = reinterpret_cast<sockaddr_in*>(&address);
  a->sin_family = AF_INET;
  a->sin_port = htons(static_cast<uint16_t>(port));
  length = sizeof *a;
  return inet_pton(AF_INET, host.c_str(), &a->sin_addr) == 1;
}

// Sends and receives of `fd` give up after `seconds`.
inline void limit_socket(int fd, int seconds) {
  timeval time{seconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
}

// A TCP connection to `host` and `port`, its sends and receives limited to `seconds`; -1 with
// errno set when it cannot be made.
inline int connect_tcp(const std::string& host, int port, int seconds) {
  sockaddr_storage address;
  socklen_t length;
  if (!socket_address_of(host, port, address, length)) {
    errno = EINVAL;
    return -1;
  }
  const int fd = socket(address.ss_family, SOCK_STREAM, 0);
  limit_socket(fd, seconds);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
    const int saved = errno;
    close(fd);
    errno = saved;
    return -1;
  }
  return fd;
}

// A loopback TCP port that refuses connections for as long as this object lives. It stays bound
// and never listens: a port closed again could be taken by another test's listener running
// beside, and the connection meant to be refused would be accepted there. port() is 0 where no
// port could be bound.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() {
    if (fd_ >= 0) close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace velquor_test
