// The pool's data paths with every socket connected to a scripted bridge end from the start:
// setup answers, payload both ways, confirmations, flow control, FIN/RST and malformed input.
#include <stdexcept>
#include <variant>

#include "pool_tick_fixture.h"

namespace libvelquor::tick_testing {
namespace {

// Each test builds a pool through make_pool, pushes data in from one end and checks what comes out
// at the other: upstream through send_payload, downstream through bridge().send. Callback results
// and log lines gather in events_, what the far end received is read with bridge().of, and both
// are awaited with pump, which takes the condition to wait for. Where a test has to show that
// nothing more happens, it calls settle before it looks. Time limits are reached by moving
// env_->clock or by passing a later time to the pool, so a test of a one-hour limit takes no hour.
class BridgePoolTest : public PoolTickTest {
 protected:
  void SetUp() override {
    PoolTickTest::SetUp();
    // The clock starts well away from zero because TimePoint{} stands for "no time yet".
    // ConstructionCountsLivePools compares one pool's time with its creation and another's with
    // TimePoint{}, and at zero the two checks could not be told apart.
    env_->clock = TimePoint{} + 1000s;
  }

  // A pool for an original connection (2 TCP, 4 UDP) with one socket per given bridge transport,
  // each ready for data unless `ready` is false.
  void make_pool(int32_t protocol, const std::vector<BridgeProtocol>& transports,
                 bool ready = true) {
    // The wanted routes are counted from the same list the sockets are made from, so {TCP, UDP}
    // gives tcp 1 and udp 1 and the pool starts with exactly the sockets it wants.
    DesiredRoutes routes;
    for (auto transport : transports)
      ++(transport == BridgeProtocol::TCP ? routes.tcp : routes.udp);
    PoolTickTest::make_pool(protocol, transports.size(), routes);
    // List order matters: the tests address sockets_[i] and bridge(i) as the pair made for
    // transports[i].
    for (auto transport : transports) add_connected_socket(transport, ready);
    settle();
  }
};

// Both ways of making a pool apply the same check. The factory returns it as an Error with a code,
// the constructor throws it as a logic_error with the same text.
TEST_F(BridgePoolTest, CreationRefusesBadArguments) {
  const auto process = std::make_shared<ProcessInformation>("game.exe", 1);
  VELQUOR_HOST_ADDRESS v4{};
  v4.version = 4;
  VELQUOR_HOST_ADDRESS bad_version{};
  bad_version.version = 5;
  const struct {
    const char* name;
    int32_t protocol;
    std::shared_ptr<ProcessInformation> process;
    VELQUOR_HOST_ADDRESS destination;
    int code;
    const char* text;
  } cases[] = {
      {"protocol 3", 3, process, v4, VELQUOR_E_BAD_PROTOCOL, "Invalid connection protocol: 3"},
      {"protocol 0", 0, process, v4, VELQUOR_E_BAD_PROTOCOL, "Invalid connection protocol: 0"},
      {"no process", 2, nullptr, v4, VELQUOR_E_NULL_POINTER, "Null pointer to process information"},
      // Read for the construction's log line (logging is on here).
      {"destination version 5", 4, process, bad_version, VELQUOR_E_BAD_IP_VERSION,
       "Bad IP-address version"},
  };
  // Taken before the refusals, because a constructor that throws gets no destructor call: a count
  // raised before the check would stay too high, and the comparison after the loop would show it.
  const uint64_t live = BridgePool::get_live_pool_count();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto made = BridgePool::create(env_, BridgePoolID(1), nullptr, nullptr, c.protocol, {},
                                         nullptr, c.destination, 1, c.process);
    ASSERT_TRUE(has_error(made));
    EXPECT_EQ(std::get<Error>(made).code(), c.code);
    EXPECT_EQ(std::get<Error>(made).view(), c.text);
    // Arguments the check refuses are a caller's fault when they reach the constructor.
    try {
      BridgePool pool(env_, BridgePoolID(1), nullptr, nullptr, c.protocol, {}, nullptr,
                      c.destination, 1, c.process);
      // Reached only if the constructor let the bad arguments through; without it a missing
      // exception would pass unnoticed.
      ADD_FAILURE();
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), c.text);
    }
  }
  EXPECT_EQ(BridgePool::get_live_pool_count(), live);
  // A destroyed pool gives its ID back, as ConstructionCountsLivePools shows; a refused one must
  // not, since it never took the ID over.
  EXPECT_TRUE(env_->released.empty());
  // The same v4 address, port and process as above now pass, which ties the refusals to the one
  // argument each case spoils.
  const auto made =
      BridgePool::create(env_, BridgePoolID(3), nullptr, nullptr, 4, {}, nullptr, v4, 1, process);
  ASSERT_FALSE(has_error(made));
  EXPECT_TRUE(std::get<std::shared_ptr<BridgePool>>(made)->is_original_conn_udp());
  EXPECT_TRUE(events_.logged("[BridgePool #3] Destination: [0.0.0.0]:1/UDP"));
}

TEST_F(BridgePoolTest, ConstructionCountsLivePools) {
  VELQUOR_HOST_ADDRESS destination{};
  auto process = std::make_shared<ProcessInformation>("game.exe", 1);
  const uint64_t before = BridgePool::get_live_pool_count();
  {
    // Protocol 4 is the UDP pool and 2 the TCP one; the time checks below depend on which is
    // which.
    BridgePool a(env_, BridgePoolID(5), nullptr, nullptr, 4, {}, nullptr, destination, 1, process);
    BridgePool b(env_, BridgePoolID(6), nullptr, nullptr, 2, {}, nullptr, destination, 1, process);
    EXPECT_EQ(BridgePool::get_live_pool_count(), before + 2);
    EXPECT_NE(a.get_session_gid(), b.get_session_gid());
    // The session GID is laid out as a random UUID: the high four bits of byte 6 hold version 4,
    // and the top two bits of byte 8 are binary 10. A byte 6 of 0x4A gives 4 after the shift, and
    // a byte 8 of 0xBF gives 2.
    EXPECT_EQ(a.get_session_gid()[6] >> 4, 4);
    EXPECT_EQ(a.get_session_gid()[8] >> 6, 2);
    // A UDP pool counts its creation as the last upstream payload, so time since then can be
    // measured before the program has sent anything. The TCP pool leaves the value unset.
    EXPECT_EQ(a.get_last_udp_upstream_payload_at(), a.get_created_at());
    EXPECT_EQ(b.get_last_udp_upstream_payload_at(), TimePoint{});
  }
  EXPECT_EQ(BridgePool::get_live_pool_count(), before);
  // Locals are destroyed in reverse order, so b gives back 6 before a gives back 5.
  EXPECT_EQ(env_->released, (std::vector<uint32_t>{6, 5}));
}

