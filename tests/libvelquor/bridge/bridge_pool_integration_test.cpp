// Whole pools against testbed bridge peers on loopback: payload both ways over TCP bridges, UDP
// bridges and a mix, FIN and RST, faults injected by the bridges, and malformed bridge input.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bridge_packets.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "pool_fixture.h"

namespace libvelquor::pool_testing {
namespace {

namespace pp = proxy_protocol;

// 64-bit FNV-1a: each byte is xored in before the multiplication, so the order of the bytes
// matters, and the product wraps modulo 2^64 as the algorithm intends. Empty input returns the
// starting value. The three overloads give equal hashes for equal bytes, whichever container holds
// them, so the destination's byte vector can be compared with the program's string, and a mismatch
// prints two numbers instead of megabytes.
uint64_t fnv1a(const uint8_t* data, std::size_t size) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 0x100000001b3ull;
  }
  return hash;
}
uint64_t fnv1a(const std::string& text) {
  return fnv1a(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
uint64_t fnv1a(const std::vector<uint8_t>& bytes) { return fnv1a(bytes.data(), bytes.size()); }

// The same seed yields the same bytes on every run and platform, because the standard fixes the
// output sequence of mt19937. The cast keeps the low 8 bits of each 32-bit output.
std::vector<uint8_t> random_bytes(std::size_t size, uint32_t seed) {
  std::mt19937 generator(seed);
  std::vector<uint8_t> bytes(size);
  for (auto& byte : bytes) byte = static_cast<uint8_t>(generator());
  return bytes;
}

std::string as_text(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Equal texts, or where and how they part (without printing kilobytes of payload).
::testing::AssertionResult same_text(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // The scan stops at the end of the shorter text, so `at` never exceeds either size and both
  // substr calls are valid. "abc" against "abcd" stops at 3 and reports "" instead of "d".
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure()
         << "sizes " << actual.size() << " and " << expected.size() << ", first difference at "
         << at << ": \"" << actual.substr(at, 40) << "\" instead of \"" << expected.substr(at, 40)
         << "\"";
}

// Every datagram exactly once, in any order.
::testing::AssertionResult same_datagrams(const std::vector<std::string>& actual,
                                          const std::vector<std::string>& expected) {
  // Multisets ignore the order but keep the number of copies: {"a", "b"} equals {"b", "a"}, while
  // {"a", "a"} differs from both, although the sizes agree.
  const std::multiset<std::string> a(actual.begin(), actual.end());
  const std::multiset<std::string> e(expected.begin(), expected.end());
  if (a == e) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << actual.size() << " datagrams instead of " << expected.size() << ";";
  // This walks the received side: a datagram that came twice but was sent once is listed twice,
  // each time with "2x". One that never came shows only in the totals already written.
  for (const auto& datagram : a) {
    if (a.count(datagram) != e.count(datagram)) {
      failure << " \"" << datagram.substr(0, 16) << "\" " << a.count(datagram) << "x;";
    }
  }
  return failure;
}

// ---- payload over every kind of bridge set ----

struct Topology {
  int32_t protocol;  // original connection: 2 TCP, 4 UDP
  // How many TCP and UDP sockets the pool is asked for. The tests add one bridge per socket, so
  // the sum is also the number of bridges.
  uint8_t tcp;
  uint8_t udp;
};

// GoogleTest needs names that are unique within a suite and made of letters, digits and
// underscores. {2, 2, 2} becomes "TcpGame_Tcp2_Udp2"; std::to_string prints the uint8_t counts as
// numbers, not as characters.
std::string topology_name(const ::testing::TestParamInfo<Topology>& info) {
  return std::string(info.param.protocol == 2 ? "TcpGame" : "UdpGame") + "_Tcp" +
         std::to_string(info.param.tcp) + "_Udp" + std::to_string(info.param.udp);
}

// Gives each test a harness with the bridges of its topology already added; the test itself starts
// the pool. PoolTcpCloseTest derives from it for this setup alone: payload tests are registered
// for this fixture and don't run again for the derived one.
class PoolPayloadTest : public ::testing::TestWithParam<Topology> {
 protected:
  PoolPayloadTest() {
    const Topology& topology = GetParam();
    // One route per bridge: as many bridges as sockets, all of them in front of one peer.
    for (int32_t id = 1; id <= topology.tcp + topology.udp; ++id) {
      // Bridge 1 gets peer_of 0 and the others refer to it, so the tests ask peer 1 for sessions
      // and counters, whatever the topology. Three bridges get pings 11, 12 and 13 and peer_of 0,
      // 1 and 1.
      harness.add_bridge(id, BridgeOptions{.ipv4_ping = 10 + id, .peer_of = id == 1 ? 0 : 1});
    }
  }
  std::size_t socket_count() const { return GetParam().tcp + GetParam().udp; }

  // The default initializer runs before the constructor's body, which already adds bridges to the
  // harness.
  PoolHarness harness{HarnessOptions{.debug_log = false}};
};

TEST_P(PoolPayloadTest, PayloadCrossesBothWays) {
  const Topology& topology = GetParam();
  // Starts at -1, so a start that never stores its result fails the check for 0 as well.
  int code = -1;
  auto pool = harness.start_pool(
      PoolArgs{.protocol = topology.protocol, .tcp = topology.tcp, .udp = topology.udp}, "first;",
      &code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(pool->get_sockets().size(), socket_count());
  ASSERT_TRUE(harness.wait_accepted(pool, socket_count()));

  // The payload given to start_pool is echoed like the rest, so it has to head the list of what is
  // expected back.
  std::vector<std::string> sent = {"first;"};
  for (int i = 0; i < 40; ++i) {
    // The number makes every message unique, which the comparison needs to tell a lost one from a
    // repeated one. The padding varies the size: none for i = 0, 888 characters for i = 24, and 25
    // for i = 25, where 925 wraps past 900.
    sent.push_back("message-" + std::to_string(i) + ";" + std::string(i * 37 % 900, 'a' + i % 26));
    // Points into `sent` and holds only until the next push_back, which may move the strings; each
    // round finishes with it before that.
    const std::string& message = sent.back();
    ASSERT_EQ(pool->send_payload(reinterpret_cast<const uint8_t*>(message.data()), message.size()),
              0);
    // The wait accepts more datagrams than were sent, so that a duplicate is reported by the
    // comparison at the end and not by a timeout here.
    if (topology.protocol == 4) {
      // Datagrams one by one, each echoed before the next.
      ASSERT_TRUE(harness.run_until(
          [&] { return harness.events_of(pool).datagrams.size() >= sent.size(); }));
    }
  }
  if (topology.protocol == 2) {
    // TCP keeps no message boundaries, so the messages are joined and compared as one stream.
    std::string expected;
    for (const auto& message : sent) expected += message;
    const bool complete = harness.run_until(
        [&] { return harness.events_of(pool).payload.size() >= expected.size(); });
    // The session may be null, for example when the pool never reached the peer, so each use in
    // the failure message falls back to 0.
    const auto session = harness.session(1, pool);
    ASSERT_TRUE(complete) << "destination " << harness.tcp_echo->received_size() << ", program "
                          << harness.events_of(pool).payload.size() << " of " << expected.size()
                          << ", peer sent downstream "
                          << (session ? session->downstream_packets : 0) << " unconfirmed "
                          << (session ? session->downstream_unconfirmed : 0) << " upstream "
                          << (session ? session->upstream_packets : 0) << " dup "
                          << (session ? session->upstream_duplicates : 0) << " ooo "
                          << (session ? session->upstream_out_of_order : 0) << " pool last "
                          << pool->get_last_upstream_number() << " unconfirmed "
                          << pool->get_unconfirmed_data_packets() << " errors "
                          << harness.peer(1).counters().protocol_errors << " malformed "
                          << harness.peer(1).counters().malformed << " lines "
                          << ::testing::PrintToString(harness.events.lines);
    // Upstream arrived in order at the destination, and downstream in order at the program.
    EXPECT_TRUE(same_text(as_text(harness.tcp_echo->received()), expected));
    EXPECT_TRUE(same_text(harness.events_of(pool).payload, expected));
  } else {
    const auto datagrams = harness.events_of(pool).datagrams;
    // Every datagram once, whatever the number of bridges that carried it.
    EXPECT_TRUE(same_datagrams(datagrams, sent));
    EXPECT_TRUE(same_datagrams(harness.udp_echo->received(), sent));
  }
  EXPECT_FALSE(pool->is_closed());
  EXPECT_FALSE(harness.events.logged("[Socket"));  // no socket error at all
}

// FIN and RST of TCP games.
class PoolTcpCloseTest : public PoolPayloadTest {
 protected:
  // A TCP game's pool over this topology's bridges, started with `first_payload`, once every
  // bridge has accepted it and the destination has the payload; null after a failure.
  std::shared_ptr<BridgePool> start_tcp_pool(const std::string& first_payload) {
    const Topology& topology = GetParam();
    int code = -1;
    auto pool = harness.start_pool(
        PoolArgs{.protocol = 2, .tcp = topology.tcp, .udp = topology.udp}, first_payload, &code);
    // ASSERT_* returns without a value and can't be used in a function that returns one. Failures
    // are recorded with EXPECT_* and signalled by null, so each caller has to check the pool
    // before using it.
    EXPECT_EQ(code, 0);
    if (code != 0) return nullptr;
    const bool started = harness.wait_accepted(pool, socket_count()) && harness.run_until([&] {
      return harness.tcp_echo->received_size() == first_payload.size();
    });
    EXPECT_TRUE(started) << "not accepted, or the payload did not reach the destination";
    return started ? pool : nullptr;
  }
};

TEST_P(PoolTcpCloseTest, FinCrossesBothWaysAndClosesThePool) {
  auto pool = start_tcp_pool("before fin");
  ASSERT_TRUE(pool);
  // With the echo already back, no payload is in flight when the FIN goes out, and the steps below
  // depend on the FIN alone.
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).payload == "before fin"; }));
  pool->send_tcp_fin();
  // The destination sees the FIN behind the payload and answers with its own.
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).fin == 1; }));
  EXPECT_TRUE(harness.tcp_echo->eof());
  EXPECT_EQ(as_text(harness.tcp_echo->received()), "before fin");
  ASSERT_TRUE(harness.run_until([&] { return pool->is_closed(); }));
  // Taken after the close, so a FIN or close event repeated on the way there would show in the
  // counts.
  const PoolEvents events = harness.events_of(pool);
  EXPECT_EQ(events.fin, 1);
  EXPECT_EQ(events.closed, 1);
}

