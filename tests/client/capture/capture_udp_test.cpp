// UDP on the simulated packet-filter driver: fragments, inbound datagrams and their filters.
#include <gtest/gtest.h>

#include <mutex>

#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using testframes::FrameSpec;
using H = CaptureHarness;

constexpr char kHost[] = "81.2.3.4";
constexpr char kServer[] = "93.1.2.3";

std::vector<std::uint8_t> pattern(std::size_t size) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return data;
}

// A filter that records what it was shown and answers as a test says.
class ScriptedFilter : public UdpPacketFilter {
 public:
  std::optional<UdpPacketVerdict> filter_inbound(const ConnectionInfo& connection,
                                                 std::span<uint8_t> payload,
                                                 std::vector<uint8_t>& built) override {
    std::lock_guard lock(mutex);
    seen.push_back(connection);
    if (answer == UdpPacketVerdict::Modified && !payload.empty()) payload[0] = 'X';
    if (answer == UdpPacketVerdict::Replaced) built = replacement;
    return answer;
  }

  std::mutex mutex;
  std::vector<ConnectionInfo> seen;
  std::optional<UdpPacketVerdict> answer;
  std::vector<uint8_t> replacement;
};

class CaptureUdpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.add_app(7, "proxify { file: game.exe; }");
    harness.add_socket(17, "0.0.0.0", 27005, "0.0.0.0", 0);
    harness.add_socket(17, "0.0.0.0", 27009, "0.0.0.0", 0, H::kOtherPid);
    harness.dns_tracker = filter;
  }

  std::vector<testframes::Frame> fragments(std::uint16_t sport, std::uint16_t dport,
                                           std::uint16_t id, bool from_game = true) {
    FrameSpec spec = H::outbound(17, kHost, sport, kServer, dport);
    spec.identification = id;
    spec.payload = pattern(3000);
    (void)from_game;
    return testframes::fragment_ipv4(testframes::build(spec), 1480);
  }

  UdpControlBlock* block(std::uint16_t port) {
    const auto found = harness.blocks->udp_blocks.find(
        UdpControlBlockKey{port, boost::asio::ip::make_address(kServer), 0});
    return found == harness.blocks->udp_blocks.end() ? nullptr : &found->second;
  }

  H harness;
  std::shared_ptr<ScriptedFilter> filter = std::make_shared<ScriptedFilter>();
};

TEST_F(CaptureUdpTest, AFragmentedDatagramIsPutTogetherAndCarried) {
  ASSERT_TRUE(harness.start());
  const auto parts = fragments(27005, 27015, 77);
  ASSERT_EQ(parts.size(), 3u);
  // In any order once the first has come: the last before the middle.
  harness.send(parts[0]);
  harness.send(parts[2]);
  EXPECT_TRUE(harness.to_stack().empty());
  harness.send(parts[1]);
  const auto injected = harness.to_stack();
  ASSERT_EQ(injected.size(), 3u);
  std::vector<std::uint8_t> payload;
  EXPECT_TRUE(testframes::reassembled_udp_valid(injected, &payload));
  EXPECT_EQ(payload, pattern(3000));
  const auto first = testframes::read(injected[0]);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->fragment_offset, 0);
  EXPECT_EQ(first->source, kServer);
  EXPECT_EQ(first->destination, kHost);
  EXPECT_EQ(first->source_port, 27005);
  EXPECT_EQ(first->destination_port, H::kLocalUdp);
  for (const auto& frame : injected) {
    EXPECT_EQ(testframes::read(frame)->source, kServer);
  }
  EXPECT_TRUE(harness.to_network().empty());

  // The local server's fragmented answer reaches the game from the server's port.
  FrameSpec answer = H::outbound(17, kHost, H::kLocalUdp, kServer, 27005);
  answer.identification = 900;
  answer.payload = pattern(2500);
  for (const auto& part : testframes::fragment_ipv4(testframes::build(answer), 1480)) {
    harness.send(part);
  }
  const auto back = harness.to_stack();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(testframes::reassembled_udp_valid(back, &payload));
  EXPECT_EQ(payload, pattern(2500));
  const auto head = testframes::read(back[0]);
  EXPECT_EQ(head->source_port, 27015);
  EXPECT_EQ(head->destination_port, 27005);
  EXPECT_EQ(head->destination, kHost);
}

