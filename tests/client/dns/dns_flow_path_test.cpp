// The DNS override and the tracker on the simulated flow-filter driver: queries of unconnected
// sockets go to the override server and their answers come back from the server asked, connected
// sockets and TCP connections to port 53 are re-addressed when they connect.
#include <gtest/gtest.h>

#include <QTest>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <thread>

#include "client/dns/dns_override.h"
#include "client/dns/domain_name_server.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/support/dns_messages.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using H = CaptureHarness;

const asio::ip::udp::endpoint kAsked{asio::ip::make_address("8.8.8.8"), 53};
const asio::ip::udp::endpoint kOther{asio::ip::make_address("9.9.9.9"), 53};
const asio::ip::udp::endpoint kFlowOverride{asio::ip::make_address("77.88.8.8"), 53};

class DnsFlowPathTest : public ::testing::Test {
 protected:
  DnsFlowPathTest() {
    DomainNameServer::Options options;
    options.resolver = [](const std::string&) { return std::nullopt; };
    tracker = std::make_shared<DomainNameServer>(options);
    harness.dns_tracker = tracker;
    record = tracker->add_domain_name("game.example.com");
    harness.driver = DivertDriver::NetFilterSdk;
    harness.flow->map_udp_destination(kAsked, asked_peer.local_endpoint());
    harness.flow->map_udp_destination(kOther, asked_peer.local_endpoint());
    harness.flow->map_udp_destination(kFlowOverride, override_peer.local_endpoint());
  }

  bool start_with_override(const QString& server) {
    dns_override = std::make_unique<DnsOverride>(
        DnsOverride::Sources{[server] { return server; }, [] { return false; }});
    // The optimizer's answer comes on the next turns of the event loop.
    if (!QTest::qWaitFor([&] { return !dns_override->asking(); }, 10000)) return false;
    CaptureServices services = harness.services();
    services.dns_override = dns_override.get();
    harness.create(std::move(services));
    return harness.start();
  }

  // Whether a datagram reaches the peer (a guard against hangs, not a timing check).
  static bool arrives(asio::ip::udp::socket& peer) {
    std::array<std::uint8_t, 2048> buffer;
    peer.non_blocking(true);
    const auto give_up = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < give_up) {
      boost::system::error_code error;
      peer.receive(asio::buffer(buffer), 0, error);
      if (!error) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  // Datagrams that reached a peer, without waiting.
  static std::size_t drain(asio::ip::udp::socket& peer) {
    std::size_t count = 0;
    std::array<std::uint8_t, 2048> buffer;
    boost::system::error_code error;
    peer.non_blocking(true);
    while (peer.receive(asio::buffer(buffer), 0, error), !error) ++count;
    return count;
  }

  asio::io_context context;
  asio::ip::udp::socket asked_peer{context, {asio::ip::address_v4::loopback(), 0}};
  asio::ip::udp::socket override_peer{context, {asio::ip::address_v4::loopback(), 0}};
  H harness;
  std::shared_ptr<DomainNameServer> tracker;
  std::shared_ptr<domain_name_server::SniffedRecord> record;
  std::unique_ptr<DnsOverride> dns_override;
};

TEST_F(DnsFlowPathTest, AQueryGoesToTheOverrideServerAndItsAnswerComesFromTheServerAsked) {
  ASSERT_TRUE(start_with_override(QStringLiteral("77.88.8.8")));
  const FlowEndpointId socket = harness.flow->open_udp(H::kOtherPid);
  harness.flow->send_udp(socket, kAsked, testdns::build(testdns::query("Game.Example.com")));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_TRUE(arrives(override_peer));
  EXPECT_EQ(drain(asked_peer), 0u);
  // A query is never offloaded: its answer must pass the program.
  EXPECT_EQ(harness.flow->udp_remote_address_rules(socket), 0u);

  harness.flow->deliver_udp(
      socket, kFlowOverride,
      testdns::build(testdns::response("Game.Example.com", {testdns::a("45.10.20.30")})));
  const auto answer = harness.flow->receive_udp(socket, 30s);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->from, kAsked);
  // The tracker saw the query leave and believes its answer.
  EXPECT_TRUE(record->has_ipv4(asio::ip::make_address_v4("45.10.20.30")));
}

TEST_F(DnsFlowPathTest, AnswersOfTwoServersAskedFromOnePortKeepTheirSources) {
  ASSERT_TRUE(start_with_override(QStringLiteral("77.88.8.8")));
  const FlowEndpointId socket = harness.flow->open_udp(H::kOtherPid);
  harness.flow->send_udp(socket, kAsked,
                         testdns::build(testdns::query("game.example.com", 1, 0x1111)));
  harness.flow->send_udp(socket, kOther,
                         testdns::build(testdns::query("game.example.com", 1, 0x2222)));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  for (const auto& [id, from] : {std::pair{0x2222, kOther}, std::pair{0x1111, kAsked}}) {
    harness.flow->deliver_udp(
        socket, kFlowOverride,
        testdns::build(testdns::response("game.example.com", {testdns::a("45.10.20.30")}, 1,
                                         static_cast<std::uint16_t>(id))));
    const auto answer = harness.flow->receive_udp(socket, 30s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->from, from);
  }
}

