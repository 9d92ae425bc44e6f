// The packet paths of the capture object on the simulated packet-filter driver: what reaches the
// host's stack and the network for each frame, read back with code of the tests' own.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/log_capture.h"

namespace {

using testframes::FrameSpec;
using testframes::kAck;
using testframes::kFin;
using testframes::kPsh;
using testframes::kRst;
using testframes::kSyn;
using H = CaptureHarness;

// The text without a closing zero, so that it compares equal to the payload read back from a
// frame.
std::vector<std::uint8_t> bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The ends of the test flows in one address family. `any` is what a UDP socket with no fixed
// address shows in the socket table. The local server has a TCP port of its own for each family,
// hence `local_tcp`, while the tests use one UDP port, H::kLocalUdp, for both.
struct Family {
  const char* name;
  const char* host;
  const char* server;
  const char* any;
  std::uint16_t local_tcp;
};

// Both addresses of a row must be of the same family. tcp_block() and the IPv6 test tell the
// families apart by a colon in `host`.
const Family kFamilies[] = {
    {"ipv4", "81.2.3.4", "93.1.2.3", "0.0.0.0", H::kLocalTcp4},
    {"ipv6", "2a0a::1", "2a0b::2", "::", H::kLocalTcp6},
};

// Runs each test once for each family. A test adds its sockets before harness.start(), then sends
// frames and reads what came out, mostly after every single frame, so that an unexpected extra
// frame is noticed at the step that caused it.
class CapturePathsTest : public ::testing::TestWithParam<Family> {
 protected:
  void SetUp() override { game = harness.add_app(7, "proxify { file: game.exe; }"); }

  // Builds frames of both directions of a connection, since the local server runs on the host too
  // and its answers also leave from the host's address. It sees the game's server as its peer, so
  // it answers to that address: tcp_out(50000, 443, ...) is the game speaking,
  // tcp_out(f.local_tcp, 50000, ...) the local server.
  FrameSpec tcp_out(std::uint16_t sport, std::uint16_t dport, std::uint16_t flags,
                    std::uint32_t seq, std::uint32_t ack, std::string payload = {},
                    const char* destination = nullptr) {
    FrameSpec spec = H::outbound(6, GetParam().host, sport, destination ? destination : GetParam().server,
                                 dport);
    spec.tcp_flags = flags;
    spec.sequence = seq;
    spec.acknowledgement = ack;
    spec.payload = bytes(payload);
    return spec;
  }

  // The one frame the stack received, checked and read back.
  testframes::FrameView one_to_stack() {
    // A non-fatal check, because ASSERT macros can't be used in a function that returns a value.
    // With no frame, the default view is returned and the caller's own expectations fail, instead
    // of frames[0] being read from an empty vector.
    const auto frames = harness.to_stack();
    EXPECT_EQ(frames.size(), 1u);
    if (frames.empty()) return {};
    EXPECT_TRUE(testframes::checksums_valid(frames[0]));
    const auto view = testframes::read(frames[0]);
    EXPECT_TRUE(view);
    return view.value_or(testframes::FrameView{});
  }

  TcpControlBlock* tcp_block(std::uint16_t port) {
    std::unique_lock lock(harness.blocks->tcp_mutex);
    const auto found = harness.blocks->tcp_blocks.find(
        TcpControlBlockKey{std::string(GetParam().host).find(':') == std::string::npos, port});
    return found == harness.blocks->tcp_blocks.end() ? nullptr : &found->second;
  }

