// velquor-helper's packet watch as a user's program meets it, in a network namespace of its own
// with a peer across a veth wire: the relay carries the served user's own packets, both ways,
// their headers alone, and nobody else's, also where a second user took the port after the
// served user's socket closed or shares it through SO_REUSEADDR; a connection's mark goes with
// the socket; switching the watch off takes its table and its packet log away. Needs root (CI
// runs as root); elsewhere it skips and says why.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/support/helper_process.h"
#include "tests/support/netns_gtest.h"
#include "tests/tools/helper/helper_test_client.h"
#include "tests/tools/helper/two_users_fixture.h"

namespace {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;

using helper_test::kLocal4;
using helper_test::kLocal6;
using helper_test::kPeer4;
using helper_test::kPeer6;
using helper_test::kPeerPort;

// One relayed packet as the watch saw it: its direction, protocol, family, local port and payload
// size, and whether the record carried any byte past the packet's transport header.
struct Seen {
  bool outbound = false;
  int protocol = 0;
  int family = 4;
  int local_port = 0;
  int payload = 0;
  bool carried_payload = false;
  bool operator<(const Seen& other) const {
    return std::tie(outbound, protocol, family, local_port, payload, carried_payload) <
           std::tie(other.outbound, other.protocol, other.family, other.local_port, other.payload,
                    other.carried_payload);
  }
};

std::optional<Seen> seen_of(const IpPacketRecord& record) {
  const std::uint8_t* ip = record.bytes;
  const bool v4 = record.family == 4;
  const std::size_t header = v4 ? static_cast<std::size_t>(ip[0] & 0x0f) * 4 : 40;
  if (record.captured < header + 8) return std::nullopt;
  const std::uint8_t* transport = ip + header;
  Seen seen;
  seen.outbound = record.outbound != 0;
  seen.protocol = v4 ? ip[9] : ip[6];
  seen.family = record.family;
  const std::size_t at = seen.outbound ? 0 : 2;
  seen.local_port = transport[at] << 8 | transport[at + 1];
  const std::size_t total =
      v4 ? static_cast<std::size_t>(ip[2] << 8 | ip[3]) : 40 + (ip[4] << 8 | ip[5]);
  std::size_t headers = header + 8;
  if (seen.protocol == 6 && record.captured >= header + 20) {
    headers = header + (transport[12] >> 4) * 4;
  } else if (seen.protocol != 17) {
    return std::nullopt;
  }
  seen.payload = static_cast<int>(total - headers);
  seen.carried_payload = record.captured > headers;
  return seen;
}

class HelperPacketWatchTest : public helper_test::TwoUsersNamespace {
 protected:
  void SetUp() override {
    for (const char* tool : {"/usr/bin/setpriv", "/usr/bin/socat"}) {
      if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    TwoUsersNamespace::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Echoes each datagram back to whoever sent it.
    std::string error;
    echo = peer->spawn({"/usr/bin/socat", "UDP4-RECVFROM:7001,fork,reuseaddr", "PIPE"}, error);
    ASSERT_TRUE(echo) << error;
  }

  // The watch asked for by `client`, the served user's program: the relay's descriptor, or -1.
  int start_watch(Client& client) {
    WatchBody on;
    on.on = 1;
    Answer started = client.call(Command::watch_packets, on);
    EXPECT_EQ(started.status, Status::ok) << started.detail;
    EXPECT_EQ(started.fds.size(), 1u);
    return started.status == Status::ok && started.fds.size() == 1 ? started.fds.front() : -1;
  }

  // A datagram of `line` to the peer from `port`, as `user` (0: root); what came back.
  std::string send_as(unsigned user, int port, const std::string& line) {
    std::vector<std::string> argv = {
        "/usr/bin/socat", "-t", "2", "-",
        "UDP4:" + std::string(kPeer4) + ":7001,sourceport=" + std::to_string(port)};
    if (user != 0) {
      const std::string id = std::to_string(user);
      argv.insert(argv.begin(),
                  {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
    }
    std::string error;
    auto child = ns->spawn(argv, error);
    EXPECT_TRUE(child) << error;
    if (!child) return {};
    child->send_line(line);
    const std::string answer = child->read_line(5000).value_or("no answer");
    // The watch asks whose socket an inbound packet reaches when it reads the packet: the sender
    // stays till the test ends.
    senders.push_back(std::move(child));
    return answer;
  }

  std::string tables() { return helper_test::tables_in(*ns); }
  std::string log_groups() { return testns::packet_log_groups(*ns); }

  // What the relay `fd` carries within `limit`, until `enough` holds.
  std::set<Seen> relayed(int fd, std::chrono::milliseconds limit,
                         const std::function<bool(const std::set<Seen>&)>& enough) {
    std::set<Seen> all;
    std::vector<std::uint8_t> buffer(1 << 16);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!enough(all) && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fd, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n <= 0) break;
      const auto batch = decode_ip_packets({buffer.data(), static_cast<std::size_t>(n)});
      EXPECT_TRUE(batch) << "a batch the program cannot read";
      if (!batch) continue;
      for (const IpPacketRecord& record : batch->records) {
        if (const auto seen = seen_of(record)) all.insert(*seen);
      }
    }
    return all;
  }

  // The connections the watch's table marks, of one family, as the rule language lists them.
  std::string marks(int family) {
    std::string listing, error;
    ns->run([&] {
      NftRuleset nft;
      nft.query(
          "list set inet " + packet_watch_table(uid) + " connections" + std::to_string(family),
          listing, error);
    });
    return listing;
  }
  static std::string port_mark(int port) { return " . " + std::to_string(port) + " . "; }
  // Whether the table marks no connection of local `port` within a few seconds (the watch looks
  // for closed sockets about once a second).
  bool unmarked_soon(int family, int port) {
    for (int i = 0; i < 50; ++i) {
      if (marks(family).find(port_mark(port)) == std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // What the relay `fd` carries up to the served user's packet `last` (for at most ten seconds):
  // the relay keeps the log's order, so all before it is there too.
  std::set<Seen> relayed_until(int fd, const Seen& last) {
    const std::set<Seen> seen = relayed(fd, std::chrono::seconds(10),
                                        [&](const std::set<Seen>& s) { return s.count(last) > 0; });
    EXPECT_EQ(seen.count(last), 1u) << "the served user's packet of port " << last.local_port;
    return seen;
  }

  std::unique_ptr<testns::Child> echo;
  std::vector<std::unique_ptr<testns::Child>> senders;
};

TEST_F(HelperPacketWatchTest, TheRelayCarriesTheServedUsersOwnPacketsAloneUntilSwitchedOff) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  const int relay = start_watch(client);
  ASSERT_GE(relay, 0);
  EXPECT_NE(tables().find("table inet velquor_watch_" + std::to_string(uid)), std::string::npos);
  EXPECT_FALSE(log_groups().empty());

  // Another user's and root's first, each from a port of its own, then the served user's.
  EXPECT_EQ(send_as(uid + 1, 41002, "theirs"), "theirs");
  EXPECT_EQ(send_as(0, 41003, "root's"), "root's");
  EXPECT_EQ(send_as(uid, 41001, "watched-udp"), "watched-udp");
  const Seen out{true, 17, 4, 41001, 12};
  const Seen in{false, 17, 4, 41001, 12};
  const std::set<Seen> seen = relayed(relay, std::chrono::seconds(5), [&](const std::set<Seen>& s) {
    return s.count(out) && s.count(in);
  });
  EXPECT_EQ(seen.count(out), 1u);
  EXPECT_EQ(seen.count(in), 1u);
  for (const Seen& each : seen) {
    EXPECT_EQ(each.local_port, 41001) << "a packet of port " << each.local_port << " was relayed";
  }

  // Off: the table and the packet log go, and the relay ends.
  WatchBody off;
  EXPECT_EQ(client.call(Command::watch_packets, off).status, Status::ok);
  EXPECT_EQ(tables().find("velquor_watch_"), std::string::npos) << tables();
  EXPECT_EQ(log_groups(), "");
  std::uint8_t byte = 0;
  EXPECT_EQ(::recv(relay, &byte, 1, 0), 0);
  ::close(relay);
}

TEST_F(HelperPacketWatchTest, TheRelayCarriesNoPacketOfASecondUsersSocketOnTheSamePort) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  const int relay = start_watch(client);
  ASSERT_GE(relay, 0);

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
    int mine = helper_test::udp_socket(*ns, uid, any, port, {c.shared, true});
    ASSERT_GE(mine, 0);
    helper_test::send_to(mine, remote_address, kPeerPort, 100);
    ASSERT_TRUE(helper_test::receive(remote));
    helper_test::send_to(remote, local, port, 100);
    ASSERT_TRUE(helper_test::receive(mine));
    for (const Seen& each : relayed_until(relay, {false, 17, c.family, port, 100, false})) {
      EXPECT_FALSE(each.carried_payload) << "a record of port " << each.local_port;
    }
    if (!c.shared) {
      // The mark of the flow goes with the socket.
      EXPECT_NE(marks(c.family).find(port_mark(port)), std::string::npos) << marks(c.family);
      ::close(mine);
      mine = -1;
      EXPECT_TRUE(unmarked_soon(c.family, port)) << marks(c.family);
    }
    // The second user's socket on the same port, bound more narrowly where it shares the port,
    // so that the kernel hands it the peer's datagrams; the first user keeps sending.
    const int theirs =
        helper_test::udp_socket(*ns, second, c.shared ? local : any, port, {c.shared, true});
    ASSERT_GE(theirs, 0);
    if (c.shared) {
      helper_test::send_to(mine, remote_address, kPeerPort, 100);
      ASSERT_TRUE(helper_test::receive(remote));
    }
    for (int i = 0; i < 5; ++i) helper_test::send_to(remote, local, port, 300);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(helper_test::receive(theirs)) << "datagram " << i;
    if (mine >= 0) EXPECT_EQ(helper_test::waiting(mine), 0);

    // The first user's flow on a port of its own ends what the relay is read for.
    const int last = helper_test::udp_socket(*ns, uid, any, port + 1, {false, true});
    helper_test::send_to(last, remote_address, kPeerPort, 50);
    ASSERT_TRUE(helper_test::receive(remote));
    helper_test::send_to(remote, local, port + 1, 50);
    ASSERT_TRUE(helper_test::receive(last));
    for (const Seen& each : relayed_until(relay, {false, 17, c.family, port + 1, 50, false})) {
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

TEST_F(HelperPacketWatchTest, ASecondUsersSocketThatClosedBeforeTheWatchReadItsPacketGetsNoRelay) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  const int relay = start_watch(client);
  ASSERT_GE(relay, 0);

  // The second user's socket takes the port the served user's flow had (or shares it through
  // SO_REUSEADDR, bound more narrowly, while the served user's stays), receives one datagram and
  // closes, and the served user's takes the port back, all before the kernel hands the log's
  // bundle on: the record is read when the port is the served user's again.
  const struct Case {
    const char* name;
    bool connected;
    bool shared;
  } cases[] = {
      {"an unconnected socket, which the kernel finds after the log", false, false},
      {"a socket connected to the peer, which the kernel finds before", true, false},
      {"a connected socket beside the served user's, which stays", true, true},
  };
  int port = 41200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port += 10;
    int mine = helper_test::udp_socket(*ns, uid, "0.0.0.0", port, {c.shared, false});
    ASSERT_GE(mine, 0);
    helper_test::send_to(mine, kPeer4, kPeerPort, 100);
    ASSERT_TRUE(helper_test::receive(remote4));
    helper_test::send_to(remote4, kLocal4, port, 100);
    ASSERT_TRUE(helper_test::receive(mine));
    relayed_until(relay, {false, 17, 4, port, 100, false});
    if (!c.shared) {
      ::close(mine);
      mine = -1;
    }

    const int theirs = helper_test::udp_socket(*ns, second, c.shared ? kLocal4 : "0.0.0.0", port,
                                               {c.shared, false});
    ASSERT_GE(theirs, 0);
    if (c.connected) {
      helper_test::SocketAddress peer_end = helper_test::socket_address(kPeer4, kPeerPort);
      ASSERT_EQ(::connect(theirs, peer_end.get(), peer_end.length), 0);
    }
    helper_test::send_to(remote4, kLocal4, port, 300);
    ASSERT_TRUE(helper_test::receive(theirs));
    ::close(theirs);
    const int again = mine >= 0 ? mine : helper_test::udp_socket(*ns, uid, "0.0.0.0", port);
    ASSERT_GE(again, 0);

    // The served user's flow on a port of its own ends what the relay is read for.
    const int last = helper_test::udp_socket(*ns, uid, "0.0.0.0", port + 1);
    ASSERT_GE(last, 0);
    helper_test::send_to(last, kPeer4, kPeerPort, 50);
    ASSERT_TRUE(helper_test::receive(remote4));
    helper_test::send_to(remote4, kLocal4, port + 1, 50);
    ASSERT_TRUE(helper_test::receive(last));
    for (const Seen& each : relayed_until(relay, {false, 17, 4, port + 1, 50, false})) {
      EXPECT_FALSE(!each.outbound && each.payload == 300)
          << "the second user's datagram to port " << each.local_port << " was relayed";
    }
    ::close(again);
    ::close(last);
  }
  ::close(relay);
}

TEST_F(HelperPacketWatchTest, TheServedUsersTcpConnectionIsRelayedBothWays) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  const int relay = start_watch(client);
  ASSERT_GE(relay, 0);
  // The peer's kernel answers the handshake and acknowledges what comes; nobody reads there.
  uint16_t listening = 0;
  const int listener = testns::listen_tcp(*peer, kPeer4, listening);
  ASSERT_GE(listener, 0);
  int connection = -1;
  int port = 0;
  ns->run_as(uid, [&] {
    helper_test::SocketAddress to = helper_test::socket_address(kPeer4, listening);
    connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(connection, to.get(), to.length) != 0) return;
    helper_test::SocketAddress mine;
    mine.length = sizeof(mine.storage);
    ::getsockname(connection, mine.get(), &mine.length);
    port = ntohs(reinterpret_cast<sockaddr_in&>(mine.storage).sin_port);
  });
  ASSERT_NE(port, 0);
  const std::string bytes(64, 'x');
  ASSERT_EQ(::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), 64);
  // The kernel knows the connection's socket before the log, in both directions.
  const std::set<Seen> seen = relayed(relay, std::chrono::seconds(5), [&](const std::set<Seen>& s) {
    bool in = false;
    bool out = false;
    for (const Seen& each : s) {
      if (each.protocol != 6 || each.local_port != port) continue;
      (each.outbound ? out : in) = true;
    }
    return in && out;
  });
  int inbound = 0;
  for (const Seen& each : seen) {
    EXPECT_EQ(each.local_port, port);
    EXPECT_FALSE(each.carried_payload);
    if (!each.outbound) ++inbound;
  }
  EXPECT_GT(inbound, 0) << "no packet of the peer's was relayed";
  ::close(connection);
  ::close(listener);
  ::close(relay);
}

}  // namespace