TEST_P(PoolTcpCloseTest, RstFromGameResetsTheDestination) {
  auto pool = start_tcp_pool("x");
  ASSERT_TRUE(pool);
  pool->send_tcp_rst();
  // The pool closes within send_tcp_rst itself, before the context runs again. The reset must
  // still reach the destination afterwards, which is why only that is waited for.
  EXPECT_TRUE(pool->is_closed());
  ASSERT_TRUE(harness.run_until([&] { return harness.tcp_echo->reset(); }));
  // The event counts resets that come from the destination; the game's own must not be echoed back
  // to it.
  EXPECT_EQ(harness.events_of(pool).rst, 0);
}

TEST_P(PoolTcpCloseTest, RstFromDestinationReachesTheGameOnce) {
  auto pool = start_tcp_pool("x");
  ASSERT_TRUE(pool);
  harness.tcp_echo->reset_all();
  ASSERT_TRUE(harness.run_until([&] { return pool->is_closed(); }));
  const PoolEvents events = harness.events_of(pool);
  // With several bridges the reset could be announced over more than one of them; the game must
  // still see a single RST and a single close.
  EXPECT_EQ(events.rst, 1);
  EXPECT_EQ(events.closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Topologies, PoolPayloadTest,
                         ::testing::Values(Topology{2, 1, 0}, Topology{2, 0, 1}, Topology{2, 4, 0},
                                           Topology{2, 0, 4}, Topology{2, 2, 2}, Topology{4, 1, 0},
                                           Topology{4, 0, 1}, Topology{4, 4, 0}, Topology{4, 0, 4},
                                           Topology{4, 2, 2}),
                         topology_name);
// Only topologies with protocol 2, because FIN and RST exist only in TCP.
INSTANTIATE_TEST_SUITE_P(Topologies, PoolTcpCloseTest,
                         ::testing::Values(Topology{2, 1, 0}, Topology{2, 0, 1}, Topology{2, 4, 0},
                                           Topology{2, 0, 4}, Topology{2, 2, 2}),
                         topology_name);

// ---- faults injected by the bridges ----

class PoolFaultTest : public ::testing::TestWithParam<Topology> {};

// 5 % drop, reordering and duplication on every bridge, both directions: 4 MiB each way arrive
// byte for byte; the pool retransmits and reports losses.
TEST_P(PoolFaultTest, FourMebibytesSurviveDropReorderAndDuplication) {
  const Topology& topology = GetParam();
  // Gaps are asked for and resent after 200 ms instead of a second: the run stays short.
  HarnessOptions options{.debug_log = false};
  options.peer_config.resend_after = 200ms;
  options.bridge_keep_alive = 300ms;
  // Built inside the test and not in the fixture, because the shortened timings must be in the
  // options before construction.
  PoolHarness harness(options);
  const std::size_t sockets = topology.tcp + topology.udp;
  for (int32_t id = 1; id <= static_cast<int32_t>(sockets); ++id) {
    harness.add_bridge(id, BridgeOptions{.ipv4_ping = 10 + id, .peer_of = id == 1 ? 0 : 1});
  }
  velquor_testbed::BridgeFaults faults;
  faults.drop_percent = 5;
  faults.duplicate_percent = 5;
  faults.reorder_percent = 5;
  faults.delay = 20ms;
  // Setting the faults on peer 1 covers all bridges, since the others refer to it. They are in
  // place before the pool starts, so none of its traffic passes earlier.
  harness.peer(1).set_faults(faults);
  int code = -1;
  // The start payload is empty, so the stream consists of exactly the bytes of `data` and both
  // hashes can be compared with it directly.
  auto pool = harness.start_pool(PoolArgs{.protocol = 2, .tcp = topology.tcp, .udp = topology.udp},
                                 "", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.wait_accepted(pool, sockets));

  const std::vector<uint8_t> data = random_bytes(4u << 20, 1234);
  PoolHarness::UpstreamFeeder feeder(pool, data, 16 * 1024);
  const bool done = harness.run_until(
      [&] {
        // Feeding happens inside the condition, which is evaluated again and again while the
        // context runs. Sending, echoing and resending thus interleave on this thread; without the
        // call nothing would be sent and the wait would time out.
        feeder.step();
        return harness.tcp_echo->received_size() >= data.size() &&
               harness.events_of(pool).payload.size() >= data.size();
      },
      25s);
  const auto session = harness.session(1, pool);
  ASSERT_TRUE(done) << "fed " << feeder.offset() << ", destination "
                    << harness.tcp_echo->received_size() << ", program "
                    << harness.events_of(pool).payload.size() << "; pool: last upstream "
                    << pool->get_last_upstream_number() << ", unconfirmed "
                    << pool->get_unconfirmed_data_packets() << ", queued "
                    << pool->get_outbound_packet_count() << ", next downstream "
                    << pool->get_next_downstream_number() << ", closed " << pool->is_closed()
                    << "; peer: upstream " << (session ? session->upstream_packets : 0)
                    << ", downstream " << (session ? session->downstream_packets : 0)
                    << " unconfirmed " << (session ? session->downstream_unconfirmed : 0)
                    << ", confirmations " << (session ? session->confirmations_received : 0)
                    << ", retransmission requests sent "
                    << harness.peer(1).counters().retransmission_requests_sent << ", received "
                    << harness.peer(1).counters().received[13] << ", errors "
                    << harness.peer(1).counters().protocol_errors << "; lines "
                    << ::testing::PrintToString(harness.events.lines_with("]"));
  // The wait ends at "at least" the full size; the exact size checks catch surplus bytes, such as
  // a duplicate delivered twice, and the hashes catch bytes that are wrong or out of place.
  EXPECT_EQ(harness.tcp_echo->received_size(), data.size());
  EXPECT_EQ(fnv1a(harness.tcp_echo->received()), fnv1a(data));
  const PoolEvents events = harness.events_of(pool);
  EXPECT_EQ(events.payload.size(), data.size());
  EXPECT_EQ(fnv1a(events.payload), fnv1a(data));
  EXPECT_FALSE(pool->is_closed());

  // Retransmission happened both ways: the pool asked for missing downstream packets, and the
  // bridges asked it (or their own resends filled the gaps).
  const auto counters = harness.peer(1).counters();
  const uint64_t requests_from_pool = counters.received[pp::message_code::retransmission_request];
  const uint64_t requests_to_pool = counters.retransmission_requests_sent;
  const uint64_t dropped = counters.dropped;
  // Proves that the faults were active: without a drop the comparisons above would say nothing
  // about recovery.
  EXPECT_GT(dropped, 0u);
  EXPECT_GT(requests_to_pool, 0u);
  EXPECT_GT(requests_from_pool, 0u);
}

// Loss reports need unconfirmed packets older than the loss age: a silent bridge gives them.
TEST(PoolLossTest, UnconfirmedPacketsAreReportedLost) {
  PoolHarness harness(HarnessOptions{.debug_log = false});
  auto& peer = harness.add_bridge(1);
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{.protocol = 4, .tcp = 0, .udp = 1}, "", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
  velquor_testbed::BridgeFaults faults;
  // Set only after the socket was accepted, because with everything dropped on the way in the
  // bridge could not have accepted it.
  faults.drop_percent = 100;
  faults.downstream = false;  // the datagrams vanish on the way in
  peer.set_faults(faults);
  const std::string datagram = "lost datagram";
  ASSERT_EQ(pool->send_payload(reinterpret_cast<const uint8_t*>(datagram.data()), datagram.size()),
            0);
  ASSERT_TRUE(harness.run_until(
      [&] {
        // The list of losses is shared under this mutex. The lock lasts for one check only, so the
        // callback that records a loss can take it between checks.
        std::lock_guard lock(harness.events.mutex);
        return !harness.events.lost.empty();
      },
      20s));
  std::lock_guard lock(harness.events.mutex);
  EXPECT_EQ(harness.events.lost[0].pool, pool.get());
  EXPECT_EQ(harness.events.lost[0].socket, pool->get_sockets()[0].get());
  // Nothing was sent at the start, so this datagram is the pool's first and must be reported with
  // number 1.
  EXPECT_EQ(harness.events.lost[0].number, 1u);
}

// UDP bridges only: a TCP bridge neither loses nor reorders, and a pool that uses one counts on
// that (it has no resend of a lost tail over TCP bridges).
INSTANTIATE_TEST_SUITE_P(Bridges, PoolFaultTest,
                         ::testing::Values(Topology{2, 0, 1}, Topology{2, 0, 2}), topology_name);

// ---- malformed input from a bridge ----

using bridge_packets::data_packet;
using bridge_packets::field_packet;

struct MalformedCase {
  // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  BridgeProtocol transport;
  std::vector<uint8_t> bytes;
  const char* line;    // a line that must appear
  bool socket_closed;  // the pool gives the socket up
};

class PoolMalformedInputTest : public ::testing::TestWithParam<MalformedCase> {};

// Each case first proves that the socket works, then has the bridge send the raw bytes, waits for
// the log line, and finally checks whether the socket was given up or still carries payload.
TEST_P(PoolMalformedInputTest, ClearErrorAndNoCrash) {
  const MalformedCase& c = GetParam();
  PoolHarness harness;
  auto& peer = harness.add_bridge(1);
  const bool tcp = c.transport == BridgeProtocol::TCP;
  int code = -1;
  auto pool = harness.start_pool(PoolArgs{.protocol = 2,
                                          .tcp = static_cast<uint8_t>(tcp ? 1 : 0),
                                          .udp = static_cast<uint8_t>(tcp ? 0 : 1)},
                                 "a", &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(harness.wait_accepted(pool, 1));
  ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).payload == "a"; }));
  // A shared pointer of its own keeps the socket alive, so its flags can still be read after the
  // pool has given it up.
  const auto socket = pool->get_sockets().at(0);
  const auto connections = peer.connections();
  // Exactly one connection, so index 0 below is sure to be the pool's socket.
  ASSERT_EQ(connections.size(), 1u);
  ASSERT_TRUE(peer.send_raw(connections[0].id, c.bytes));
  ASSERT_TRUE(harness.run_until([&] { return harness.events.logged(c.line); })) << c.line;
  if (c.socket_closed) {
    ASSERT_TRUE(harness.run_until([&] { return socket->has_flag(BridgePoolSocket::kClosed); }));
    EXPECT_TRUE(socket->has_flag(BridgePoolSocket::kFailed));
  } else {
    // The socket still carries payload afterwards.
    const std::string more = "b";
    ASSERT_EQ(pool->send_payload(reinterpret_cast<const uint8_t*>(more.data()), more.size()), 0);
    // The payload accumulates: "ab" shows that the new byte arrived and that the malformed input
    // added nothing between the two.
    ASSERT_TRUE(harness.run_until([&] { return harness.events_of(pool).payload == "ab"; }));
    EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kFailed));
  }
}