  H harness;
  App* game = nullptr;
};

// Ends the test names in "ipv4" or "ipv6" instead of an index. Names must stay unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, CapturePathsTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one connection from its SYN to its last ACK and checks the block's state after the
// frames that move it: SynFromApp, SynAckFromLocalServer, Established, FinSeen, FinSeenBoth, then
// no block.
TEST_P(CapturePathsTest, ATcpConnectionIsCarriedThroughTheLocalServerAndBack) {
  const Family& f = GetParam();
  harness.add_socket(6, f.host, 50000, f.server, 443);
  ASSERT_TRUE(harness.start());

  // The game's SYN reaches the local server as if from the game's server, at the game's port.
  harness.send(testframes::build(tcp_out(50000, 443, kSyn, 1000, 0)));
  auto view = one_to_stack();
  EXPECT_EQ(view.source, f.server);
  EXPECT_EQ(view.destination, f.host);
  // The game's port must survive the rewriting: it is the block's key, and the local server's
  // answer brings it back as its destination port.
  EXPECT_EQ(view.source_port, 50000);
  EXPECT_EQ(view.destination_port, f.local_tcp);
  EXPECT_EQ(view.sequence, 1000u);
  EXPECT_EQ(view.tcp_flags, kSyn);
  // The frame is turned round at the link layer too: it left the host, and comes back looking like
  // one the gateway delivered.
  EXPECT_EQ(view.source_mac, H::kGatewayMac);
  EXPECT_EQ(view.destination_mac, H::kHostMac);
  TcpControlBlock* block = tcp_block(50000);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->state, TcpState::SynFromApp);
  EXPECT_EQ(block->app, game);
  // The rewritten frame no longer shows port 443, so the block is where the real destination is
  // kept.
  EXPECT_EQ(block->conn_info.dst_port, 443);
  EXPECT_EQ(block->conn_info.dst_address.to_string(), f.server);
  ASSERT_TRUE(block->owner && block->rule);
  EXPECT_EQ(block->owner->pid, H::kGamePid);

  // The local server's SYN+ACK reaches the game from the server's own address and port.
  FrameSpec answer = tcp_out(f.local_tcp, 50000, kSyn | kAck, 7000, 1001);
  harness.send(testframes::build(answer));
  view = one_to_stack();
  EXPECT_EQ(view.source, f.server);
  // The answer left from f.local_tcp; port 443 is put back from the flow's record, as the game
  // would not know the other port.
  EXPECT_EQ(view.source_port, 443);
  EXPECT_EQ(view.destination, f.host);
  EXPECT_EQ(view.destination_port, 50000);
  // Sequence numbers pass unchanged in both directions; only the addressing is rewritten.
  EXPECT_EQ(view.sequence, 7000u);
  EXPECT_EQ(view.acknowledgement, 1001u);
  EXPECT_EQ(tcp_block(50000)->state, TcpState::SynAckFromLocalServer);

  harness.send(testframes::build(tcp_out(50000, 443, kAck, 1001, 7001)));
  view = one_to_stack();
  EXPECT_EQ(view.destination_port, f.local_tcp);
  EXPECT_EQ(tcp_block(50000)->state, TcpState::Established);

  // The numbers follow the payloads: five bytes from 1001 make the next acknowledgement 1006, and
  // "world" from 7001 leads to 7006. Each FIN then takes one number more, hence 1007 and 7007
  // below.
  harness.send(testframes::build(tcp_out(50000, 443, kPsh | kAck, 1001, 7001, "hello")));
  view = one_to_stack();
  EXPECT_EQ(view.payload, bytes("hello"));
  harness.send(testframes::build(tcp_out(f.local_tcp, 50000, kPsh | kAck, 7001, 1006, "world")));
  view = one_to_stack();
  EXPECT_EQ(view.payload, bytes("world"));
  EXPECT_EQ(view.source_port, 443);

  // Both close; a FIN repeated at the end changes nothing; the last ACK still goes through.
  harness.send(testframes::build(tcp_out(50000, 443, kFin | kAck, 1006, 7006)));
  one_to_stack();
  EXPECT_EQ(tcp_block(50000)->state, TcpState::FinSeen);
  harness.send(testframes::build(tcp_out(f.local_tcp, 50000, kFin | kAck, 7006, 1007)));
  view = one_to_stack();
  EXPECT_EQ(view.tcp_flags, kFin | kAck);
  EXPECT_EQ(tcp_block(50000)->state, TcpState::FinSeenBoth);
  harness.send(testframes::build(tcp_out(50000, 443, kFin | kAck, 1006, 7007)));
  one_to_stack();
  EXPECT_EQ(tcp_block(50000)->state, TcpState::FinSeenBoth);
  harness.send(testframes::build(tcp_out(50000, 443, kAck, 1007, 7007)));
  view = one_to_stack();
  // The block is gone after this ACK, yet the ACK itself was still redirected: the block must be
  // used before it is removed.
  EXPECT_EQ(view.destination_port, f.local_tcp);
  EXPECT_EQ(tcp_block(50000), nullptr);
  EXPECT_TRUE(harness.to_network().empty());
}

