#include "tools/helper/transparent_sockets.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velquor_helper {

namespace {

socklen_t to_sockaddr(const Endpoint& endpoint, sockaddr_storage& storage) {
  std::memset(&storage, 0, sizeof(storage));
  if (endpoint.address.family == 4) {
    auto& in = reinterpret_cast<sockaddr_in&>(storage);
    in.sin_family = AF_INET;
    in.sin_port = htons(endpoint.port);
    std::memcpy(&in.sin_addr, endpoint.address.bytes.data(), 4);
    return sizeof(sockaddr_in);
  }
  auto& in6 = reinterpret_cast<sockaddr_in6&>(storage);
  in6.sin6_family = AF_INET6;
  in6.sin6_port = htons(endpoint.port);
  std::memcpy(&in6.sin6_addr, endpoint.address.bytes.data(), 16);
  return sizeof(sockaddr_in6);
}

Endpoint loopback(std::uint8_t family) {
  Endpoint endpoint;
  endpoint.address = make_address(family == 4 ? "127.0.0.1" : "::1");
  return endpoint;
}

bool set_transparent(int fd, std::uint8_t family) {
  const int on = 1;
  if (family == 4) return ::setsockopt(fd, SOL_IP, IP_TRANSPARENT, &on, sizeof(on)) == 0;
  return ::setsockopt(fd, SOL_IPV6, IPV6_TRANSPARENT, &on, sizeof(on)) == 0;
}

int fail(int fd, int& error) {
  error = errno;
  if (fd >= 0) ::close(fd);
  return -1;
}

int bound_port(int fd, std::uint16_t& port) {
  sockaddr_storage storage{};
  socklen_t length = sizeof(storage);
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return -1;
  port = storage.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in&>(storage).sin_port)
                                      : ntohs(reinterpret_cast<sockaddr_in6&>(storage).sin6_port);
  return 0;
}

}  // namespace

int transparent_tcp_listener(std::uint8_t family, std::uint16_t& port, int& error) {
  const int fd = ::socket(family == 4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || !set_transparent(fd, family)) return fail(fd, error);
  if (family == 6) {
    const int on = 1;
    ::setsockopt(fd, SOL_IPV6, IPV6_V6ONLY, &on, sizeof(on));
  }
  sockaddr_storage storage;
  const socklen_t length = to_sockaddr(loopback(family), storage);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
      ::listen(fd, SOMAXCONN) != 0 || bound_port(fd, port) != 0) {
    return fail(fd, error);
  }
  return fd;
}

int transparent_udp_socket(std::uint8_t family, std::uint32_t mark, std::uint16_t& port,
                           int& error) {
  const int fd = ::socket(family == 4 ? AF_INET : AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || !set_transparent(fd, family)) return fail(fd, error);
  const int on = 1;
  const bool told = family == 4
                        ? ::setsockopt(fd, SOL_IP, IP_RECVORIGDSTADDR, &on, sizeof(on)) == 0
                        : ::setsockopt(fd, SOL_IPV6, IPV6_RECVORIGDSTADDR, &on, sizeof(on)) == 0 &&
                              ::setsockopt(fd, SOL_IPV6, IPV6_V6ONLY, &on, sizeof(on)) == 0;
  if (!told || ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark)) != 0) {
    return fail(fd, error);
  }
  // Bursts of a game's datagrams wait here while the program's thread is busy.
  const int buffer = 1 << 20;
  ::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof(buffer));
  sockaddr_storage storage;
  const socklen_t length = to_sockaddr(loopback(family), storage);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || bound_port(fd, port) != 0) {
    return fail(fd, error);
  }
  return fd;
}

bool local_or_special(const Address& address) {
  if (address.family == 4) {
    const std::uint8_t* b = address.bytes.data();
    if (b[0] == 0 || b[0] == 127 || b[0] >= 224) return true;
  } else if (address.family == 6) {
    const std::uint8_t* b = address.bytes.data();
    static const std::uint8_t any[16] = {};
    static const std::uint8_t one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (std::memcmp(b, any, 16) == 0 || std::memcmp(b, one, 16) == 0 || b[0] == 0xff) {
      return true;
    }
    // An IPv4-mapped address names an IPv4 host: judge that one.
    static const std::uint8_t mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::memcmp(b, mapped, 12) == 0) {
      Address v4;
      v4.family = 4;
      std::memcpy(v4.bytes.data(), b + 12, 4);
      return local_or_special(v4);
    }
  } else {
    return true;
  }
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return true;
  bool local = false;
  for (ifaddrs* it = list; it && !local; it = it->ifa_next) {
    if (!it->ifa_addr) continue;
    if (address.family == 4 && it->ifa_addr->sa_family == AF_INET) {
      local = std::memcmp(&reinterpret_cast<sockaddr_in*>(it->ifa_addr)->sin_addr,
                          address.bytes.data(), 4) == 0;
      // The broadcast address of a local network is no server either.
      if (!local && it->ifa_broadaddr && (it->ifa_flags & 0x2 /* IFF_BROADCAST */)) {
        local = std::memcmp(&reinterpret_cast<sockaddr_in*>(it->ifa_broadaddr)->sin_addr,
                            address.bytes.data(), 4) == 0;
      }
    } else if (address.family == 6 && it->ifa_addr->sa_family == AF_INET6) {
      local = std::memcmp(&reinterpret_cast<sockaddr_in6*>(it->ifa_addr)->sin6_addr,
                          address.bytes.data(), 16) == 0;
    }
  }
  ::freeifaddrs(list);
  return local;
}

int reply_socket(const Endpoint& bind, const Endpoint& peer, std::uint32_t mark, int& error) {
  if (local_or_special(bind.address) || bind.port == 0) {
    error = EADDRNOTAVAIL;
    return -1;
  }
  const std::uint8_t family = bind.address.family;
  const int fd = ::socket(family == 4 ? AF_INET : AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || !set_transparent(fd, family)) return fail(fd, error);
  const int on = 1;
  // Several selected sockets may talk to one server: each answer socket of it shares the port.
  if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
      ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark)) != 0) {
    return fail(fd, error);
  }
  if (family == 6) ::setsockopt(fd, SOL_IPV6, IPV6_V6ONLY, &on, sizeof(on));
  sockaddr_storage storage;
  const socklen_t length = to_sockaddr(bind, storage);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) return fail(fd, error);
  // Not connected to the peer: TPROXY would take the flow's own datagrams to the server for a
  // socket connected to exactly their pair. The table lets its answers reach selected sockets of
  // this machine only, and the socket is disarmed once its peer's socket is gone.
  (void)peer;
  return fd;
}

void retire_transparent_socket(int fd) {
  const int off = 0;
  int domain = 0;
  socklen_t length = sizeof(domain);
  ::getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &length);
  if (domain == AF_INET6) ::setsockopt(fd, SOL_IPV6, IPV6_TRANSPARENT, &off, sizeof(off));
  ::setsockopt(fd, SOL_IP, IP_TRANSPARENT, &off, sizeof(off));
  int type = 0;
  length = sizeof(type);
  ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length);
  if (type == SOCK_DGRAM) {
    sockaddr none{};
    none.sa_family = AF_UNSPEC;
    ::connect(fd, &none, sizeof(none));
  }
}

}  // namespace velquor_helper
