#pragma once

// The frame of tests that put two users' sockets side by side: the real helper serving one user
// in a network namespace of its own, a peer across a veth wire, and UDP sockets made as either
// user (the socket is then that user's, as the kernel's socket diagnostics name it), with
// SO_REUSEADDR or IPV6_V6ONLY, and the datagrams they send and receive.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"
#include "tests/tools/helper/helper_test_client.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace helper_test {

// The helper's namespace's addresses on the wire, the peer's, and the port of the peer's sockets.
inline constexpr char kLocal4[] = "10.9.0.1";
inline constexpr char kLocal6[] = "fd00:9::1";
inline constexpr char kPeer4[] = "10.9.0.2";
inline constexpr char kPeer6[] = "fd00:9::2";
inline constexpr int kPeerPort = 7002;

struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
  sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
};

inline SocketAddress socket_address(const std::string& text, int port) {
  SocketAddress address;
  if (text.find(':') == std::string::npos) {
    auto& in = reinterpret_cast<sockaddr_in&>(address.storage);
    in.sin_family = AF_INET;
    in.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, text.c_str(), &in.sin_addr);
    address.length = sizeof(in);
  } else {
    auto& in6 = reinterpret_cast<sockaddr_in6&>(address.storage);
    in6.sin6_family = AF_INET6;
    in6.sin6_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET6, text.c_str(), &in6.sin6_addr);
    address.length = sizeof(in6);
  }
  return address;
}

inline velquor_helper::Endpoint endpoint(const std::string& text, int port) {
  velquor_helper::Endpoint end;
  end.address = velquor_helper::make_address(text);
  end.port = static_cast<std::uint16_t>(port);
  return end;
}

struct UdpOptions {
  bool reuse = false;
  bool v6only = false;
};

// A UDP socket bound to `address` and `port`, made on a thread in `where` (as `user` unless 0:
// the socket is then that user's, as the kernel's socket diagnostics name it); -1 on failure.
inline int udp_socket(const testns::Namespace& where, unsigned user, const std::string& address,
                      int port, UdpOptions options = {}) {
  int fd = -1;
  const auto make = [&] {
    SocketAddress bound = socket_address(address, port);
    fd = ::socket(bound.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    if (options.reuse) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    const int v6only = options.v6only ? 1 : 0;
    if (bound.storage.ss_family == AF_INET6) {
      ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &v6only, sizeof(v6only));
    }
    if (::bind(fd, bound.get(), bound.length) != 0) {
      ::close(fd);
      fd = -1;
    }
  };
  if (user == 0) {
    where.run(make);
  } else {
    where.run_as(user, make);
  }
  return fd;
}

inline void send_to(int fd, const std::string& address, int port, std::size_t size) {
  SocketAddress to = socket_address(address, port);
  const std::vector<std::uint8_t> bytes(size, 0x5a);
  EXPECT_EQ(::sendto(fd, bytes.data(), bytes.size(), 0, to.get(), to.length),
            static_cast<ssize_t>(size));
}

// The next datagram `fd` receives within `limit_ms`: its size and the port it came from.
struct Datagram {
  std::size_t size = 0;
  int port = 0;
};
inline std::optional<Datagram> receive(int fd, int limit_ms = 3000) {
  pollfd ready{fd, POLLIN, 0};
  if (::poll(&ready, 1, limit_ms) <= 0) return std::nullopt;
  std::vector<std::uint8_t> buffer(2048);
  sockaddr_storage from{};
  socklen_t length = sizeof(from);
  const ssize_t n =
      ::recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
  if (n < 0) return std::nullopt;
  Datagram datagram;
  datagram.size = static_cast<std::size_t>(n);
  datagram.port =
      ntohs(from.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(from).sin_port
                                      : reinterpret_cast<sockaddr_in6&>(from).sin6_port);
  return datagram;
}

// The datagrams waiting at `fd` now.
inline int waiting(int fd) {
  int count = 0;
  while (receive(fd, 0)) ++count;
  return count;
}

// The served user's helper in its namespace `ns`, the peer's namespace `peer` with a UDP socket
// of each family at kPeerPort, the served user `uid` and a second user `second`.
class TwoUsersNamespace : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(peer) << error;
    ASSERT_TRUE(testns::add_veth_pair(*ns, "vqw0", *peer, "vqw1", error) &&
                ns->add_address("vqw0", std::string(kLocal4) + "/24", error) &&
                ns->add_address("vqw0", std::string(kLocal6) + "/64", error) &&
                peer->add_address("vqw1", std::string(kPeer4) + "/24", error) &&
                peer->add_address("vqw1", std::string(kPeer6) + "/64", error))
        << error;
    remote4 = udp_socket(*peer, 0, kPeer4, kPeerPort);
    remote6 = udp_socket(*peer, 0, kPeer6, kPeerPort);
    ASSERT_GE(remote4, 0);
    ASSERT_GE(remote6, 0);
    uid = 62000 + static_cast<unsigned>(::getpid() % 1000);
    second = uid + 1000;
    helper = velquor_test::HelperProcess::start(*ns, error, {}, uid);
    ASSERT_TRUE(helper) << error;
  }

  void TearDown() override {
    helper.reset();
    for (int fd : {remote4, remote6}) {
      if (fd >= 0) ::close(fd);
    }
  }

  // The served user's program: its connection, made as that user in the helper's namespace.
  Client program() {
    std::optional<Client> client;
    EXPECT_TRUE(ns->run_as(uid, [&] { client.emplace(helper->socket_path()); }));
    if (!client) client.emplace("");
    return std::move(*client);
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  int remote4 = -1;
  int remote6 = -1;
  unsigned uid = 0;
  unsigned second = 0;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};

}  // namespace helper_test