// Other ends of an established connection: every frame still reaches its side, and the block
// goes with the frame that ends the connection.
TEST_P(CapturePathsTest, EveryWayAConnectionEndsRemovesItsBlock) {
  const Family& f = GetParam();
  // One frame after the handshake, and the state its block must have afterwards.
  struct Step {
    bool from_game;
    std::uint16_t flags;
    std::optional<TcpState> after;  // nothing: the block is gone
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"the local server closes first",
       {{false, kFin | kAck, TcpState::FinSeen},
        {true, kFin | kAck, TcpState::FinSeenBoth},
        {false, kAck, std::nullopt}}},
      {"the game resets", {{true, kRst | kAck, std::nullopt}}},
      {"the local server resets", {{false, kRst | kAck, std::nullopt}}},
      {"a reset after the game's FIN", {{true, kFin | kAck, TcpState::FinSeen},
                                        {false, kRst, std::nullopt}}},
  };
  constexpr std::uint16_t kFirstPort = 50100;
  // Each case has its own port, 50100 to 50103 for the four cases, so no block left by one case
  // can affect the next.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    harness.add_socket(6, f.host, static_cast<std::uint16_t>(kFirstPort + i), f.server, 443);
  }
  ASSERT_TRUE(harness.start());
  std::uint16_t port = kFirstPort;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The handshake brings the block to Established, the state from which each case starts.
    harness.send(testframes::build(tcp_out(port, 443, kSyn, 100, 0)));
    one_to_stack();
    harness.send(testframes::build(tcp_out(f.local_tcp, port, kSyn | kAck, 900, 101)));
    one_to_stack();
    harness.send(testframes::build(tcp_out(port, 443, kAck, 101, 901)));
    one_to_stack();
    ASSERT_NE(tcp_block(port), nullptr);
    ASSERT_EQ(tcp_block(port)->state, TcpState::Established);
    // All steps reuse the handshake's sequence numbers, so they differ only in direction and
    // flags.
    for (const Step& step : c.steps) {
      if (step.from_game) {
        harness.send(testframes::build(tcp_out(port, 443, step.flags, 101, 901)));
      } else {
        harness.send(testframes::build(tcp_out(f.local_tcp, port, step.flags, 901, 101)));
      }
      const auto view = one_to_stack();
      EXPECT_EQ(view.tcp_flags, step.flags);
      EXPECT_EQ(view.source, f.server);
      EXPECT_EQ(view.destination, f.host);
      // A frame of the game keeps its port and goes to the local server; a frame of the local
      // server shows the real server's port 443 and goes to the game. This holds for the frame
      // that removes the block as well.
      EXPECT_EQ(view.source_port, step.from_game ? port : 443);
      EXPECT_EQ(view.destination_port, step.from_game ? f.local_tcp : port);
      if (step.after) {
        ASSERT_NE(tcp_block(port), nullptr);
        EXPECT_EQ(tcp_block(port)->state, *step.after);
      } else {
        EXPECT_EQ(tcp_block(port), nullptr);
      }
    }
    ++port;
  }
  EXPECT_TRUE(harness.to_network().empty());
}

