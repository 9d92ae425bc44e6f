// The DNS override and the tracker on the simulated flow-filter driver: queries of unconnected
// sockets go to the override server and their answers come back from the server asked, connected
// sockets and TCP connections to port 53 are re-addressed when they connect, and a query to a
// resolver of this machine, as a datagram or over TCP, is asked of the override server by the
// program.
#include <gtest/gtest.h>

#include <QTest>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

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

// A DNS server over TCP on port 53 of a loopback address of this run's own (root may bind it):
// it answers each query of each connection with `answer` under the query's id, framed, and counts
// the queries.
class LoopbackTcpDnsServer {
 public:
  LoopbackTcpDnsServer(std::uint8_t second, const std::string& answer)
      : address_(asio::ip::address_v4::bytes_type{
            127, second, static_cast<unsigned char>((::getpid() >> 8) & 0xff),
            static_cast<unsigned char>((::getpid() & 0xff) | 1)}),
        answer_(answer),
        acceptor_(context_) {
    boost::system::error_code error;
    acceptor_.open(asio::ip::tcp::v4(), error);
    if (!error) acceptor_.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor_.bind({address_, 53}, error);
    if (!error) acceptor_.listen(16, error);
    if (error) {
      why_not_ = error.message();
      return;
    }
    acceptor_.non_blocking(true);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackTcpDnsServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }
  const std::string& why_not() const { return why_not_; }
  const asio::ip::address_v4& address() const { return address_; }
  int queries() const { return queries_.load(); }

 private:
  void serve() {
    while (!stopping_) {
      boost::system::error_code error;
      asio::ip::tcp::socket peer(context_);
      acceptor_.accept(peer, error);
      if (error) {
        std::this_thread::sleep_for(2ms);
        continue;
      }
      peer.non_blocking(false);
      for (;;) {
        std::array<std::uint8_t, 2> length{};
        if (asio::read(peer, asio::buffer(length), error) != 2) break;
        std::vector<std::uint8_t> query((length[0] << 8) | length[1]);
        if (asio::read(peer, asio::buffer(query), error) != query.size() || query.size() < 12) {
          break;
        }
        ++queries_;
        const auto id = static_cast<std::uint16_t>((query[0] << 8) | query[1]);
        const auto answer =
            testdns::build(testdns::response("game.example.com", {testdns::a(answer_)}, 1, id));
        std::vector<std::uint8_t> framed = {static_cast<std::uint8_t>(answer.size() >> 8),
                                            static_cast<std::uint8_t>(answer.size() & 0xff)};
        framed.insert(framed.end(), answer.begin(), answer.end());
        asio::write(peer, asio::buffer(framed), error);
        if (error) break;
      }
    }
  }

  const asio::ip::address_v4 address_;
  const std::string answer_;
  asio::io_context context_;
  asio::ip::tcp::acceptor acceptor_;
  std::string why_not_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> queries_{0};
  std::thread thread_;
};

// The next framed message on `socket`, `got` holding what was read beyond it; empty when none
// comes whole (a guard against hangs, not a timing check).
std::vector<std::uint8_t> read_framed(asio::ip::tcp::socket& socket,
                                      std::vector<std::uint8_t>& got) {
  std::array<std::uint8_t, 4096> buffer;
  const auto give_up = std::chrono::steady_clock::now() + 30s;
  socket.non_blocking(true);
  while (std::chrono::steady_clock::now() < give_up) {
    const std::size_t length = got.size() >= 2 ? (got[0] << 8) | got[1] : 0;
    if (got.size() >= 2 && got.size() >= 2 + length) {
      std::vector<std::uint8_t> message(got.begin() + 2, got.begin() + 2 + length);
      got.erase(got.begin(), got.begin() + 2 + length);
      return message;
    }
    boost::system::error_code error;
    const std::size_t n = socket.read_some(asio::buffer(buffer), error);
    if (error == asio::error::would_block) {
      std::this_thread::sleep_for(2ms);
      continue;
    }
    if (error) break;
    got.insert(got.end(), buffer.begin(), buffer.begin() + n);
  }
  return {};
}

// A game's lookup over TCP to a resolver of this machine (a stub on the loopback) cannot be
// re-addressed to the override server from the loopback: the program takes the connection and
// asks the override server each query of it, and the game reads the override server's answers,
// framed, on the connection it made to the stub, which is never asked.
TEST_F(DnsFlowPathTest, ATcpLookupToALocalResolverIsAnsweredByTheOverrideServer) {
  LoopbackTcpDnsServer server(53, "45.10.20.31");
  LoopbackTcpDnsServer stub(54, "45.10.20.53");
  for (const auto* each : {&server, &stub}) {
    if (!each->why_not().empty()) {
      GTEST_SKIP() << "port 53 of " << each->address().to_string()
                   << " cannot be bound (needs root): " << each->why_not();
    }
  }
  ASSERT_TRUE(start_with_override(QString::fromStdString(server.address().to_string())));

  asio::ip::tcp::socket tcp(context);
  ASSERT_FALSE(harness.flow->connect_tcp(H::kOtherPid, tcp, {stub.address(), 53}).error);
  std::vector<std::uint8_t> stream;
  for (const std::uint16_t id : {0x1111, 0x2222}) {
    const auto query = testdns::build(testdns::query("game.example.com", 1, id));
    stream.push_back(static_cast<std::uint8_t>(query.size() >> 8));
    stream.push_back(static_cast<std::uint8_t>(query.size() & 0xff));
    stream.insert(stream.end(), query.begin(), query.end());
  }
  // Both queries in one write.
  asio::write(tcp, asio::buffer(stream));
  std::vector<std::uint8_t> read;
  for (const std::uint16_t id : {0x1111, 0x2222}) {
    const auto answer = read_framed(tcp, read);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(testdns::u16(answer, 0), id);
    EXPECT_EQ(testdns::answer_addresses(answer), std::vector<std::string>{"45.10.20.31"});
  }
  EXPECT_EQ(server.queries(), 2);
  EXPECT_EQ(stub.queries(), 0);
}

// What the flow path does with a connection that passes, for the DNS override.
TEST(DnsOverrideFlowDecision, AConnectionToALocalResolverIsRelayedAndOneToAnyOtherReaddressed) {
  using Path = DnsOverridePath;
  constexpr std::uint32_t kTarget = 0x08080808;
  constexpr std::uint32_t kServer = 0x09090909;
  constexpr std::uint32_t kStub = 0x3500007f;
  struct Case {
    const char* name;
    Path::ConnectFacts facts;
    Path::FlowQuery expected;
  };
  const Case cases[] = {
      {"to a resolver of another host",
       {kTarget, kServer, 53, false},
       Path::FlowQuery::readdressed},
      {"to a resolver on the loopback", {kTarget, kStub, 53, true}, Path::FlowQuery::relayed},
      {"to another port of the loopback", {kTarget, kStub, 853, true}, Path::FlowQuery::as_sent},
      {"to another port of another host", {kTarget, kServer, 80, false}, Path::FlowQuery::as_sent},
      {"no override server", {0, kStub, 53, true}, Path::FlowQuery::as_sent},
      {"to the override server itself", {kTarget, kTarget, 53, false}, Path::FlowQuery::as_sent},
      {"not IPv4", {kTarget, 0, 53, true}, Path::FlowQuery::as_sent},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Path::decide_connect(c.facts), c.expected) << c.name;
  }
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
