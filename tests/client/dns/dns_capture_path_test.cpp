// DNS on the simulated packet-filter driver: a resolver's query and its answer with sniffing,
// redirection rules and the DNS override, as frames on the wire and towards the stack.
#include <gtest/gtest.h>

#include <QTest>

#include "client/dns/dns_override.h"
#include "client/dns/domain_name_server.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/support/dns_messages.h"

namespace {

using H = CaptureHarness;
using testframes::Frame;

constexpr char kHost[] = "81.2.3.4";
constexpr char kLocalResolver[] = "192.168.1.1";
constexpr char kPublicResolver[] = "8.8.8.8";
constexpr char kOtherResolver[] = "9.9.9.9";
constexpr char kOverride[] = "77.88.8.8";
constexpr std::uint16_t kResolverPort = 50053;

Frame query_frame(const char* server, const testdns::Message& message,
                  std::uint16_t port = kResolverPort) {
  testframes::FrameSpec spec = H::outbound(17, kHost, port, server, 53);
  spec.payload = testdns::build(message);
  return testframes::build(spec);
}

Frame answer_frame(const char* server, const testdns::Message& message,
                   std::uint16_t port = kResolverPort) {
  testframes::FrameSpec spec = H::inbound(17, server, 53, kHost, port);
  spec.payload = testdns::build(message);
  return testframes::build(spec);
}

class DnsCapturePathTest : public ::testing::Test {
 protected:
  DnsCapturePathTest() {
    // The system's resolver is another process than the game.
    harness.add_socket(17, "0.0.0.0", kResolverPort, "0.0.0.0", 0, H::kOtherPid);
    harness.add_socket(17, "0.0.0.0", kResolverPort + 1, "0.0.0.0", 0, H::kOtherPid);
    DomainNameServer::Options options;
    options.resolver = [](const std::string&) { return std::nullopt; };
    tracker = std::make_shared<DomainNameServer>(options);
    harness.dns_tracker = tracker;
    record = tracker->add_domain_name("game.example.com");
  }

  // Starts the capture with an override whose server is `server` (none: no override object).
  bool start_with_override(std::optional<QString> server) {
    if (server) {
      dns_override = std::make_unique<DnsOverride>(
          DnsOverride::Sources{[server] { return server; }, [] { return false; }});
      // The optimizer's answer comes on the next turns of the event loop.
      if (!QTest::qWaitFor([&] { return !dns_override->asking(); }, 10000)) return false;
    }
    CaptureServices services = harness.services();
    services.dns_override = dns_override.get();
    harness.create(std::move(services));
    return harness.start();
  }

  testframes::FrameView only(const std::vector<Frame>& frames) {
    EXPECT_EQ(frames.size(), 1u);
    if (frames.empty()) return {};
    EXPECT_TRUE(testframes::checksums_valid(frames[0]));
    return *testframes::read(frames[0]);
  }