TEST_F(CaptureUdpTest, OverlappingFragmentsAreDiscarded) {
  ASSERT_TRUE(harness.start());
  auto parts = fragments(27005, 27015, 78);
  // The middle fragment claims to start inside the first.
  testframes::Frame liar = parts[1];
  liar[14 + 6] = 0x20;
  liar[14 + 7] = 100;  // offset 800 bytes, more fragments
  liar[14 + 10] = liar[14 + 11] = 0;
  std::uint32_t sum = 0;
  for (int i = 0; i < 20; i += 2) sum += liar[14 + i] << 8 | liar[14 + i + 1];
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  liar[14 + 10] = static_cast<std::uint8_t>(~sum >> 8);
  liar[14 + 11] = static_cast<std::uint8_t>(~sum);
  harness.send(parts[0]);
  harness.send(liar);
  harness.send(parts[1]);
  harness.send(parts[2]);
  EXPECT_TRUE(harness.to_stack().empty());
}

TEST_F(CaptureUdpTest, FragmentsOfAForgottenDatagramPassOn) {
  ASSERT_TRUE(harness.start());
  const auto parts = fragments(27005, 27015, 79);
  harness.send(parts[0]);
  harness.advance(std::chrono::seconds(31));
  harness.send(parts[1]);
  harness.send(parts[2]);
  EXPECT_TRUE(harness.to_stack().empty());
  EXPECT_EQ(harness.to_network().size(), 2u);
}

TEST_F(CaptureUdpTest, ADatagramWhileItsConnectionIsBuiltIsDropped) {
  ScopedCapturedLog log;
  ASSERT_TRUE(harness.start());
  FrameSpec datagram = H::outbound(17, kHost, 27005, kServer, 27015);
  harness.send(testframes::build(datagram));
  ASSERT_EQ(harness.to_stack().size(), 1u);
  std::shared_ptr<std::mutex> creation;
  {
    std::lock_guard lock(harness.blocks->udp_mutex);
    creation = block(27005)->is_connection_being_created;
  }
  {
    std::lock_guard building(*creation);
    harness.send(testframes::build(datagram));
  }
  EXPECT_TRUE(harness.to_stack().empty());
  EXPECT_TRUE(harness.to_network().empty());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[Proxy] New connection creation will not be initiated, because already there is a "
      "connection with the same endpoints under construction"));
}

TEST_F(CaptureUdpTest, AnswersStraightFromTheServerOfARelayedFlowAreDropped) {
  ASSERT_TRUE(harness.start());
  harness.send(testframes::build(H::outbound(17, kHost, 27005, kServer, 27015)));
  harness.to_stack();
  const auto relay = std::make_shared<ConnectionMarks>();
  {
    std::lock_guard lock(harness.blocks->udp_mutex);
    block(27005)->connection = relay;
  }
  const auto direct = testframes::build(H::inbound(17, kServer, 27015, kHost, 27005));
  harness.receive(direct);
  EXPECT_TRUE(harness.to_stack().empty());
  relay->closed = true;
  harness.receive(direct);
  EXPECT_EQ(harness.to_stack(), std::vector<testframes::Frame>{direct});
}

TEST_F(CaptureUdpTest, DatagramsFromTheNetworkToTheLocalServerArePutDown) {
  // A relayed flow, then a stranger that sends as its server to the local server's port with the
  // game's port as its own: the local server would take that for the flow's traffic.
  ASSERT_TRUE(harness.start());
  harness.send(testframes::build(H::outbound(17, kHost, 27005, kServer, 27015)));
  ASSERT_EQ(harness.to_stack().size(), 1u) << "the game's datagram goes to the local server";
  FrameSpec spoofed = H::inbound(17, kServer, 27005, kHost, H::kLocalUdp);
  spoofed.payload = {'x'};
  harness.receive(testframes::build(spoofed));
  EXPECT_TRUE(harness.to_stack().empty());
  std::lock_guard lock(filter->mutex);
  EXPECT_TRUE(filter->seen.empty()) << "nothing of it is read";
}