TEST_F(BridgePoolTest, FactoryBuildsCommonHeader) {
  make_pool(2, {});
  // 40 is the room offered, not the size of the result: the packet ends up with the 31 bytes its
  // header fields need.
  auto made =
      pool_->make_shared_outbound_packet(pp::message_code::keep_alive_request, 40, env_->clock);
  ASSERT_FALSE(has_error(made));
  const auto& packet = std::get<std::shared_ptr<OutboundPacket>>(made);
  ASSERT_EQ(packet->bytes.size(), 31u);
  EXPECT_EQ(packet->bytes[0], 0x01);
  EXPECT_EQ(packet->bytes[1], 0x1B);
  // A keep-alive request is not numbered, so it takes no place in the sequence of data packets and
  // nobody confirms it by number.
  EXPECT_FALSE(packet->number.has_value());
  // 20 bytes hold the message and marker fields but not the session: that field's failure.
  const auto refused = pool_->make_shared_outbound_packet(7, 20, env_->clock);
  ASSERT_TRUE(has_error(refused));
  EXPECT_EQ(std::get<Error>(refused).view(), "Cannot add Session GID");
  EXPECT_EQ(std::get<Error>(refused).code(), VELQUOR_E_BUFFER_TOO_SMALL);
}

TEST_F(BridgePoolTest, ReadySocketSendsProcessInformation) {
  make_pool(2, {BridgeProtocol::TCP});
  ASSERT_TRUE(pump([&] { return !bridge().of(pp::message_code::process_information).empty(); }));
  const Message info = bridge().of(pp::message_code::process_information).front();
  EXPECT_EQ(info.text(pp::field_id::process_name), "game.exe");
  EXPECT_EQ(info.u64(pp::field_id::process_id), 1234u);
  EXPECT_EQ(pp::PacketBuffer::find_field(info.view(), pp::field_id::session_gid).size(), 16u);
}

// Shows the three outcomes of a setup response: accepted, unreadable and refused. A refusal costs
// the pool that socket alone.
TEST_F(BridgePoolTest, SetupResponsesByStatus) {
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::UDP});
  auto status = [](uint32_t value) {
    return field_packet(
        pp::message_code::connection_setup_response,
        [&](pp::PacketBufferWriter& w) { w.add_uint_field(pp::field_id::status, value); });
  };
  bridge(0).send(status(2));
  ASSERT_TRUE(pump([&] { return sockets_[0]->has_flag(BridgePoolSocket::kAccepted); }));
  EXPECT_TRUE(events_.rejections.empty());

  // A status of 0 is treated like a missing field: it is logged and the socket is neither accepted
  // nor failed, so the refusal sent next on the same socket still takes effect.
  bridge(1).send(status(0));
  ASSERT_TRUE(pump([&] { return events_.logged("does not contain status"); }));
  bridge(1).send(status(7));
  ASSERT_TRUE(pump([&] { return !events_.rejections.empty(); }));
  EXPECT_EQ(events_.rejections,
            std::vector<std::string>{"Too many connections on FS for this user"});
  EXPECT_TRUE(sockets_[1]->has_flag(BridgePoolSocket::kFailed));
  // Socket 0 was accepted, so the pool still has a bridge to work with.
  EXPECT_FALSE(pool_->is_closed());
}

// Refusals must not count as a sign of life. If each one renewed the time of the last answer, a
// pool whose bridges all refuse would stay open for as long as they kept refusing.
TEST_F(BridgePoolTest, PoolWhoseBridgesOnlyRefuseEndsAsWithoutLiveBridges) {
  make_pool(2, {BridgeProtocol::TCP});
  const auto refusal =
      field_packet(pp::message_code::connection_setup_response,
                   [](pp::PacketBufferWriter& w) { w.add_uint_field(pp::field_id::status, 7); });
  // A refusal every second, as the replacements of a refusing bridge bring them.
  for (std::size_t refused = 1; refused <= 10; ++refused) {
    // The clock moves before the refusal is sent, so the nth check runs n seconds after the pool
    // was made. The first nine leave it open; the tenth reaches 10 s, the same silence that ends
    // the pool in KeepAlive.
    env_->clock += 1s;
    bridge().send(refusal);
    ASSERT_TRUE(pump([&] { return events_.rejections.size() == refused; }));
    EXPECT_EQ(pool_->ensure_data_sequences_integrity(env_->clock).code(), 0);
    EXPECT_EQ(pool_->is_closed(), refused == 10);
  }
  EXPECT_TRUE(events_.logged("Close: No alive bridges"));
}

// A payload is cut to what a datagram to an unreliable bridge may carry: 1000 bytes become 444 +
// 444 + 112. Each piece is a data packet of its own, with its own number and its own confirmation.
TEST_F(BridgePoolTest, UpstreamChunksOverUnreliableBridges) {
  make_pool(2, {BridgeProtocol::UDP});
  // The temporary string is gone once this statement ends, so send_payload has to copy whatever it
  // sends later.
  ASSERT_EQ(
      pool_->send_payload(reinterpret_cast<const uint8_t*>(std::string(1000, 'x').data()), 1000),
      0);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 3; }));
  const auto data = bridge().of(pp::message_code::data);
  const std::size_t sizes[] = {444, 444, 112};
  for (std::size_t i = 0; i < 3; ++i) {
    // Numbers start at 1, not 0, and follow each other without a gap; the far end relies on that
    // to find lost packets.
    EXPECT_EQ(data[i].u64(pp::field_id::packet_number), i + 1);
    EXPECT_EQ(data[i].text(pp::field_id::payload).size(), sizes[i]);
    EXPECT_EQ(data[i].u64(pp::field_id::need_confirmation), 1u);
  }
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 3u);
}