// The same bytes end differently by transport. In a TCP stream a corrupt header hides where the
// next packet starts, so the socket is closed; a bad UDP datagram is dropped alone, since the next
// one starts afresh. An unknown type with intact framing is survived on both, and a number beyond
// the receive window costs the socket on both.
std::vector<MalformedCase> malformed_cases() {
  const std::vector<uint8_t> bad_first_byte = {0x07, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x09};
  // Announces 16 MiB of fields but holds eight bytes.
  const std::vector<uint8_t> length_beyond = {0x01, 0xFF, 0xFF, 0xFF, 0x05, 0x01, 0x01, 0x09};
  const std::vector<uint8_t> unknown_type = field_packet(99);
  // 2^40, about 1.1 trillion, far ahead of a pool that has received a single byte of payload. The
  // literal is widened first, because shifting a plain int by 40 is undefined.
  const std::vector<uint8_t> huge_number = data_packet(uint64_t{1} << 40, "far ahead");
  return {
      {"TcpBadFirstByte", BridgeProtocol::TCP, bad_first_byte, "is corrupted", true},
      {"TcpLengthBeyondPacket", BridgeProtocol::TCP, length_beyond, "is corrupted", true},
      {"TcpUnknownMessageType", BridgeProtocol::TCP, unknown_type, "", false},
      {"TcpHugePacketNumber", BridgeProtocol::TCP, huge_number, "is beyond the receive window",
       true},
      {"UdpBadFirstByte", BridgeProtocol::UDP, bad_first_byte, "incomplete or/and corrupted",
       false},
      {"UdpLengthBeyondPacket", BridgeProtocol::UDP, length_beyond, "incomplete or/and corrupted",
       false},
      {"UdpUnknownMessageType", BridgeProtocol::UDP, unknown_type, "", false},
      {"UdpCounterExhausted", BridgeProtocol::UDP, data_packet(UINT64_MAX, "last"),
       "is beyond the receive window", true},
  };
}

INSTANTIATE_TEST_SUITE_P(Inputs, PoolMalformedInputTest, ::testing::ValuesIn(malformed_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace libvelquor::pool_testing
