// velquor-helper's packet watch as a user's program meets it, in a network namespace of its own
// with a peer across a veth wire: the relay carries the served user's own packets, both ways,
// and nobody else's, and switching the watch off takes its table and its packet log away. Needs
// root (CI runs as root); elsewhere it skips and says why.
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

namespace {

using namespace velquor_helper;
using helper_test::Answer;
using helper_test::Client;

constexpr char kPeer[] = "10.9.0.2";

// One relayed packet as the watch saw it: its direction, protocol, local port and payload size.
struct Seen {
  bool outbound = false;
  int protocol = 0;
  int local_port = 0;
  int payload = 0;
  bool operator<(const Seen& other) const {
    return std::tie(outbound, protocol, local_port, payload) <
           std::tie(other.outbound, other.protocol, other.local_port, other.payload);
  }
};

std::optional<Seen> seen_of(const IpPacketRecord& record) {
  if (record.family != 4 || record.captured < 28) return std::nullopt;
  const std::uint8_t* ip = record.bytes;
  const std::size_t header = static_cast<std::size_t>(ip[0] & 0x0f) * 4;
  const std::uint8_t* transport = ip + header;
  Seen seen;
  seen.outbound = record.outbound != 0;
  seen.protocol = ip[9];
  const std::size_t at = seen.outbound ? 0 : 2;
  seen.local_port = transport[at] << 8 | transport[at + 1];
  const std::size_t total = static_cast<std::size_t>(ip[2] << 8 | ip[3]);
  if (seen.protocol == 17) seen.payload = static_cast<int>(total - header - 8);
  if (seen.protocol == 6 && record.captured >= header + 20) {
    seen.payload = static_cast<int>(total - header - (transport[12] >> 4) * 4);
  }
  return seen;
}

class HelperPacketWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    for (const char* tool : {"/usr/bin/setpriv", "/usr/bin/socat"}) {
      if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    std::string error;
    ns = testns::Namespace::create(error);
    ASSERT_TRUE(ns) << error;
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(peer) << error;
    ASSERT_TRUE(testns::add_veth_pair(*ns, "vqw0", *peer, "vqw1", error) &&
                ns->add_address("vqw0", "10.9.0.1/24", error) &&
                peer->add_address("vqw1", std::string(kPeer) + "/24", error))
        << error;
    // Echoes each datagram back to whoever sent it.
    echo = peer->spawn({"/usr/bin/socat", "UDP4-RECVFROM:7001,fork,reuseaddr", "PIPE"}, error);
    ASSERT_TRUE(echo) << error;
    uid = 62000 + static_cast<unsigned>(::getpid() % 1000);
    helper = velquor_test::HelperProcess::start(*ns, error, {}, uid);
    ASSERT_TRUE(helper) << error;
  }

  // The served user's program: its connection, made as that user in the helper's namespace.
  Client program() {
    std::optional<Client> client;
    EXPECT_TRUE(ns->run_as(uid, [&] { client.emplace(helper->socket_path()); }));
    if (!client) client.emplace("");
    return std::move(*client);
  }

  // A datagram of `line` to the peer from `port`, as `user` (0: root); what came back.
  std::string send_as(unsigned user, int port, const std::string& line) {
    std::vector<std::string> argv = {
        "/usr/bin/socat", "-t", "2", "-",
        "UDP4:" + std::string(kPeer) + ":7001,sourceport=" + std::to_string(port)};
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

  std::unique_ptr<testns::Namespace> ns;
  std::unique_ptr<testns::Namespace> peer;
  std::unique_ptr<testns::Child> echo;
  std::vector<std::unique_ptr<testns::Child>> senders;
  unsigned uid = 0;
  std::unique_ptr<velquor_test::HelperProcess> helper;
};

TEST_F(HelperPacketWatchTest, TheRelayCarriesTheServedUsersOwnPacketsAloneUntilSwitchedOff) {
  Client client = program();
  ASSERT_TRUE(client.connected());
  WatchBody on;
  on.on = 1;
  const Answer started = client.call(Command::watch_packets, on);
  ASSERT_EQ(started.status, Status::ok) << started.detail;
  ASSERT_EQ(started.fds.size(), 1u);
  const int relay = started.fds.front();
  EXPECT_NE(tables().find("table inet velquor_watch_" + std::to_string(uid)), std::string::npos);
  EXPECT_FALSE(log_groups().empty());

  // Another user's and root's first, each from a port of its own, then the served user's.
  EXPECT_EQ(send_as(uid + 1, 41002, "theirs"), "theirs");
  EXPECT_EQ(send_as(0, 41003, "root's"), "root's");
  EXPECT_EQ(send_as(uid, 41001, "watched-udp"), "watched-udp");
  const Seen out{true, 17, 41001, 12};
  const Seen in{false, 17, 41001, 12};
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

}  // namespace