// The original connection is TCP here as in the test before, and only the bridge differs. So the
// bridge's transport decides about splitting, not the protocol of the game's connection.
TEST_F(BridgePoolTest, UpstreamWholePayloadWithTcpBridge) {
  make_pool(2, {BridgeProtocol::TCP});
  ASSERT_EQ(
      pool_->send_payload(reinterpret_cast<const uint8_t*>(std::string(1000, 'x').data()), 1000),
      0);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 1; }));
  EXPECT_EQ(bridge().of(pp::message_code::data)[0].text(pp::field_id::payload).size(), 1000u);
}

// Having no socket is not an error for the sender: the packet gets its number and waits in the
// pool's queue.
TEST_F(BridgePoolTest, PayloadWithoutSocketsIsQueued) {
  make_pool(4, {});
  const uint8_t byte = 1;
  EXPECT_EQ(pool_->send_payload(&byte, 1), 0);
  // An empty payload succeeds but uses up neither a number nor a place in the queue, so both
  // values below stay at 1.
  EXPECT_EQ(pool_->send_payload(&byte, 0), 0);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);
  EXPECT_EQ(pool_->get_last_upstream_number(), 1u);
}

// The program is told to stop sending at about a hundred unconfirmed packets and to go on once the
// count is below a hundred again. It hears of each change once, not of every packet.
TEST_F(BridgePoolTest, FlowControlPausesAtHundredUnconfirmed) {
  make_pool(2, {BridgeProtocol::TCP});
  const uint8_t byte = 'a';
  for (int i = 0; i < 99; ++i) ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_TRUE(events_.buffer_states.empty());
  // Two sends carry the count from 99 to 101, past the limit, and still bring a single "false".
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_EQ(events_.buffer_states, std::vector<bool>{false});
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 101u);

  // Both packets confirmed below were sent before this step, so each gives a ping of 30 ms.
  env_->clock += 30ms;
  bridge().send(confirmation(1));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 100; }));
  // Back at 100 the pool is still paused; the confirmation that brings the count to 99 lifts the
  // pause.
  EXPECT_EQ(events_.buffer_states, std::vector<bool>{false});
  bridge().send(confirmation(2));
  ASSERT_TRUE(pump([&] { return events_.buffer_states.size() == 2; }));
  EXPECT_EQ(events_.buffer_states, (std::vector<bool>{false, true}));
  EXPECT_EQ(events_.pings, (std::vector<Ping>{30, 30}));
  // With one socket its confirmation is the last one a packet can get, so packets 1 and 2 leave
  // the queue at once: 101 - 2 = 99.
  EXPECT_EQ(pool_->get_outbound_packet_count(), 99u);
}

// 120 packets are well over the limit that pauses a TCP original, yet no buffer state is reported:
// holding back a datagram sender would only make its data late.
TEST_F(BridgePoolTest, UdpOriginalIsNeverPaused) {
  make_pool(4, {BridgeProtocol::UDP});
  const uint8_t byte = 'a';
  for (int i = 0; i < 120; ++i) ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_TRUE(events_.buffer_states.empty());
}

// A packet is confirmed when the first socket reports it, and leaves the queue when every socket
// has. The first confirmation gives the connection's ping, each of the two gives its own socket's
// round-trip time.
TEST_F(BridgePoolTest, ConfirmationsThroughTwoSockets) {
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::TCP});
  const uint8_t byte = 'a';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  env_->clock += 20ms;
  bridge(0).send(confirmation(1));
  ASSERT_TRUE(pump([&] { return events_.socket_rtts.size() == 1; }));
  EXPECT_EQ(events_.pings, std::vector<Ping>{20});
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 0u);
  // The packet stays queued although nothing is unconfirmed, because the second socket's answer is
  // still needed to measure that socket.
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);
  bridge(1).send(confirmation(1));
  ASSERT_TRUE(pump([&] { return events_.socket_rtts.size() == 2; }));
  EXPECT_EQ(events_.pings.size(), 1u);
  EXPECT_TRUE(events_.logged("Received duplicate confirmation for outbound packet 1"));
  EXPECT_EQ(pool_->get_outbound_packet_count(), 0u);
  // A confirmation of a packet no longer queued and one without a number.
  bridge(1).send(confirmation(1));
  // Sent last on the same stream, so once its log line appears the stale confirmation before it
  // has been handled too, and the unchanged count of round-trip times covers both.
  bridge(1).send(field_packet(pp::message_code::confirmation));
  ASSERT_TRUE(pump([&] { return events_.logged("Cannot process confirmation"); }));
  EXPECT_EQ(events_.socket_rtts.size(), 2u);
}

// For a UDP original a packet is dropped at an age of exactly 5 s even if no bridge confirmed it,
// and the unconfirmed count falls with it. The later time is passed as an argument; the clock
// itself stays put.
TEST_F(BridgePoolTest, QueueExpiry) {
  make_pool(4, {BridgeProtocol::UDP});
  const uint8_t byte = 'a';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_EQ(pool_->erase_obsolete_outbound_packets(env_->clock + 4999ms).code(), 0);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);
  EXPECT_EQ(pool_->erase_obsolete_outbound_packets(env_->clock + 5s).code(), 0);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 0u);
  EXPECT_EQ(pool_->get_unconfirmed_data_packets(), 0u);
}