// No SYN was seen for this port, so there is no block to carry the data by. The game gets a reset
// in its server's name instead, and the data reaches neither the local server nor the network.
TEST_P(CapturePathsTest, AConnectionOpenBeforeTheGameWasProxiedIsReset) {
  const Family& f = GetParam();
  harness.add_socket(6, f.host, 50001, f.server, 443);
  ASSERT_TRUE(harness.start());
  FrameSpec data = tcp_out(50001, 443, kPsh | kAck, 5555, 8888, "late");
  harness.send(testframes::build(data));
  const auto view = one_to_stack();
  EXPECT_EQ(view.source, f.server);
  EXPECT_EQ(view.source_port, 443);
  EXPECT_EQ(view.destination, f.host);
  EXPECT_EQ(view.destination_port, 50001);
  // The reset takes its numbers from the game's frame, swapped: its sequence is the 8888 the game
  // expects next. The acknowledgement is the frame's own 5555, without the four bytes of "late"
  // added.
  EXPECT_EQ(view.sequence, 8888u);
  EXPECT_EQ(view.acknowledgement, 5555u);
  EXPECT_EQ(view.tcp_flags, kRst | kAck);
  EXPECT_EQ(view.source_mac, H::kGatewayMac);
  EXPECT_EQ(tcp_block(50001), nullptr);
  EXPECT_TRUE(harness.to_network().empty());
}

// A SYN+ACK from the game's side shows that the other end opened the connection. The data and FIN
// after it have no block either, but must not be taken for a connection opened before proxying and
// reset as in the test above.
TEST_P(CapturePathsTest, AConnectionTheGameAcceptedIsLeftAlone) {
  const Family& f = GetParam();
  harness.add_socket(6, f.host, 27015, f.server, 60000);
  ASSERT_TRUE(harness.start());
  harness.send(testframes::build(tcp_out(27015, 60000, kSyn | kAck, 1, 2)));
  harness.send(testframes::build(tcp_out(27015, 60000, kPsh | kAck, 2, 2, "state")));
  harness.send(testframes::build(tcp_out(27015, 60000, kFin | kAck, 7, 2)));
  EXPECT_TRUE(harness.to_stack().empty());
  EXPECT_EQ(harness.to_network().size(), 3u);
}

TEST_P(CapturePathsTest, UdpIsCarriedThroughTheLocalServerAndBack) {
  const Family& f = GetParam();
  ScopedCapturedLog log;
  // An unconnected UDP socket: the table gives only its local port, and the flow's destination is
  // known from the datagram alone.
  harness.add_socket(17, f.any, 27005, f.any, 0);
  ASSERT_TRUE(harness.start());
  const auto relay = std::make_shared<ConnectionMarks>();
  FrameSpec datagram = H::outbound(17, f.host, 27005, f.server, 27015);
  datagram.payload = bytes("ping");
  harness.send(testframes::build(datagram));
  auto view = one_to_stack();
  EXPECT_EQ(view.source, f.server);
  // The source port is the game's 27005, not the server's 27015. Together with the server's
  // address it is the key by which the local server finds the flow.
  EXPECT_EQ(view.source_port, 27005);
  EXPECT_EQ(view.destination, f.host);
  EXPECT_EQ(view.destination_port, H::kLocalUdp);
  EXPECT_EQ(view.payload, bytes("ping"));
  {
    std::lock_guard lock(harness.blocks->udp_mutex);
    const auto found = harness.blocks->udp_blocks.find(
        UdpControlBlockKey{27005, boost::asio::ip::make_address(f.server), 0});
    ASSERT_NE(found, harness.blocks->udp_blocks.end());
    EXPECT_EQ(found->second.conn_info.dst_port, 27015);
    EXPECT_EQ(found->second.app, game);
    // The local server made the flow's connection.
    found->second.connection = relay;
  }
  // A second datagram of the same flow is carried too, but the message about the first one must
  // not be logged again.
  harness.send(testframes::build(datagram));
  one_to_stack();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug,
                                        "[Proxy] Received first UDP-packet from a proxified "
                                        "UDP-app from local port 27005"),
            1u);

  // The local server answers the server at the game's port; the game hears the server's port.
  FrameSpec answer = H::outbound(17, f.host, H::kLocalUdp, f.server, 27005);
  answer.payload = bytes("pong");
  harness.send(testframes::build(answer));
  view = one_to_stack();
  EXPECT_EQ(view.source, f.server);
  // The local server addressed port 27005; the block gives back 27015, the port the game sent to.
  EXPECT_EQ(view.source_port, 27015);
  EXPECT_EQ(view.destination, f.host);
  EXPECT_EQ(view.destination_port, 27005);
  EXPECT_EQ(view.payload, bytes("pong"));
  EXPECT_TRUE(harness.to_network().empty());
}