TEST_F(DnsFlowPathTest, DatagramsThatAreNotOverriddenGoWhereTheyWereSent) {
  ASSERT_TRUE(start_with_override(QStringLiteral("77.88.8.8")));
  struct Case {
    const char* name;
    asio::ip::udp::endpoint to;
    std::vector<std::uint8_t> payload;
    bool to_override_peer;
  };
  const auto query = testdns::build(testdns::query("game.example.com"));
  const auto answer =
      testdns::build(testdns::response("game.example.com", {testdns::a("45.10.20.30")}));
  const Case cases[] = {
      {"a query already to the override server", kFlowOverride, query, true},
      {"an answer sent to port 53", kAsked, answer, false},
      {"too short for a header", kAsked,
       std::vector<std::uint8_t>(query.begin(), query.begin() + 11), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FlowEndpointId socket = harness.flow->open_udp(H::kOtherPid);
    harness.flow->send_udp(socket, c.to, c.payload);
    ASSERT_TRUE(harness.flow->wait_until_idle());
    EXPECT_TRUE(arrives(c.to_override_peer ? override_peer : asked_peer));
    harness.flow->close_udp(socket);
  }
  EXPECT_EQ(drain(asked_peer) + drain(override_peer), 0u);

  // IPv6 queries are never overridden.
  const asio::ip::udp::endpoint v6{asio::ip::make_address("2001:4860:4860::8888"), 53};
  asio::ip::udp::socket v6_peer(context, {asio::ip::address_v6::loopback(), 0});
  harness.flow->map_udp_destination(v6, v6_peer.local_endpoint());
  const FlowEndpointId socket = harness.flow->open_udp(H::kOtherPid, asio::ip::address_v6());
  harness.flow->send_udp(socket, v6, query);
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_TRUE(arrives(v6_peer));
}

TEST_F(DnsFlowPathTest, ConnectedSocketsAndTcpConnectionsAreReaddressedWhenTheyConnect) {
  asio::ip::tcp::acceptor override_tcp(context, {asio::ip::address_v4::loopback(), 0});
  harness.flow->map_tcp_destination({kFlowOverride.address(), 53}, override_tcp.local_endpoint());
  ASSERT_TRUE(start_with_override(QStringLiteral("77.88.8.8")));

  const FlowEndpointId socket = harness.flow->open_udp(H::kOtherPid);
  EXPECT_EQ(harness.flow->connect_udp(socket, kAsked), kFlowOverride);
  // Its datagrams then go to the override server as they are.
  harness.flow->send_udp(socket, kAsked, testdns::build(testdns::query("game.example.com")));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_TRUE(arrives(override_peer));

  asio::ip::tcp::socket tcp(context);
  ASSERT_FALSE(harness.flow->connect_tcp(H::kOtherPid, tcp, {kAsked.address(), 53}).error);
  override_tcp.accept().close();
}

// A game's query to a resolver of this machine (a local stub on 127.0.0.53) leaves from the
// loopback, which no other host could answer: it goes to the stub as sent, and the stub's answer
// is read.
TEST_F(DnsFlowPathTest, AQueryToALocalResolverGoesThereAndItsAnswerIsRead) {
  const asio::ip::udp::endpoint stub{asio::ip::make_address("127.0.0.53"), 53};
  ASSERT_TRUE(start_with_override(QStringLiteral("77.88.8.8")));
  const FlowEndpointId socket =
      harness.flow->open_udp(H::kOtherPid, asio::ip::address_v4::loopback());
  harness.flow->send_udp(socket, stub, testdns::build(testdns::query("game.example.com")));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_EQ(harness.flow->posted_sends(), 1u);
  // A query sent after it from an outside address does reach the override server, the first
  // one before it never did.
  const FlowEndpointId outside = harness.flow->open_udp(H::kOtherPid);
  harness.flow->send_udp(outside, kAsked, testdns::build(testdns::query("other.example.com")));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_TRUE(arrives(override_peer));
  EXPECT_EQ(drain(override_peer), 0u);

  harness.flow->deliver_udp(
      socket, stub,
      testdns::build(testdns::response("game.example.com", {testdns::a("45.10.20.31")})));
  const auto answer = harness.flow->receive_udp(socket, 30s);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->from, stub);
  EXPECT_TRUE(record->has_ipv4(asio::ip::make_address_v4("45.10.20.31")));
}

TEST_F(DnsFlowPathTest, WithoutAnOverrideServerQueriesGoWhereTheyWereSent) {
  ASSERT_TRUE(start_with_override(QString()));
  const FlowEndpointId socket = harness.flow->open_udp(H::kOtherPid);
  harness.flow->send_udp(socket, kAsked, testdns::build(testdns::query("game.example.com")));
  ASSERT_TRUE(harness.flow->wait_until_idle());
  EXPECT_TRUE(arrives(asked_peer));
  EXPECT_EQ(drain(override_peer), 0u);
}

}  // namespace