// A TCP original cannot do without any byte, so age alone does not remove a packet: it must have
// been confirmed by at least one socket as well.
TEST_F(BridgePoolTest, TcpQueueKeepsUnconfirmedAndDropsConfirmedAfterOneSecond) {
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::TCP});
  const uint8_t byte = 'a';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  // Only one of the two sockets confirms packet 1. That is why it remains queued and has to wait
  // for the age limit instead of leaving at once.
  bridge(0).send(confirmation(1));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 1; }));
  pool_->erase_obsolete_outbound_packets(env_->clock + 999ms);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 2u);
  pool_->erase_obsolete_outbound_packets(env_->clock + 1h);
  EXPECT_EQ(pool_->get_outbound_packet_count(), 1u);  // packet 2: never confirmed, never dropped
}

TEST_F(BridgePoolTest, TcpDownstreamInOrderWithOneRetransmissionRequest) {
  make_pool(2, {BridgeProtocol::UDP});
  // 3 arrives while 2 is expected, so it is held back and 2..2 is requested. 4 is held as well but
  // opens no new gap, so there is no second request. 2 then releases 2, 3 and 4 in order.
  for (uint64_t number : {1, 3, 4, 2}) bridge().send(data_packet(number, std::to_string(number)));
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 4; }));
  EXPECT_EQ(events_.payloads, (std::vector<std::string>{"1", "2", "3", "4"}));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::confirmation).size() == 4; }));
  const auto requests = bridge().of(pp::message_code::retransmission_request);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].u64(pp::field_id::first_expected_number), 2u);
  EXPECT_EQ(requests[0].u64(pp::field_id::last_expected_number), 2u);
  EXPECT_EQ(pool_->get_next_downstream_number(), 5u);
  // A duplicate is dropped but still confirmed.
  bridge().send(data_packet(2, "again"));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::confirmation).size() == 5; }));
  EXPECT_EQ(events_.payloads.size(), 4u);
}

// A request or its answer can itself be lost on an unreliable bridge, so asking once is not enough
// and the periodic check asks again while the gap is open.
TEST_F(BridgePoolTest, OutstandingGapIsReRequestedEachTickOverUnreliableBridges) {
  make_pool(2, {BridgeProtocol::UDP});
  bridge().send(data_packet(3, "3"));
  ASSERT_TRUE(
      pump([&] { return bridge().of(pp::message_code::retransmission_request).size() == 1; }));
  env_->clock += 100ms;
  EXPECT_EQ(pool_->ensure_data_sequences_integrity(env_->clock).code(), 0);
  ASSERT_TRUE(
      pump([&] { return bridge().of(pp::message_code::retransmission_request).size() == 2; }));
  // One number of the outstanding gap 1..2, as a single-number range.
  const Message again = bridge().of(pp::message_code::retransmission_request)[1];
  const uint64_t number = again.u64(pp::field_id::first_expected_number);
  // Either number is accepted, since the test does not depend on which part of the gap the pool
  // picks.
  EXPECT_TRUE(number == 1 || number == 2);
  EXPECT_EQ(again.u64(pp::field_id::last_expected_number), number);
}

// A game's packets make no line each at the debug level, where a whole session is logged: the
// pool counts them and logs the totals once, when it goes. The lines of single packets come with
// the trace level's handler only.
TEST_F(BridgePoolTest, PacketsAreCountedAndLoggedOneByOneOnlyAtTheTraceLevel) {
  // Taken away before the pool is made, so lines written during its setup would be counted as
  // well.
  velquor_log_set_trace_handler(nullptr);
  make_pool(2, {BridgeProtocol::TCP});
  const std::string payload(10, 'u');
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(pool_->send_payload(reinterpret_cast<const uint8_t*>(payload.data()), 10), 0);
  }
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 20; }));
  // Confirming all 20 packets takes the pool through the removal of confirmed packets, whose log
  // lines are among those looked for below.
  for (uint64_t number = 1; number <= 20; ++number) bridge().send(confirmation(number));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 0; }));
  // 3 twice, 5 before 4.
  for (uint64_t number : {1, 2, 3, 3, 5, 4}) bridge().send(data_packet(number, "d"));
  // The second 3 comes before 5 and 4 on the same stream, so with the fifth payload in, the
  // duplicate has been counted too.
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 5; }));

  for (const char* per_packet :
       {"Send new packet", "confirmation for outbound packet", "Delete fully confirmed",
        "Received new packet", "Received duplicate packet", "Store packet",
        "Restore pending downstream packet", "Usage of buffer", "ignore activation",
        "No more outbound packets"}) {
    EXPECT_EQ(events_.count(per_packet), 0u) << per_packet;
  }
  // The totals are written when the pool goes, so it must be gone before they are checked. Up: 20
  // packets of 10 bytes. Down: 1 to 5 with one byte each; the second 3 is the duplicate, and 5
  // ahead of 4 is the one out of order.
  reset_pool("test end");
  EXPECT_TRUE(events_.logged(
      "[BridgePool #42] Carried up 20 packets (200 bytes of payload), down 5 packets (5 bytes); "
      "1 duplicate, 1 out of order, 0 sent again"));
}

// A UDP game gets packets as they arrive: 4 does not wait for 2 and 3, and the gap is not
// requested again. Late numbers are still handed over, and only a repeated one is dropped.
TEST_F(BridgePoolTest, UdpDownstreamWithoutDuplicates) {
  make_pool(4, {BridgeProtocol::UDP});
  for (uint64_t number : {1, 4, 2, 3, 2})
    bridge().send(data_packet(number, std::to_string(number)));
  // The repeated 2 is sent last, so its log line also marks the end of the whole sequence.
  ASSERT_TRUE(pump([&] { return events_.logged("Received duplicate packet 2"); }));
  EXPECT_EQ(events_.payloads, (std::vector<std::string>{"1", "4", "2", "3"}));
  EXPECT_TRUE(bridge().of(pp::message_code::retransmission_request).empty());
}

TEST_F(BridgePoolTest, UdpMissingNumbersExpire) {
  make_pool(4, {BridgeProtocol::UDP});
  bridge().send(data_packet(3, "3"));  // 1 and 2 noted missing
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
  // One millisecond past the 5 s for which a missing number is remembered. After that a late 2 can
  // no longer be told from a duplicate and is dropped.
  env_->clock += 5001ms;
  bridge().send(data_packet(5, "5"));  // purges 1 and 2, notes 4
  bridge().send(data_packet(2, "2"));
  bridge().send(data_packet(4, "4"));
  // 4 is sent after 2, so when the third payload is in, the fate of 2 is already decided.
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 3; }));
  settle();
  EXPECT_EQ(events_.payloads, (std::vector<std::string>{"3", "5", "4"}));
}

