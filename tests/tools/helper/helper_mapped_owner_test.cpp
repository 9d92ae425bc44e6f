// velquor-helper's owner check where a flow's IPv4 ends are named in their IPv4-mapped IPv6 form,
// or an IPv4 flow is held by a dual-stack IPv6 socket: the real helper serving one user in a
// network namespace of its own, a second user's sockets beside the served user's, and the traffic
// shaper's classification of flows as the program asks for it. Both forms name the same packets,
// so the sockets of both families are the kernel's answer. Needs root (CI runs as root); elsewhere
// it skips and says why.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/tools/helper/two_users_fixture.h"

namespace mapped_owner_test {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;
using helper_test::endpoint;
using helper_test::udp_socket;

using helper_test::kLocal4;
using helper_test::kPeer4;

// The IPv4-mapped IPv6 form of the helper's namespace's address and of the peer's.
constexpr char kMappedLocal[] = "::ffff:10.9.0.1";
constexpr char kMappedPeer[] = "::ffff:10.9.0.2";

// A TCP connection to `address` and `port` made as `user` in `ns` from a socket of `family`
// (AF_INET6 for a dual-stack socket reaching an IPv4 peer); the descriptor and its local port.
int tcp_connection(const testns::Namespace& ns, unsigned user, int family,
                   const std::string& address, int port, int& local_port) {
  int fd = -1;
  ns.run_as(user, [&] {
    helper_test::SocketAddress to = helper_test::socket_address(address, port);
    fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (family == AF_INET6) {
      const int off = 0;
      ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
    }
    if (::connect(fd, to.get(), to.length) != 0) {
      ::close(fd);
      fd = -1;
      return;
    }
    helper_test::SocketAddress mine;
    mine.length = sizeof(mine.storage);
    ::getsockname(fd, mine.get(), &mine.length);
    local_port = ntohs(mine.storage.ss_family == AF_INET
                           ? reinterpret_cast<sockaddr_in&>(mine.storage).sin_port
                           : reinterpret_cast<sockaddr_in6&>(mine.storage).sin6_port);
  });
  return fd;
}

class HelperMappedOwnerTest : public helper_test::TwoUsersNamespace {
 protected:
  void SetUp() override {
    TwoUsersNamespace::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string error;
    // The shaper takes the device of the default route as its uplink.
    ASSERT_TRUE(ns->add_default_route(kPeer4, error)) << error;
  }

  void TearDown() override {
    for (int fd : fds) ::close(fd);
    TwoUsersNamespace::TearDown();
  }

  int keep(int fd) {
    EXPECT_GE(fd, 0);
    if (fd >= 0) fds.push_back(fd);
    return fd;
  }

  std::vector<int> fds;
};

TEST_F(HelperMappedOwnerTest, AFlowIsClassifiedOnlyWhereEveryFamilysSocketOfItIsTheUsers) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  const Answer shaping = client.call(Command::shaping_start);
  ASSERT_EQ(shaping.status, Status::ok) << "the shaper did not start: " << shaping.detail;
  ClassBody slow;
  slow.minor = 7;
  slow.outbound = 1 << 20;
  ASSERT_EQ(client.call(Command::class_add, slow).status, Status::ok);

  // UDP: the served user's sockets and the second user's beside them, one port each case.
  // The served user's v6-only IPv6 socket takes no IPv4 packet, which the second user's IPv4
  // socket on the same port does.
  keep(udp_socket(*ns, uid, "::", 41301, {false, true}));
  keep(udp_socket(*ns, second, "0.0.0.0", 41301));
  // A dual-stack socket of the served user's sharing its port through SO_REUSEADDR with the
  // second user's IPv4 socket bound to the address itself, which the kernel hands the packets.
  keep(udp_socket(*ns, uid, "::", 41302, {true, false}));
  keep(udp_socket(*ns, second, kLocal4, 41302, {true, false}));
  // The served user's own IPv4 socket alone, and its own dual-stack socket alone.
  keep(udp_socket(*ns, uid, "0.0.0.0", 41303));
  keep(udp_socket(*ns, uid, "::", 41304, {false, false}));

  // TCP: the served user's dual-stack socket connected to the peer's IPv4 address, and the
  // second user's IPv4 connection.
  uint16_t listening = 0;
  const int listener = keep(testns::listen_tcp(*peer, kPeer4, listening));
  ASSERT_GE(listener, 0);
  int dual_port = 0;
  int theirs_port = 0;
  keep(tcp_connection(*ns, uid, AF_INET6, kMappedPeer, listening, dual_port));
  keep(tcp_connection(*ns, second, AF_INET, kPeer4, listening, theirs_port));
  ASSERT_NE(dual_port, 0);
  ASSERT_NE(theirs_port, 0);

  const struct Case {
    const char* name;
    int protocol;
    Endpoint local;
    Endpoint remote;
    Status expected;
  } cases[] = {
      {"the mapped form of the second user's IPv4 socket beside a v6-only one",
       17,
       endpoint(kMappedLocal, 41301),
       {},
       Status::not_ours},
      {"the same in IPv4 form", 17, endpoint(kLocal4, 41301), {}, Status::not_ours},
      {"the mapped form of a port shared with the second user's IPv4 socket",
       17,
       endpoint(kMappedLocal, 41302),
       {},
       Status::not_ours},
      {"the same in IPv4 form", 17, endpoint(kLocal4, 41302), {}, Status::not_ours},
      {"the served user's IPv4 socket named in mapped form",
       17,
       endpoint(kMappedLocal, 41303),
       {},
       Status::ok},
      {"the served user's dual-stack socket named in IPv4 form",
       17,
       endpoint(kLocal4, 41304),
       {},
       Status::ok},
      {"the served user's dual-stack connection named in IPv4 form", 6,
       endpoint(kLocal4, dual_port), endpoint(kPeer4, listening), Status::ok},
      {"the same in mapped form", 6, endpoint(kMappedLocal, dual_port),
       endpoint(kMappedPeer, listening), Status::ok},
      {"the second user's IPv4 connection named in mapped form", 6,
       endpoint(kMappedLocal, theirs_port), endpoint(kMappedPeer, listening), Status::not_ours},
      {"the same in IPv4 form", 6, endpoint(kLocal4, theirs_port), endpoint(kPeer4, listening),
       Status::not_ours},
  };
  for (const Case& c : cases) {
    ClassifyBody flow;
    flow.protocol = static_cast<std::uint8_t>(c.protocol);
    flow.minor = slow.minor;
    flow.local = c.local;
    flow.remote = c.remote;
    const Answer answer = client.call(Command::classify_flow, flow);
    EXPECT_EQ(answer.status, c.expected) << c.name << " (detail " << answer.detail << ")";
  }
  EXPECT_EQ(client.call(Command::shaping_stop).status, Status::ok);
}

}  // namespace mapped_owner_test