  H harness;
  std::shared_ptr<DomainNameServer> tracker;
  std::shared_ptr<domain_name_server::SniffedRecord> record;
  std::unique_ptr<DnsOverride> dns_override;
};

TEST_F(DnsCapturePathTest, AnswersOfALocalResolverAreSniffedWhenTheirQueryWasSeen) {
  ASSERT_TRUE(start_with_override(std::nullopt));
  const Frame query = query_frame(kLocalResolver, testdns::query("Game.Example.com"));
  harness.send(query);
  EXPECT_EQ(harness.to_network(), std::vector<Frame>{query});

  const Frame answer = answer_frame(
      kLocalResolver, testdns::response("Game.Example.com", {testdns::a("45.10.20.30")}));
  harness.receive(answer);
  EXPECT_EQ(harness.to_stack(), std::vector<Frame>{answer});
  EXPECT_TRUE(record->has_ipv4(boost::asio::ip::make_address_v4("45.10.20.30")));

  // An answer nobody asked for is passed on but not believed.
  harness.receive(answer_frame("45.99.99.99",
                               testdns::response("game.example.com", {testdns::a("45.10.20.31")})));
  EXPECT_EQ(harness.to_stack().size(), 1u);
  EXPECT_FALSE(record->has_ipv4(boost::asio::ip::make_address_v4("45.10.20.31")));
}

TEST_F(DnsCapturePathTest, RedirectionRulesRewriteOrReplaceTheAnswer) {
  harness.add_app(9, "[dns] redirect game.example.com to 10.1.2.3;");
  ASSERT_TRUE(start_with_override(std::nullopt));

  // A answers are changed where they lie and leave with a correct checksum.
  harness.receive(answer_frame(kPublicResolver,
                               testdns::response("game.example.com", {testdns::a("45.10.20.30")})));
  const testframes::FrameView changed = only(harness.to_stack());
  EXPECT_EQ(testdns::answer_addresses(changed.payload), std::vector<std::string>{"10.1.2.3"});
  EXPECT_EQ(changed.source, kPublicResolver);

  // A new datagram with its own lengths: the fake answer to a name with CNAMEs only, and the
  // name error for an AAAA question.
  const testdns::Message cname_only =
      testdns::response("game.example.com", {testdns::cname("edge.cdn.example.net")});
  harness.receive(answer_frame(kPublicResolver, cname_only));
  const testframes::FrameView fake = only(harness.to_stack());
  EXPECT_EQ(fake.udp_length, fake.payload.size() + 8);
  EXPECT_EQ(testdns::answer_addresses(fake.payload), std::vector<std::string>{"10.1.2.3"});
  EXPECT_EQ(testdns::u16(fake.payload, 6), 1);

  harness.receive(answer_frame(
      kPublicResolver, testdns::response("game.example.com", {testdns::aaaa("2001:db8::1")}, 28)));
  const testframes::FrameView name_error = only(harness.to_stack());
  EXPECT_EQ(name_error.payload[3] & 0x0f, 3);
  EXPECT_EQ(testdns::u16(name_error.payload, 6), 0);
  EXPECT_EQ(name_error.payload.size(), 12u + testdns::encode_name("game.example.com").size() + 4u);
}

TEST_F(DnsCapturePathTest, TheOverrideSendsQueriesToItsServerAndGivesAnswersTheirSourceBack) {
  ASSERT_TRUE(start_with_override(QString::fromLatin1(kOverride)));

  // Two queries from one port to two servers, told apart by their ids.
  harness.send(query_frame(kPublicResolver, testdns::query("game.example.com", 1, 0x1111)));
  harness.send(query_frame(kOtherResolver, testdns::query("game.example.com", 1, 0x2222)));
  const std::vector<Frame> sent = harness.to_network();
  ASSERT_EQ(sent.size(), 2u);
  for (const Frame& frame : sent) {
    EXPECT_TRUE(testframes::checksums_valid(frame));
    EXPECT_EQ(testframes::read(frame)->destination, kOverride);
  }

  harness.receive(answer_frame(
      kOverride, testdns::response("game.example.com", {testdns::a("45.10.20.30")}, 1, 0x2222)));
  EXPECT_EQ(only(harness.to_stack()).source, kOtherResolver);
  harness.receive(answer_frame(
      kOverride, testdns::response("game.example.com", {testdns::a("45.10.20.32")}, 1, 0x1111)));
  EXPECT_EQ(only(harness.to_stack()).source, kPublicResolver);
  // The sniffer read both answers as answers of the servers asked.
  EXPECT_TRUE(record->has_ipv4(boost::asio::ip::make_address_v4("45.10.20.30")));
  EXPECT_TRUE(record->has_ipv4(boost::asio::ip::make_address_v4("45.10.20.32")));

  // An answer to no rewritten query passes as it came.
  const Frame stray = answer_frame(
      kOverride, testdns::response("game.example.com", {testdns::a("45.10.20.33")}, 1, 0x3333));
  harness.receive(stray);
  EXPECT_EQ(harness.to_stack(), std::vector<Frame>{stray});

  // A query to the override server itself is left alone.
  const Frame direct = query_frame(kOverride, testdns::query("game.example.com", 1, 0x4444));
  harness.send(direct);
  EXPECT_EQ(harness.to_network(), std::vector<Frame>{direct});
}

TEST_F(DnsCapturePathTest, TheOverrideCarriesTcpDnsBothWays) {
  ASSERT_TRUE(start_with_override(QString::fromLatin1(kOverride)));
  harness.add_socket(6, kHost, 50100, kPublicResolver, 53, H::kOtherPid);
  testframes::FrameSpec syn = H::outbound(6, kHost, 50100, kPublicResolver, 53);
  syn.tcp_flags = testframes::kSyn;
  harness.send(testframes::build(syn));
  const std::vector<Frame> sent = harness.to_network();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(testframes::checksums_valid(sent[0]));
  EXPECT_EQ(testframes::read(sent[0])->destination, kOverride);

  testframes::FrameSpec syn_ack = H::inbound(6, kOverride, 53, kHost, 50100);
  syn_ack.tcp_flags = testframes::kSyn | testframes::kAck;
  harness.receive(testframes::build(syn_ack));
  EXPECT_EQ(only(harness.to_stack()).source, kPublicResolver);
}

TEST_F(DnsCapturePathTest, WithoutTheOverrideQueriesGoWhereTheyWereSent) {
  ASSERT_TRUE(start_with_override(QStringLiteral("2001:db8::53")));  // not an IPv4 server
  const Frame query = query_frame(kPublicResolver, testdns::query("game.example.com"));
  harness.send(query);
  EXPECT_EQ(harness.to_network(), std::vector<Frame>{query});
}

}  // namespace