// A loss burst longer than the receive window (a few seconds of a high-rate game) is a jump in
// the numbers, not a fault: the flow goes on past it on the same socket, and a number lost in the
// burst that still arrives is handed over once.
TEST_F(BridgePoolTest, UdpFlowGoesOnAfterALossBurstLongerThanTheWindow) {
  for (const BridgeProtocol transport : {BridgeProtocol::UDP, BridgeProtocol::TCP}) {
    SCOPED_TRACE(transport == BridgeProtocol::UDP ? "UDP socket" : "TCP socket");
    reset_pool();
    make_pool(4, {transport});
    // 6000 jumps far ahead and 2 to 5999 are noted as missing. 3 and 7 come late and are handed
    // over; the second 6000 and the second 3 are duplicates.
    for (uint64_t number : {1, 6000, 6001, 3, 6000, 3, 7}) {
      bridge().send(data_packet(number, std::to_string(number)));
    }
    // All seven arrivals are confirmed, the two duplicates included.
    ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::confirmation).size() == 7; }));
    EXPECT_EQ(events_.payloads, (std::vector<std::string>{"1", "6000", "6001", "3", "7"}));
    EXPECT_EQ(events_.count("Received duplicate packet"), 2u);
    env_->clock += 1s;
    pool_->process_timer_tick(env_->clock);
    settle();
    EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
    EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kClosed));
    EXPECT_FALSE(pool_->is_closed());
    // One past the highest number seen: the late 3 and 7 do not move it back.
    EXPECT_EQ(pool_->get_next_downstream_number(), 6002u);
  }
}

// The far end sends every downstream packet through every socket of the pool: whatever socket a
// number comes through first, and whatever happens to its hand-over, the program gets it once.
bool g_fail_next_handover = false;

TEST_F(BridgePoolTest, EachDownstreamNumberReachesTheProgramOnceWhateverItsSocket) {
  // One data packet to send: the bridge it comes through and its number, which is also its payload
  // text.
  struct Arrival {
    std::size_t socket;
    uint64_t number;
    bool handover_fails = false;  // the program's payload handler throws for this one
  };
  struct Case {
    const char* name;
    int32_t protocol;
    std::vector<BridgeProtocol> transports;
    std::vector<Arrival> arrivals;
    std::vector<std::string> handed;  // every call of the program's payload handler
  };
  const auto tcp = BridgeProtocol::TCP;
  const auto udp = BridgeProtocol::UDP;
  // In the case of the filled gap, 2 and 3 wait on socket 0 until 1 comes through socket 1, which
  // hands over all three; the copies after that are dropped. The UDP cases expect the order of
  // first arrival instead, so 3 may come before 2.
  const Case cases[] = {
      {"TCP game, two TCP sockets, each copy in turn",
       2,
       {tcp, tcp},
       {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}},
       {"1", "2", "3"}},
      {"TCP game, one socket ahead of the other",
       2,
       {tcp, tcp},
       {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}},
       {"1", "2", "3"}},
      {"TCP game, a gap on one socket filled by the other",
       2,
       {tcp, tcp},
       {{0, 2}, {0, 3}, {1, 1}, {1, 2}, {0, 1}, {1, 3}},
       {"1", "2", "3"}},
      // The failed hand-over ends the receiving of its socket; the copy through the other one
      // is not handed over again, and a packet that waited behind it follows later.
      {"TCP game, the hand-over of a number fails",
       2,
       {tcp, tcp},
       {{0, 1, true}, {1, 1}, {1, 2}},
       {"1", "2"}},
      {"TCP game, the hand-over of a number with one waiting behind it fails",
       2,
       {tcp, tcp},
       {{1, 2}, {0, 1, true}, {1, 1}, {1, 3}},
       {"1", "2", "3"}},
      {"UDP game, two TCP sockets",
       4,
       {tcp, tcp},
       {{0, 1}, {0, 3}, {1, 1}, {1, 2}, {1, 3}},
       {"1", "3", "2"}},
      {"UDP game, a TCP and a UDP socket",
       4,
       {tcp, udp},
       {{1, 2}, {0, 1}, {0, 2}, {1, 1}, {0, 3}, {1, 3}},
       {"2", "1", "3"}},
  };
  // The payload is recorded before the exception is thrown, so a second hand-over of the same
  // number would show up as an extra entry. The exchange clears the flag, so one call fails and
  // the sending loop can see that it has.
  velquor_callback_connection_payload_received = [](BridgePool&, const uint8_t* data,
                                                    std::size_t size) {
    g_events->payloads.emplace_back(reinterpret_cast<const char*>(data), size);
    if (std::exchange(g_fail_next_handover, false)) throw std::runtime_error("handler failed");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_pool();
    make_pool(c.protocol, c.transports);
    // Every processed data packet is confirmed through every socket; the last socket never
    // fails in these cases, so its confirmations count the packets the pool has taken.
    std::size_t processed = 0;
    // Arrivals go out one at a time, each awaited before the next, because two sockets have no
    // common order and the cases depend on which copy comes first.
    for (const Arrival& arrival : c.arrivals) {
      SCOPED_TRACE(arrival.number);
      g_fail_next_handover = arrival.handover_fails;
      bridge(arrival.socket).send(data_packet(arrival.number, std::to_string(arrival.number)));
      if (arrival.handover_fails) {
        // No confirmation can be awaited for a failed hand-over, so the flag cleared by the
        // handler shows that the packet got there. It is not added to processed either.
        ASSERT_TRUE(pump([&] { return !g_fail_next_handover; }));
        settle();
        continue;
      }
      ++processed;
      // Duplicates count as well, since they are confirmed too. In the fifth case the last socket
      // shows 1 after packet 2, nothing new for the failed 1, then 2 and 3 for the two arrivals
      // that follow.
      ASSERT_TRUE(pump([&] {
        return bridge(c.transports.size() - 1).of(pp::message_code::confirmation).size() ==
               processed;
      }));
    }
    settle();
    EXPECT_EQ(events_.payloads, c.handed);
  }
}