TEST_F(CaptureUdpTest, InboundDatagramsMeetTheFilters) {
  ASSERT_TRUE(harness.start());
  FrameSpec answer = H::inbound(17, kServer, 53, kHost, 27005);
  answer.payload = {'a', 'b', 'c', 'd'};
  const auto original = testframes::build(answer);
  struct Case {
    const char* name;
    std::optional<UdpPacketVerdict> verdict;
    std::vector<std::uint8_t> stack_payload;  // empty: nothing reaches the stack
  };
  const Case cases[] = {
      {"no verdict", std::nullopt, {'a', 'b', 'c', 'd'}},
      {"pass", UdpPacketVerdict::Pass, {'a', 'b', 'c', 'd'}},
      {"drop", UdpPacketVerdict::Drop, {}},
      {"changed in place", UdpPacketVerdict::Modified, {'X', 'b', 'c', 'd'}},
      {"replaced", UdpPacketVerdict::Replaced, {'n', 'e', 'w', ' ', 'a', 'n', 's', 'w', 'e', 'r'}},
  };
  for (const Case& c : cases) {
    filter->answer = c.verdict;
    filter->replacement = {'n', 'e', 'w', ' ', 'a', 'n', 's', 'w', 'e', 'r'};
    harness.receive(original);
    const auto frames = harness.to_stack();
    if (c.stack_payload.empty()) {
      EXPECT_TRUE(frames.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(frames.size(), 1u) << c.name;
    EXPECT_TRUE(testframes::checksums_valid(frames[0])) << c.name;
    const auto view = testframes::read(frames[0]);
    EXPECT_EQ(view->payload, c.stack_payload) << c.name;
    EXPECT_EQ(view->source, kServer) << c.name;
    EXPECT_EQ(view->source_port, 53) << c.name;
    EXPECT_EQ(view->destination_port, 27005) << c.name;
  }
  std::lock_guard lock(filter->mutex);
  ASSERT_EQ(filter->seen.size(), 5u);
  // The flow is the game's: the local end is the source.
  EXPECT_EQ(filter->seen[0].src_port, 27005);
  EXPECT_EQ(filter->seen[0].dst_port, 53);
}

TEST_F(CaptureUdpTest, ALengthThatDoesNotFitTheFrameIsNeverRead) {
  ASSERT_TRUE(harness.start());
  filter->answer = UdpPacketVerdict::Modified;
  FrameSpec answer = H::inbound(17, kServer, 53, kHost, 27005);
  answer.payload = {1, 2, 3, 4};
  auto frame = testframes::build(answer);
  frame[14 + 20 + 4] = 0x05;  // UDP length 1280: far beyond the frame
  frame[14 + 20 + 5] = 0x00;
  harness.receive(frame);
  EXPECT_EQ(harness.to_stack(), std::vector<testframes::Frame>{frame});
  frame[14 + 20 + 4] = 0;
  frame[14 + 20 + 5] = 7;  // below the header's own size
  harness.receive(frame);
  EXPECT_EQ(harness.to_stack(), std::vector<testframes::Frame>{frame});
  std::lock_guard lock(filter->mutex);
  EXPECT_TRUE(filter->seen.empty());
}

TEST_F(CaptureUdpTest, OtherProcessesPassUntouched) {
  ASSERT_TRUE(harness.start());
  const auto other = testframes::build(H::outbound(17, kHost, 27009, kServer, 27015));
  harness.send(other);
  EXPECT_EQ(harness.to_network(), std::vector<testframes::Frame>{other});
  EXPECT_TRUE(harness.to_stack().empty());
  // The program's own sockets are never taken.
  harness.add_socket(17, "0.0.0.0", 27010, "0.0.0.0", 0, H::kOwnPid);
  const auto own = testframes::build(H::outbound(17, kHost, 27010, kServer, 27015));
  harness.send(own);
  EXPECT_EQ(harness.to_network(), std::vector<testframes::Frame>{own});
}

// A game's datagram that cannot reach the local server is the game's to repeat: counted, and the
// capture goes on. One that cannot reach the game, or a whole datagram put together from its
// fragments, leaves the game's flow dead while the game counts as routed: the user is told, and
// the capture stops.
TEST_F(CaptureUdpTest, AFailedInjectionTowardsTheGameStopsTheCapture) {
  struct Case {
    const char* name;
    std::vector<testframes::Frame> frames;  // sent with injections failing
    const char* logged;
    const char* dialog;  // null: the capture goes on
  };
  FrameSpec answer = H::outbound(17, kHost, H::kLocalUdp, kServer, 27005);
  answer.identification = 901;
  answer.payload = pattern(2500);
  const std::vector<Case> cases = {
      {"a datagram of the game",
       {testframes::build(H::outbound(17, kHost, 27005, kServer, 27015))},
       "[Proxy] Cannot inject packet to the network stack (redirect UDP frame to LS)",
       nullptr},
      {"an answer to the game",
       {testframes::build(H::outbound(17, kHost, H::kLocalUdp, kServer, 27005))},
       "Cannot send UDP-packet to the network stack",
       "Error | [Packet capture] Cannot send UDP-packet to the network stack"},
      {"a fragmented datagram of the game", fragments(27005, 27015, 79),
       "Cannot send fragmented restored UDP packet to the network stack",
       "Error | [Packet capture] Cannot send fragmented restored UDP packet to the network stack"},
      {"a fragmented answer to the game",
       testframes::fragment_ipv4(testframes::build(answer), 1480),
       "Cannot send restored fragmented UDP-packet to the network stack",
       "Error | [Packet capture] Cannot send restored fragmented UDP-packet to the network stack"},
  };
  for (const Case& c : cases) {
    ScopedCapturedLog log;
    H harness;
    harness.add_app(7, "proxify { file: game.exe; }");
    harness.add_socket(17, "0.0.0.0", 27005, "0.0.0.0", 0);
    ASSERT_TRUE(harness.start()) << c.name;
    // The game's flow is known to the local server: its first datagram went there.
    harness.send(testframes::build(H::outbound(17, kHost, 27005, kServer, 27015)));
    ASSERT_EQ(harness.to_stack().size(), 1u) << c.name;
    harness.device->fail_sends(true);
    for (std::size_t i = 0; i + 1 < c.frames.size(); ++i) harness.send(c.frames[i]);
    if (c.dialog) {
      // The frame the capture stops at: it comes back for no other.
      harness.device->inject_outbound(harness.adapter, c.frames.back());
      EXPECT_TRUE(wait_for([&] { return harness.events.stopped == 1; })) << c.name;
    } else {
      harness.send(c.frames.back());
    }
    EXPECT_GE(harness.capture->failed_injections(), 1u) << c.name;
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.logged)) << c.name;
    if (!c.dialog) {
      EXPECT_EQ(harness.events.stopped, 0) << c.name;
      {
        std::lock_guard lock(harness.events.mutex);
        EXPECT_TRUE(harness.dialogs.empty()) << c.name;
      }
      harness.device->fail_sends(false);
      harness.send(testframes::build(H::outbound(17, kHost, 27005, kServer, 27015)));
      EXPECT_EQ(harness.to_stack().size(), 1u) << c.name;
      continue;
    }
    std::lock_guard lock(harness.events.mutex);
    // Once, however many pieces of the datagram were lost.
    EXPECT_EQ(harness.dialogs, std::vector<QString>{QString::fromLatin1(c.dialog)}) << c.name;
  }
}

// The read that met the failure may hold more answers to the game, each failing in turn: the
// user hears of the stop once.
TEST_F(CaptureUdpTest, AReadOfFailingAnswersShowsOneDialog) {
  H harness;
  harness.add_app(7, "proxify { file: game.exe; }");
  harness.add_socket(17, "0.0.0.0", 27005, "0.0.0.0", 0);
  ASSERT_TRUE(harness.start());
  harness.send(testframes::build(H::outbound(17, kHost, 27005, kServer, 27015)));
  ASSERT_EQ(harness.to_stack().size(), 1u);
  harness.device->fail_sends(true);
  const std::vector<testframes::Frame> answers(
      6, testframes::build(H::outbound(17, kHost, H::kLocalUdp, kServer, 27005)));
  harness.device->inject_outbound(harness.adapter, answers);
  EXPECT_TRUE(wait_for([&] { return harness.capture->failed_injections() == answers.size(); }));
  EXPECT_TRUE(wait_for([&] { return harness.events.stopped == 1; }));
  std::lock_guard lock(harness.events.mutex);
  EXPECT_EQ(harness.dialogs,
            std::vector<QString>{QStringLiteral(
                "Error | [Packet capture] Cannot send UDP-packet to the network stack")});
}

}  // namespace
