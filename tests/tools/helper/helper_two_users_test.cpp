// velquor-helper beside a second user of the same network namespace: the packet watch relays
// none of the second user's packets, whether that user took a port after the first user's socket
// closed or shares it with the first through SO_REUSEADDR, and it relays headers alone; and no
// command acts in the name of the second user's socket, beside which the first user's v6-only
// socket or a socket of the first that shares the port may lie. The real helper serves the first
// user in a network namespace of its own, with a peer across a veth wire. Needs root (CI runs as
// root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/tools/helper/helper_test_client.h"

// Named, as the test files of one program are compiled together.
namespace two_users_test {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;

constexpr char kLocal4[] = "10.9.0.1";
constexpr char kLocal6[] = "fd00:9::1";
constexpr char kPeer4[] = "10.9.0.2";
constexpr char kPeer6[] = "fd00:9::2";
constexpr int kPeerPort = 7002;

struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
  sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
};

SocketAddress socket_address(const std::string& text, int port) {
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

Endpoint endpoint(const std::string& text, int port) {
  Endpoint end;
  end.address = make_address(text);
  end.port = static_cast<std::uint16_t>(port);
  return end;
}

struct Options {
  bool reuse = false;
  bool v6only = false;
};

// A UDP socket bound to `address` and `port`, made on a thread in `where` (as `user` unless 0:
// the socket is then that user's, as the kernel's socket diagnostics name it); -1 on failure.
int udp_socket(const testns::Namespace& where, unsigned user, const std::string& address, int port,
               Options options = {}) {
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

void send_to(int fd, const std::string& address, int port, std::size_t size) {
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
std::optional<Datagram> receive(int fd, int limit_ms = 3000) {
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
int waiting(int fd) {
  int count = 0;
  while (receive(fd, 0)) ++count;
  return count;
}

// One relayed UDP packet as the watch saw it: its direction, family, local port and payload size,
// and whether the record carried any byte past the packet's UDP header.
struct Seen {
  bool outbound = false;
  int family = 0;
  int local_port = 0;
  int payload = 0;
  bool carried_payload = false;
};

std::optional<Seen> seen_of(const IpPacketRecord& record) {
  const std::uint8_t* ip = record.bytes;
  const std::size_t header = record.family == 4 ? static_cast<std::size_t>(ip[0] & 0x0f) * 4 : 40;
  const int protocol = record.family == 4 ? ip[9] : ip[6];
  if (protocol != IPPROTO_UDP || record.captured < header + 8) return std::nullopt;
  const std::uint8_t* udp = ip + header;
  Seen seen;
  seen.outbound = record.outbound != 0;
  seen.family = record.family;
  const std::size_t at = seen.outbound ? 0 : 2;
  seen.local_port = udp[at] << 8 | udp[at + 1];
  seen.payload = (udp[4] << 8 | udp[5]) - 8;
  seen.carried_payload = record.captured > header + 8;
  return seen;
}

class HelperTwoUsersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(peer) << error;
    ASSERT_TRUE(testns::add_veth_pair(*ns, "vqu0", *peer, "vqu1", error) &&
                ns->add_address("vqu0", std::string(kLocal4) + "/24", error) &&
                ns->add_address("vqu0", std::string(kLocal6) + "/64", error) &&
                peer->add_address("vqu1", std::string(kPeer4) + "/24", error) &&
                peer->add_address("vqu1", std::string(kPeer6) + "/64", error))
        << error;
    remote4 = udp_socket(*peer, 0, kPeer4, kPeerPort);
    remote6 = udp_socket(*peer, 0, kPeer6, kPeerPort);
    ASSERT_GE(remote4, 0);
    ASSERT_GE(remote6, 0);
    first = 63000 + static_cast<unsigned>(::getpid() % 1000);
    second = first + 1000;
    helper = velquor_test::HelperProcess::start(*ns, error, {}, first);
    ASSERT_TRUE(helper) << error;
  }

  void TearDown() override {
    if (waiter > 0) velquor_test::end_waiting_process(waiter);
    helper.reset();
    for (int fd : {remote4, remote6}) {
      if (fd >= 0) ::close(fd);
    }
  }

  // The served user's program: its connection, made as that user in the helper's namespace.
  Client program() {
    std::optional<Client> client;
    EXPECT_TRUE(ns->run_as(first, [&] { client.emplace(helper->socket_path()); }));
    if (!client) client.emplace("");
    return std::move(*client);
  }

  // What the relay `fd` carries up to the served user's inbound packet of `family`, `port` and
  // `payload` (for at most ten seconds): the relay keeps the log's order, so all before it is
  // there too.
  std::vector<Seen> relayed_until(int fd, int family, int port, int payload) {
    std::vector<Seen> all;
    std::vector<std::uint8_t> buffer(1 << 16);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fd, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n <= 0) break;
      const auto batch = decode_ip_packets({buffer.data(), static_cast<std::size_t>(n)});
      EXPECT_TRUE(batch) << "a batch the program cannot read";
      if (!batch) continue;
      bool last = false;
      for (const IpPacketRecord& record : batch->records) {
        const auto seen = seen_of(record);
        if (!seen) continue;
        all.push_back(*seen);
        last = last || (!seen->outbound && seen->family == family && seen->local_port == port &&
                        seen->payload == payload);
      }
      if (last) return all;
    }
    ADD_FAILURE() << "the served user's datagram to port " << port << " was not relayed";
    return all;
  }

  // The connections the packet watch's table marks, of one family, as the rule language lists
  // them.
  std::string marks(int family) {
    std::string listing, error;
    ns->run([&] {
      NftRuleset nft;
      nft.query("list set inet velquor_watch_" + std::to_string(first) + " connections" +
                    std::to_string(family),
                listing, error);
    });
    return listing;
  }
  // Whether the table marks no connection of local `port` within a few seconds (the watch looks
  // for closed sockets about once a second).
  bool unmarked_soon(int family, int port) {
    const std::string needle = " . " + std::to_string(port) + " . ";
    for (int i = 0; i < 50; ++i) {
      if (marks(family).find(needle) == std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  int remote4 = -1;
  int remote6 = -1;
  unsigned first = 0;
  unsigned second = 0;
  pid_t waiter = 0;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};

TEST_F(HelperTwoUsersTest, TheRelayCarriesNoPacketOfTheSecondUsersSockets) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  WatchBody on;
  on.on = 1;
  const Answer started = client.call(Command::watch_packets, on);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  ASSERT_EQ(started.fds.size(), 1u);
  const int relay = started.fds.front();

  const struct Case {
    const char* name;
    int family;
    bool shared;
  } cases[] = {
      {"a port taken after the first user's socket closed", 4, false},
      {"the same over IPv6", 6, false},
      {"a port both users' sockets share through SO_REUSEADDR", 4, true},
  };
  int port = 41100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port += 10;
    const bool v4 = c.family == 4;
    const std::string local = v4 ? kLocal4 : kLocal6;
    const std::string any = v4 ? "0.0.0.0" : "::";
    const std::string remote_address = v4 ? kPeer4 : kPeer6;
    const int remote = v4 ? remote4 : remote6;

    // The first user's flow with the peer: a datagram each way, which the relay carries (it asks
    // whose socket a packet reaches when it reads the packet, so the socket stays till then).
    int mine = udp_socket(*ns, first, any, port, {c.shared, true});
    ASSERT_GE(mine, 0);
    send_to(mine, remote_address, kPeerPort, 100);
    ASSERT_TRUE(receive(remote));
    send_to(remote, local, port, 100);
    ASSERT_TRUE(receive(mine));
    for (const Seen& each : relayed_until(relay, c.family, port, 100)) {
      EXPECT_FALSE(each.carried_payload) << "a record of port " << each.local_port;
    }
    if (!c.shared) {
      // The mark of the flow goes with the socket.
      EXPECT_NE(marks(c.family).find(" . " + std::to_string(port) + " . "), std::string::npos)
          << marks(c.family);
      ::close(mine);
      mine = -1;
      EXPECT_TRUE(unmarked_soon(c.family, port)) << marks(c.family);
    }
    // The second user's socket on the same port, bound more narrowly where it shares the port,
    // so that the kernel hands it the peer's datagrams; the first user keeps sending.
    const int theirs = udp_socket(*ns, second, c.shared ? local : any, port, {c.shared, true});
    ASSERT_GE(theirs, 0);
    if (c.shared) {
      send_to(mine, remote_address, kPeerPort, 100);
      ASSERT_TRUE(receive(remote));
    }
    for (int i = 0; i < 5; ++i) send_to(remote, local, port, 300);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(receive(theirs)) << "datagram " << i;
    if (mine >= 0) EXPECT_EQ(waiting(mine), 0);

    // The first user's flow on a port of its own ends what the relay is read for.
    const int last = udp_socket(*ns, first, any, port + 1, {false, true});
    send_to(last, remote_address, kPeerPort, 50);
    ASSERT_TRUE(receive(remote));
    send_to(remote, local, port + 1, 50);
    ASSERT_TRUE(receive(last));
    for (const Seen& each : relayed_until(relay, c.family, port + 1, 50)) {
      EXPECT_FALSE(each.carried_payload) << "a record of port " << each.local_port;
      EXPECT_FALSE(!each.outbound && each.payload == 300)
          << "the second user's datagram to port " << each.local_port << " was relayed";
    }
    for (int fd : {mine, theirs, last}) {
      if (fd >= 0) ::close(fd);
    }
  }
  ::close(relay);
}

TEST_F(HelperTwoUsersTest, NoCommandActsInTheNameOfTheSecondUsersSocket) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  Answer started = client.call(Command::routing_start);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  for (int fd : started.fds) ::close(fd);

  // The first user's sockets, steered with the process that holds them: a v6-only one on port
  // 41201, one on 41202 that lets others reuse its address, and one of its own for the answers
  // that go through.
  const int v6only = udp_socket(*ns, first, "::", 41201, {false, true});
  const int shared = udp_socket(*ns, first, "0.0.0.0", 41202, {true, false});
  const int own = udp_socket(*ns, first, "0.0.0.0", 41203);
  ASSERT_GE(v6only, 0);
  ASSERT_GE(shared, 0);
  ASSERT_GE(own, 0);
  ns->run([&] { waiter = velquor_test::waiting_process_of(first); });
  ProcessBody process;
  process.pid = static_cast<std::uint32_t>(waiter);
  ASSERT_EQ(client.call(Command::move_process, process).status, Status::ok);
  // The second user's beside them: IPv4 on the v6-only socket's port, and on the shared port
  // bound to the address itself.
  const int beside = udp_socket(*ns, second, "0.0.0.0", 41201);
  const int narrower = udp_socket(*ns, second, kLocal4, 41202, {true, false});
  ASSERT_GE(beside, 0);
  ASSERT_GE(narrower, 0);

  const auto send_as = [&](const Endpoint& from, const Endpoint& to) {
    const auto datagram = encode_send_as(from, to, std::vector<std::uint8_t>(20, 0x33));
    return client.call(Command::send_as, std::span<const std::uint8_t>(datagram)).status;
  };
  // The first user's own: the v6-only socket over IPv6, and its own IPv4 socket.
  EXPECT_EQ(send_as(endpoint(kLocal6, 41201), endpoint(kPeer6, kPeerPort)), Status::ok);
  const auto v6 = receive(remote6);
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->port, 41201);

  const struct Case {
    const char* name;
    Endpoint from;
    Endpoint to;
  } sends[] = {
      {"from the second user's socket beside the v6-only one", endpoint(kLocal4, 41201),
       endpoint(kPeer4, kPeerPort)},
      {"from the second user's socket on the shared port", endpoint(kLocal4, 41202),
       endpoint(kPeer4, kPeerPort)},
      {"a local resolver's answer to the second user's socket beside the v6-only one",
       endpoint("127.0.0.53", 53), endpoint(kLocal4, 41201)},
      {"a local resolver's answer to the second user's socket on the shared port",
       endpoint("127.0.0.53", 53), endpoint(kLocal4, 41202)},
  };
  for (const Case& c : sends) EXPECT_EQ(send_as(c.from, c.to), Status::not_ours) << c.name;
  // What the first user may send still goes, and it is the first the peer gets.
  EXPECT_EQ(send_as(endpoint(kLocal4, 41203), endpoint(kPeer4, kPeerPort)), Status::ok);
  const auto v4 = receive(remote4);
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->port, 41203);
  EXPECT_EQ(waiting(beside), 0);
  EXPECT_EQ(waiting(narrower), 0);

  // No answer socket for a flow of the second user's sockets.
  for (const int port : {41201, 41202}) {
    ReplySocketBody reply;
    reply.bind = endpoint("192.0.2.7", 53);
    reply.peer = endpoint(kLocal4, port);
    const Answer answer = client.call(Command::reply_socket, reply);
    EXPECT_EQ(answer.status, Status::not_ours) << port;
    for (int fd : answer.fds) ::close(fd);
  }
  for (int fd : {v6only, shared, own, beside, narrower}) ::close(fd);
}

}  // namespace two_users_test