// A FIN from one side closes only that direction: the pool passes it on once and stays open until
// the program has sent its own.
TEST_F(BridgePoolTest, FinRelayAndClose) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send(field_packet(pp::message_code::tcp_fin));
  bridge().send(field_packet(pp::message_code::tcp_fin));
  ASSERT_TRUE(pump([&] { return events_.fin == 1; }));
  settle();
  EXPECT_EQ(events_.fin, 1);
  EXPECT_FALSE(pool_->is_closed());
  // The second half of the shutdown. The pool is closed when this call returns, yet the bridge
  // still gets the FIN, so it has to be sent before the sockets are closed.
  pool_->send_tcp_fin();
  EXPECT_TRUE(pool_->is_closed());
  EXPECT_TRUE(events_.logged("Close: DS and app sent TCP FIN"));
  // The socket's end is reported before the pool's, so whoever handles the pool's end can rely on
  // its sockets having been reported.
  EXPECT_EQ(events_.order, (std::vector<std::string>{"initiated", "socket 0", "closed"}));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::tcp_fin).size() == 1; }));
}

// Unlike a FIN, one RST is enough to close. The second RST and the explicit close that follows
// find the pool closed and report nothing again.
TEST_F(BridgePoolTest, RstFromBridgeClosesOnce) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send(field_packet(pp::message_code::tcp_rst));
  bridge().send(field_packet(pp::message_code::tcp_rst));
  ASSERT_TRUE(pump([&] { return pool_->is_closed(); }));
  settle();
  EXPECT_EQ(events_.rst, 1);
  EXPECT_EQ(std::count(events_.order.begin(), events_.order.end(), "closed"), 1);
  pool_->close("again");
  EXPECT_EQ(std::count(events_.order.begin(), events_.order.end(), "closed"), 1);
}

TEST_F(BridgePoolTest, RstFromAppIsSentAndCloses) {
  make_pool(2, {BridgeProtocol::TCP});
  pool_->send_tcp_rst();
  EXPECT_TRUE(pool_->is_closed());
  // The pool is already closed here, so the RST must have left before the sockets went.
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::tcp_rst).size() == 1; }));
}

TEST_F(BridgePoolTest, CloseFlushesQueuedPacketsOfTcpOriginal) {
  // A socket that is not ready keeps its packets in its own send queue, which leaves close
  // something to flush.
  make_pool(2, {BridgeProtocol::TCP}, /*ready=*/false);
  const uint8_t byte = 'z';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_EQ(sockets_[0]->get_send_queue_size(), 1u);
  pool_->close("test");
  // Checked without a pump in between, so the bytes can only have been sent inside close itself.
  EXPECT_GT(sockets_[0]->get_bytes_sent(), 0u);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 1; }));
  // The flushed packet no longer asks for a confirmation.
  EXPECT_EQ(bridge().of(pp::message_code::data)[0].u64(pp::field_id::need_confirmation), 0u);
}

TEST_F(BridgePoolTest, CloseDoesNotHangOnStalledBridge) {
  make_pool(2, {BridgeProtocol::TCP}, /*ready=*/false);
  const std::string big(1024 * 1024, 'b');
  // 64 payloads of 1 MiB are far more than the socket buffers take, so the flush cannot finish by
  // just filling them.
  for (int i = 0; i < 64; ++i) {
    ASSERT_EQ(pool_->send_payload(reinterpret_cast<const uint8_t*>(big.data()), big.size()), 0);
  }
  pool_->close("stalled");  // the bridge never reads: the bounded flush must give up
  EXPECT_TRUE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
  EXPECT_TRUE(events_.logged("Cannot send packet synchronously"));
}

// The request covers 3 to 5, but 4 has been confirmed, so only 3 and 5 go out again: 6 + 2 = 8
// data packets. They keep their old numbers, by which the far end fits them into its gap.
TEST_F(BridgePoolTest, RetransmissionRequestResendsUnconfirmedInRange) {
  make_pool(2, {BridgeProtocol::TCP});
  const uint8_t byte = 'r';
  for (int i = 0; i < 6; ++i) ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  bridge().send(confirmation(4));
  // Waiting here makes sure the confirmation of 4 has been taken in before the request is
  // answered.
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 5; }));
  bridge().send(
      field_packet(pp::message_code::retransmission_request, [](pp::PacketBufferWriter& w) {
        w.add_u64_field(pp::field_id::first_expected_number, 3);
        w.add_u64_field(pp::field_id::last_expected_number, 5);
      }));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::data).size() == 8; }));
  const auto data = bridge().of(pp::message_code::data);
  EXPECT_EQ(data[6].u64(pp::field_id::packet_number), 3u);
  EXPECT_EQ(data[7].u64(pp::field_id::packet_number), 5u);
  // A request without its last number is a clear error; the socket stays in use.
  bridge().send(field_packet(
      pp::message_code::retransmission_request,
      [](pp::PacketBufferWriter& w) { w.add_u64_field(pp::field_id::first_expected_number, 3); }));
  ASSERT_TRUE(pump([&] { return events_.logged("Last expected packet number not found"); }));
  EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kClosed));
}