// The UDP key has the server's address but not its port, so two ports of one server would meet at
// the same key. The second flow therefore gets another source port, an alias, towards the local
// server.
TEST_P(CapturePathsTest, TwoPortsOfOneServerAreTwoFlows) {
  const Family& f = GetParam();
  harness.add_socket(17, f.any, 27005, f.any, 0);
  ASSERT_TRUE(harness.start());
  FrameSpec first = H::outbound(17, f.host, 27005, f.server, 27015);
  first.payload = bytes("a");
  FrameSpec second = H::outbound(17, f.host, 27005, f.server, 27016);
  second.payload = bytes("b");
  harness.send(testframes::build(first));
  EXPECT_EQ(one_to_stack().source_port, 27005);
  harness.send(testframes::build(second));
  const std::uint16_t alias = one_to_stack().source_port;
  EXPECT_NE(alias, 27005);
  // The first flow keeps the game's own port after the alias was given out.
  harness.send(testframes::build(first));
  EXPECT_EQ(one_to_stack().source_port, 27005);
  {
    std::lock_guard lock(harness.blocks->udp_mutex);
    EXPECT_EQ(harness.blocks->udp_blocks.size(), 2u);
    const auto found = harness.blocks->udp_blocks.find(
        UdpControlBlockKey{alias, boost::asio::ip::make_address(f.server), 0});
    ASSERT_NE(found, harness.blocks->udp_blocks.end());
    // The alias is only in the key; the block still records the game's real port, needed to
    // deliver the answer.
    EXPECT_EQ(found->second.conn_info.src_port, 27005);
    EXPECT_EQ(found->second.conn_info.dst_port, 27016);
  }
  // The answer to the alias reaches the game from the second port.
  FrameSpec answer = H::outbound(17, f.host, H::kLocalUdp, f.server, alias);
  answer.payload = bytes("B");
  harness.send(testframes::build(answer));
  const auto view = one_to_stack();
  EXPECT_EQ(view.source_port, 27016);
  EXPECT_EQ(view.destination_port, 27005);
}

TEST_P(CapturePathsTest, AGameWhoseServerCannotCarryIpv6IsNotProxiedOverIpv6) {
  const Family& f = GetParam();
  // Drops the app added by SetUp(), so that only the one without IPv6 matches the game. `game`
  // must not be used in this test.
  harness.apps.clear();
  harness.add_app(8, "proxify { file: game.exe; }", true, false);
  harness.add_socket(6, f.host, 50002, f.server, 443);
  harness.add_socket(17, f.any, 27006, f.any, 0);
  harness.add_socket(6, f.host, 50003, f.server, 443);
  ASSERT_TRUE(harness.start());
  const bool ipv6 = std::string(f.host).find(':') != std::string::npos;
  harness.send(testframes::build(tcp_out(50002, 443, kSyn, 1, 0)));
  harness.send(testframes::build(H::outbound(17, f.host, 27006, f.server, 27015)));
  // The SYN and the datagram stay together: over IPv6 both go out to the network, over IPv4 both
  // are redirected. The IPv4 run shows that the app is otherwise proxied.
  EXPECT_EQ(harness.to_network().size(), ipv6 ? 2u : 0u);
  EXPECT_EQ(harness.to_stack().size(), ipv6 ? 0u : 2u);
  // Nor is a connection of it that was open before reset.
  harness.send(testframes::build(tcp_out(50003, 443, kPsh | kAck, 1, 1, "x")));
  // Only the last frame is counted, as reading the frames above took them out. Over IPv4 the one
  // frame to the stack is the reset.
  EXPECT_EQ(harness.to_network().size(), ipv6 ? 1u : 0u);
  EXPECT_EQ(harness.to_stack().size(), ipv6 ? 0u : 1u);
}

}  // namespace
