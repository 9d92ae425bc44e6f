// The DNS override and the tracker on the simulated flow-filter driver: queries of unconnected
// sockets go to the override server and their answers come back from the server asked, connected
// sockets and TCP connections to port 53 are re-addressed when they connect, and a query to a
// resolver of this machine is asked of the override server by the program.
#include <gtest/gtest.h>

#include <QTest>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>

#include "client/capture/dns_override_path.h"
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

// An override server of this machine on port 53, which the program asks in its own name (on an
// address of the loopback of this run's own, as root may bind port 53): it answers every query
// with 45.10.20.31 under the query's id, and counts them.
class LoopbackOverrideServer {
 public:
  LoopbackOverrideServer()
      : address_(asio::ip::address_v4::bytes_type{
            127, 53, static_cast<unsigned char>((::getpid() >> 8) & 0xff),
            static_cast<unsigned char>((::getpid() & 0xff) | 1)}),
        socket_(context_) {
    boost::system::error_code error;
    socket_.open(asio::ip::udp::v4(), error);
    if (!error) socket_.bind({address_, 53}, error);
    if (error) {
      why_not_ = error.message();
      return;
    }
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackOverrideServer() {
    boost::system::error_code ignored;
    socket_.shutdown(asio::socket_base::shutdown_both, ignored);
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // Why port 53 could not be bound; empty when it was.
  const std::string& why_not() const { return why_not_; }
  const asio::ip::address_v4& address() const { return address_; }
  int queries() const { return queries_.load(); }

 private:
  void serve() {
    socket_.non_blocking(true);
    std::array<std::uint8_t, 2048> buffer;
    while (!stopping_) {
      asio::ip::udp::endpoint from;
      boost::system::error_code error;
      const std::size_t n = socket_.receive_from(asio::buffer(buffer), from, 0, error);
      if (error) {
        std::this_thread::sleep_for(2ms);
        continue;
      }
      if (n < 12) continue;
      ++queries_;
      const auto id = static_cast<std::uint16_t>((buffer[0] << 8) | buffer[1]);
      const auto answer =
          testdns::build(testdns::response("game.example.com", {testdns::a("45.10.20.31")}, 1, id));
      socket_.send_to(asio::buffer(answer), from, 0, error);
    }
  }

  const asio::ip::address_v4 address_;
  asio::io_context context_;
  asio::ip::udp::socket socket_;
  std::string why_not_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> queries_{0};
  std::thread thread_;
};

// A game's query to a resolver of this machine (a stub on 127.0.0.53) leaves from the loopback,
// which no other host could answer: the program asks the override server in its own name and
// answers the game in the stub's name, from an unconnected socket and from a connected one alike
// (a connection to the stub is never re-addressed), and the tracker reads the answer.
TEST_F(DnsFlowPathTest, AQueryToALocalResolverIsAskedOfTheOverrideServerAndAnsweredInItsName) {
  const asio::ip::udp::endpoint stub{asio::ip::make_address("127.0.0.53"), 53};
  LoopbackOverrideServer server;
  if (!server.why_not().empty()) {
    GTEST_SKIP() << "port 53 of " << server.address().to_string()
                 << " cannot be bound (needs root): " << server.why_not();
  }
  asio::ip::udp::socket stub_peer(context, {asio::ip::address_v4::loopback(), 0});
  harness.flow->map_udp_destination(stub, stub_peer.local_endpoint());
  ASSERT_TRUE(start_with_override(QString::fromStdString(server.address().to_string())));

  for (const bool connected : {false, true}) {
    SCOPED_TRACE(connected ? "a connected socket" : "an unconnected socket");
    const std::uint16_t id = connected ? 0x2222 : 0x1111;
    const FlowEndpointId socket =
        harness.flow->open_udp(H::kOtherPid, asio::ip::address_v4::loopback());
    if (connected) EXPECT_EQ(harness.flow->connect_udp(socket, stub), stub);
    harness.flow->send_udp(socket, stub, testdns::build(testdns::query("game.example.com", 1, id)));
    const auto answer = harness.flow->receive_udp(socket, 30s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->from, stub);
    EXPECT_EQ(testdns::u16(answer->data, 0), id);
    EXPECT_EQ(testdns::answer_addresses(answer->data), std::vector<std::string>{"45.10.20.31"});
    harness.flow->close_udp(socket);
  }
  EXPECT_EQ(server.queries(), 2);
  EXPECT_EQ(drain(stub_peer), 0u);
  EXPECT_TRUE(record->has_ipv4(asio::ip::make_address_v4("45.10.20.31")));
}

// What the flow path does with a datagram that passes, for the DNS override.
TEST(DnsOverrideFlowDecision, AQueryIsRelayedWhereTheAskingSocketCouldTakeNoOtherServersAnswer) {
  using Path = DnsOverridePath;
  constexpr std::uint32_t kTarget = 0x08080808;
  constexpr std::uint32_t kServer = 0x09090909;
  constexpr std::uint32_t kStub = 0x3500007f;
  struct Case {
    const char* name;
    Path::FlowQueryFacts facts;
    Path::FlowQuery expected;
  };
  const Case cases[] = {
      {"a query of an unconnected socket",
       {true, kTarget, kServer, false, false},
       Path::FlowQuery::readdressed},
      {"a query of a socket the driver re-addressed as it connected",
       {true, kTarget, kServer, true, false},
       Path::FlowQuery::as_sent},
      {"a query to a resolver on the loopback",
       {true, kTarget, kStub, false, true},
       Path::FlowQuery::relayed},
      {"a query of a socket connected to a resolver on the loopback",
       {true, kTarget, kStub, true, true},
       Path::FlowQuery::relayed},
      {"not a query", {false, kTarget, kStub, false, true}, Path::FlowQuery::as_sent},
      {"no override server", {true, 0, kStub, false, true}, Path::FlowQuery::as_sent},
      {"a query to the override server itself",
       {true, kTarget, kTarget, false, true},
       Path::FlowQuery::as_sent},
      {"a query that is not IPv4", {true, kTarget, 0, false, true}, Path::FlowQuery::as_sent},
      {"a query where the driver shows no connect (the socket may be connected)",
       {true, kTarget, kServer, false, false, false},
       Path::FlowQuery::relayed},
      {"not a query, where the driver shows no connect",
       {false, kTarget, kServer, false, false, false},
       Path::FlowQuery::as_sent},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Path::decide_flow_query(c.facts), c.expected) << c.name;
  }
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