TEST_F(BridgePoolTest, KeepAlive) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send(field_packet(pp::message_code::keep_alive_request));
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::keep_alive_response).size() == 1; }));

  // The dispatcher noted the request's arrival with the clock of that moment.
  env_->clock += 999ms;
  pool_->ensure_data_sequences_integrity(env_->clock);
  settle();
  EXPECT_TRUE(bridge().of(pp::message_code::keep_alive_request).empty());
  // With this millisecond exactly 1 s has passed since the request came in; at 999 ms the pool was
  // still silent.
  env_->clock += 1ms;
  pool_->ensure_data_sequences_integrity(env_->clock);
  ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::keep_alive_request).size() == 1; }));
  // The request renewed the send time: nothing more within the next second.
  pool_->ensure_data_sequences_integrity(env_->clock + 500ms);
  settle();
  EXPECT_EQ(bridge().of(pp::message_code::keep_alive_request).size(), 1u);

  bridge().send(field_packet(pp::message_code::keep_alive_response));
  ASSERT_TRUE(pump([&] { return events_.logged("Received keep-alive response"); }));
  // The response counts as a sign of life, so the 10 s are measured from it. Its handling has to
  // be awaited first, or the clock would jump before the arrival time is noted.
  env_->clock += 10s;
  pool_->ensure_data_sequences_integrity(env_->clock);
  EXPECT_TRUE(pool_->is_closed());
  EXPECT_TRUE(events_.logged("Close: No alive bridges"));
}

// An idle pool's keep-alives and its tick's summary of an empty queue make no debug line, a
// line or two a second per pool at rest; the trace level still has each of them, word for word.
TEST_F(BridgePoolTest, KeepAlivesAndAnEmptyQueueAreLoggedOnlyAtTheTraceLevel) {
  const std::vector<std::string> at_rest = {
      "[BridgePool #42] Send keep-alive response to socket ",
      "[BridgePool #42] No outbound packets",
      "[BridgePool #42] Send keep-alive request",
      "[BridgePool #42] Received keep-alive response",
  };
  for (const bool trace : {false, true}) {
    SCOPED_TRACE(trace ? "trace handler" : "debug handler only");
    velquor_log_set_trace_handler(trace ? collect_line : nullptr);
    make_pool(2, {BridgeProtocol::TCP});
    // Drops the lines of the pool's setup, so the counts below cover the idle exchange alone.
    events_.lines.clear();
    bridge().send(field_packet(pp::message_code::keep_alive_request));
    ASSERT_TRUE(
        pump([&] { return bridge().of(pp::message_code::keep_alive_response).size() == 1; }));
    env_->clock += 1s;
    // The whole tick is used here, not just the integrity check, because it also writes the
    // summary of the empty queue.
    pool_->process_timer_tick(env_->clock);
    ASSERT_TRUE(
        pump([&] { return bridge().of(pp::message_code::keep_alive_request).size() == 1; }));
    bridge().send(field_packet(pp::message_code::keep_alive_response));
    // The stream keeps its order: once this payload is in, the response was handled.
    bridge().send(data_packet(1, "d"));
    ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
    for (const std::string& line : at_rest) {
      // Exactly one line each with the trace handler: a second would mean the same event is logged
      // twice, a missing one that the trace has lost it.
      EXPECT_EQ(events_.count(line), trace ? 1u : 0u) << line;
    }
    reset_pool("next case");
  }
}

// Loss is judged per socket, not per packet. Packet 1 counts as confirmed through socket 0, but
// socket 1 has not confirmed its copy after 1 s, so that delivery is reported as lost.
TEST_F(BridgePoolTest, LossDetectionReportsEachDeliveryOnce) {
  env_->lost_handler = true;
  make_pool(2, {BridgeProtocol::TCP, BridgeProtocol::TCP});
  const uint8_t byte = 'l';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  pool_->detect_lost_packets(env_->clock + 999ms);
  EXPECT_TRUE(env_->lost.empty());
  bridge(0).send(confirmation(1));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 0; }));
  pool_->detect_lost_packets(env_->clock + 1s);
  ASSERT_EQ(env_->lost.size(), 1u);
  EXPECT_EQ(env_->lost[0].first, sockets_[1].get());
  // A later pass finds the same delivery still open and must not report it again, or one loss
  // would be counted on every pass.
  pool_->detect_lost_packets(env_->clock + 2s);
  EXPECT_EQ(env_->lost.size(), 1u);
}

TEST_F(BridgePoolTest, SuspendedDownstreamResumesThroughDelayTimer) {
  make_pool(4, {BridgeProtocol::UDP});
  bridge().send(data_packet(1, "1"));
  // The first payload has to be in before the suspension, so that the two packets sent after it
  // are the ones that go through the timer.
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
  pool_->suspend_downstream(-5);  // already passed: the next receive still goes through the timer
  bridge().send(data_packet(2, "2"));
  bridge().send(data_packet(3, "3"));
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 3; }));
  EXPECT_TRUE(events_.logged("Continue receiving data for socket"));
}

struct MalformedCase {
  const char* name;
  std::vector<uint8_t> bytes;
  // Whether the input costs the pool this socket; if not, the next packet on the stream must still
  // be delivered.
  bool closes_socket;
  // Expected log text. It may be null only where closes_socket is false, because the closing
  // branch uses it without a check.
  const char* line;
};

TEST_F(BridgePoolTest, MalformedInputOverTcp) {
  // The number 2^40 closes the socket because the game is TCP and its data must be in order;
  // HugePacketNumberOverUdp shows a UDP game taking the same jump.
  const std::vector<MalformedCase> cases = {
      {"bad first byte", {0x07, 0x00, 0x00, 0x00, 0x00}, true, "is corrupted"},
      {"typed packet over 1 MiB", {0x02, 0, 0, 15, 0x00, 0x20, 0x00, 0x00}, true, "is corrupted"},
      {"huge packet number", data_packet(uint64_t{1} << 40, "x"), true,
       "beyond the receive window"},
      {"field length beyond packet",
       {0x01, 0x03, 0x00, 0x00, 0x05, 0x01, 0x09},
       false,
       "No message ID found"},
      {"unknown message type", field_packet(99), false, nullptr},
      {"truncated error message",
       {0x02, 0, 0, 15, 0, 0, 0, 2, 0x0A, 0x05},
       true,
       "Cannot process incoming data"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    reset_pool();
    make_pool(2, {BridgeProtocol::TCP});
    bridge().send(test.bytes);
    // A sound packet right behind the bad one shows whether the socket still reads: it is either
    // handed over or must leave no payload and no confirmation.
    bridge().send(data_packet(1, "after"));
    if (test.closes_socket) {
      ASSERT_TRUE(pump([&] { return events_.logged(test.line); }));
      settle();
      EXPECT_TRUE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
      EXPECT_TRUE(events_.payloads.empty());
      EXPECT_TRUE(bridge().of(pp::message_code::confirmation).empty());
    } else {
      ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
      if (test.line != nullptr) {
        EXPECT_TRUE(events_.logged(test.line));
      }
      EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
    }
    // Bad input ends a socket at most; the pool outlives it in each of the cases.
    EXPECT_FALSE(pool_->is_closed());
  }
}

TEST_F(BridgePoolTest, UnreadableErrorMessageOverUdpEndsTheSocketsReading) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* line;
  } cases[] = {
      {"truncated text",
       {0x02, 0, 0, 15, 0, 0, 0, 2, 0x0A, 0x05},
       "[BridgePool #42] Cannot receive data from UDP bridge: end of buffer exception"},
      {"group wire type",
       {0x02, 0, 0, 15, 0, 0, 0, 3, 0x0A, 0x00, 0x0B},
       "[BridgePool #42] Cannot receive data from UDP bridge: unknown pbf field type exception"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    reset_pool();
    make_pool(4, {BridgeProtocol::UDP});
    bridge().send(test.bytes);
    bridge().send(data_packet(1, "after"));
    ASSERT_TRUE(pump([&] { return events_.logged(test.line); }));
    settle();
    EXPECT_TRUE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
    // Failed but not closed: the socket stops receiving, which the missing payload shows, while
    // the refused number in HugePacketNumberOverUdp closes its socket as well.
    EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kClosed));
    EXPECT_TRUE(events_.payloads.empty());
    EXPECT_FALSE(pool_->is_closed());
  }
}

// A UDP flow goes on past any jump, with the numbers it skipped remembered in bounded room; only
// the counter's last number, which leaves no room for a next one, is refused.
TEST_F(BridgePoolTest, HugePacketNumberOverUdp) {
  const struct {
    const char* name;
    uint64_t number;
    bool refused;
  } cases[] = {
      {"2^40", uint64_t{1} << 40, false},
      {"the counter's last number", UINT64_MAX, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    reset_pool();
    make_pool(4, {BridgeProtocol::UDP});
    bridge().send({0x09, 0x09});  // not a packet: logged and dropped, the socket keeps receiving
    bridge().send(data_packet(1, "1"));
    ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
    EXPECT_TRUE(events_.logged("is incomplete or/and corrupted"));
    // Expected next is 2. For 2^40 everything between is skipped and the flow goes on; UINT64_MAX
    // is refused because the number after it would wrap to 0.
    bridge().send(data_packet(test.number, "x"));
    if (test.refused) {
      ASSERT_TRUE(pump([&] { return sockets_[0]->has_flag(BridgePoolSocket::kClosed); }));
      EXPECT_TRUE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
      EXPECT_TRUE(events_.logged("is beyond the receive window"));
      EXPECT_EQ(events_.payloads, (std::vector<std::string>{"1"}));
      continue;
    }
    bridge().send(data_packet(test.number + 1, "y"));
    bridge().send(data_packet(2, "2"));  // skipped by the jump, still remembered
    bridge().send(data_packet(test.number, "x"));
    // Five confirmations: for 1, the jump, its successor, the late 2 and the repeated jump. The
    // two stray bytes at the start have no number and get none.
    ASSERT_TRUE(pump([&] { return bridge().of(pp::message_code::confirmation).size() == 5; }));
    EXPECT_EQ(events_.payloads, (std::vector<std::string>{"1", "x", "y", "2"}));
    EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
    EXPECT_EQ(pool_->get_next_downstream_number(), test.number + 2);
  }
}

TEST_F(BridgePoolTest, ErrorMessageIsLogged) {
  make_pool(2, {BridgeProtocol::TCP});
  bridge().send({0x02, 0, 0, 15, 0, 0, 0, 6, 0x0A, 0x04, 'b', 'o', 'o', 'm'});
  ASSERT_TRUE(pump([&] { return events_.logged("sent error: boom"); }));
  // A readable error message is only logged. It takes one that cannot be parsed, as in
  // MalformedInputOverTcp, to fail the socket.
  EXPECT_FALSE(sockets_[0]->has_flag(BridgePoolSocket::kFailed));
}

// Packets given to a socket that is not ready wait in its queue in order and go out when it
// becomes ready, ahead of the process information.
TEST_F(BridgePoolTest, SocketSenderKeepsQueueUntilReady) {
  make_pool(2, {BridgeProtocol::TCP}, /*ready=*/false);
  const uint8_t byte = 'q';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  EXPECT_TRUE(events_.logged("Not connected yet, the packet will be sent later"));
  EXPECT_EQ(sockets_[0]->get_send_queue_size(), 2u);
  // Stands in for the moment the setup request has been sent, which makes the socket ready and
  // starts the sending of its queue.
  pool_->on_connection_setup_request_sent(sockets_[0], {}, 0);
  // The process information comes last on the stream, so once it is here both data packets have
  // arrived as well.
  ASSERT_TRUE(pump([&] { return !bridge().of(pp::message_code::process_information).empty(); }));
  const auto data = bridge().of(pp::message_code::data);
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0].u64(pp::field_id::packet_number), 1u);
  EXPECT_EQ(data[1].u64(pp::field_id::packet_number), 2u);
  EXPECT_EQ(bridge().received.back().code(), pp::message_code::process_information);
  sockets_[0]->close();
  // Closing twice is allowed and reports the end of the socket once.
  sockets_[0]->close();
  EXPECT_EQ(std::count(events_.order.begin(), events_.order.end(), "socket 0"), 1);
  // After closing there is no TCP socket left inside. Code that may run then must use the nullable
  // accessor and check it, since as_tcp throws.
  EXPECT_EQ(sockets_[0]->as_nullable_tcp(), nullptr);
  EXPECT_THROW(sockets_[0]->as_tcp(), std::bad_variant_access);
}

}  // namespace
}  // namespace libvelquor::tick_testing
