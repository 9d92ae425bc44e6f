// The pool's one-second housekeeping: each tick driven with a manual clock, plus the loop itself
// on a real I/O context.
#include <exception>
#include <optional>

#include <boost/asio/co_spawn.hpp>

#include "pool_tick_fixture.h"

namespace libvelquor::tick_testing {
namespace {

using PoolTimerTest = PoolTickTest;

TEST_F(PoolTimerTest, CloseFiresCallbacksAroundSocketsOnce) {
  struct Case {
    const char* name;
    std::size_t sockets;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {"no sockets", 0, {"initiated", "closed"}},
      {"two sockets", 2, {"initiated", "socket 0", "socket 1", "closed"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    reset_pool();
    make_pool(4, test.sockets);
    for (std::size_t i = 0; i < test.sockets; ++i) add_idle_socket(static_cast<int32_t>(i + 1));
    pool_->close("first");
    EXPECT_EQ(events_.order, test.order);
    EXPECT_TRUE(pool_->get_sockets().empty());
    pool_->close("second");
    EXPECT_EQ(events_.order, test.order);
    EXPECT_EQ(events_.count("Close: "), 1u);
    EXPECT_TRUE(events_.logged("[BridgePool #42] Close: first"));
  }
}

// A socket counts as inactive from exactly 6 s without a receive; the line shows whole seconds.
TEST_F(PoolTimerTest, InactivityThresholdIsInclusive) {
  struct Case {
    const char* name;
    std::chrono::nanoseconds silence;
    std::optional<int> printed_seconds;  // none: not inactive
  };
  const std::vector<Case> cases = {
      {"just below", 6s - 1ns, std::nullopt},
      {"exactly 6 s", 6s, 6},
      {"7.9 s prints 7", 7900ms, 7},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    reset_pool();
    make_pool(2, 1, {0, 1, 0, 0});
    auto socket = add_connected_socket(BridgeProtocol::UDP);
    // The receive stamps the socket with the manual clock.
    const TimePoint t0 = env_->clock;
    bridge().send(field_packet(pp::message_code::keep_alive_response));
    ASSERT_TRUE(pump([&] { return events_.logged("Received keep-alive response"); }));
    ASSERT_EQ(socket->get_last_received_at(), t0);

    pool_->process_timer_tick(t0 + test.silence);
    if (!test.printed_seconds) {
      EXPECT_FALSE(events_.logged("is inactive"));
      EXPECT_FALSE(socket->has_flag(BridgePoolSocket::kClosed));
      continue;
    }
    EXPECT_TRUE(
        events_.logged(fmt::format("Socket {} is inactive {} seconds",
                                   static_cast<const void*>(socket.get()), *test.printed_seconds)));
    // Handed to the failure handling: closed, and with no network map to find a replacement in,
    // back in its slot.
    EXPECT_TRUE(socket->has_flag(BridgePoolSocket::kClosed));
    EXPECT_TRUE(events_.logged("Pointer to the network map is undefined or expired."));
    EXPECT_TRUE(holds(socket));
    EXPECT_FALSE(pool_->is_closed());
  }
}

// Inactivity first hands the socket over at 6 s, then ends the pool at 10 s of bridge silence.
TEST_F(PoolTimerTest, SilentBridgeClosesSocketThenPool) {
  make_pool(2, 1, {0, 1, 0, 0});
  auto socket = add_connected_socket(BridgeProtocol::UDP);
  const TimePoint t0 = env_->clock;
  bridge().send(field_packet(pp::message_code::keep_alive_response));
  ASSERT_TRUE(pump([&] { return events_.logged("Received keep-alive response"); }));
  for (int second = 1; second <= 10; ++second) {
    SCOPED_TRACE(second);
    pool_->process_timer_tick(t0 + std::chrono::seconds(second));
    if (second == 1) {
      // Silence in both directions: the tick asks the bridges whether they are alive.
      ASSERT_TRUE(pump([&] { return !bridge().of(pp::message_code::keep_alive_request).empty(); }));
    }
    EXPECT_EQ(socket->has_flag(BridgePoolSocket::kClosed), second >= 6);
    EXPECT_EQ(pool_->is_closed(), second >= 10);
  }
  // Handed over again on every tick from 6 s on, closed (and reported) once.
  EXPECT_EQ(events_.count("is inactive"), 5u);
  EXPECT_TRUE(events_.logged("Close: No alive bridges"));
  EXPECT_EQ(events_.order, (std::vector<std::string>{"socket 0", "initiated", "closed"}));
}

// An original UDP connection ends after 10 s without payload in both directions.
TEST_F(PoolTimerTest, UdpSilenceNeedsBothDirections) {
  make_pool(4, 1, {0, 1, 0, 0});
  add_connected_socket(BridgeProtocol::UDP);
  const TimePoint t0 = env_->clock;
  const uint8_t byte = 'u';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);  // upstream at t0
  env_->clock = t0 + 1s;
  bridge().send(data_packet(1, "d"));  // downstream at t0 + 1 s
  ASSERT_TRUE(pump([&] { return events_.payloads.size() == 1; }));
  // Bridge traffic without payload keeps the socket and the bridges alive, not the connection.
  const auto keep_alive_at = [&](TimePoint at) {
    env_->clock = at;
    const std::size_t before = events_.count("Received keep-alive response");
    bridge().send(field_packet(pp::message_code::keep_alive_response));
    ASSERT_TRUE(pump([&] { return events_.count("Received keep-alive response") > before; }));
  };
  keep_alive_at(t0 + 5s);
  keep_alive_at(t0 + 10s);
  pool_->process_timer_tick(t0 + 10s);  // upstream 10 s, downstream 9 s
  EXPECT_FALSE(pool_->is_closed());
  pool_->process_timer_tick(t0 + 11s);
  EXPECT_TRUE(pool_->is_closed());
  EXPECT_TRUE(events_.logged("Close: No UDP payload"));
  EXPECT_EQ(events_.order, (std::vector<std::string>{"initiated", "socket 0", "closed"}));
}

// The failure handling closes a silent UDP pool; the rest of the tick runs on empty slots.
TEST_F(PoolTimerTest, FailureHandlingClosesSilentUdpPoolWithinTick) {
  make_pool(4, 2, {0, 2, 0, 0});
  auto first = add_idle_socket(1);
  add_idle_socket(2);
  first->set_flag(BridgePoolSocket::kFailed);
  pool_->process_timer_tick(env_->clock + 10s);
  EXPECT_TRUE(pool_->is_closed());
  EXPECT_EQ(events_.count("Close: "), 1u);
  EXPECT_TRUE(events_.logged("Close: No UDP payload"));
  // The failed socket is closed with the others, between the pool's two callbacks.
  EXPECT_EQ(events_.order,
            (std::vector<std::string>{"initiated", "socket 0", "socket 1", "closed"}));
  EXPECT_TRUE(pool_->get_sockets().empty());
  EXPECT_TRUE(events_.created.empty());
  EXPECT_FALSE(events_.logged("Search for spare bridge"));
  // A later tick finds nothing to do.
  pool_->process_timer_tick(env_->clock + 11s);
  EXPECT_EQ(events_.count("Close: "), 1u);
}

TEST_F(PoolTimerTest, OutboundSummaryTexts) {
  make_pool(2, 2, {2, 0, 0, 0});
  add_connected_socket(BridgeProtocol::TCP);
  add_connected_socket(BridgeProtocol::TCP);
  const auto summaries = [&] {
    std::vector<std::string> result;
    for (const auto& line : events_.lines) {
      if (line.find("utbound packets") != std::string::npos) result.push_back(line);
    }
    return result;
  };

  pool_->process_timer_tick(env_->clock);
  EXPECT_EQ(summaries(), std::vector<std::string>{"[BridgePool #42] No outbound packets"});

  const std::string payload(60, 'p');
  const auto send = [&] {
    ASSERT_EQ(pool_->send_payload(reinterpret_cast<const uint8_t*>(payload.data()), 60), 0);
  };
  send();
  ASSERT_TRUE(pump([&] { return bridge(0).of(pp::message_code::data).size() == 1; }));
  const std::size_t size = bridge(0).of(pp::message_code::data)[0].bytes.size();
  events_.lines.clear();
  pool_->process_timer_tick(env_->clock);
  EXPECT_EQ(summaries(),
            std::vector<std::string>{fmt::format(
                "[BridgePool #42] Outbound packets: total 1 packet ({0} bytes), where: 1 "
                "unconfirmed data packet ({0} bytes), ",
                size)});

  // Two packets confirmed through one socket only: confirmed, but still queued for the other.
  send();
  bridge(0).send(confirmation(1));
  bridge(0).send(confirmation(2));
  ASSERT_TRUE(pump([&] { return pool_->get_unconfirmed_data_packets() == 0; }));
  ASSERT_EQ(pool_->get_outbound_packet_count(), 2u);
  const auto data = bridge(0).of(pp::message_code::data);
  ASSERT_EQ(data.size(), 2u);
  const std::size_t both = data[0].bytes.size() + data[1].bytes.size();
  events_.lines.clear();
  pool_->process_timer_tick(env_->clock);
  EXPECT_EQ(summaries(), std::vector<std::string>{fmt::format(
                             "[BridgePool #42] Outbound packets: total 2 packets ({0} bytes), "
                             "where: 2 confirmed data packets ({0} bytes), ",
                             both)});
  EXPECT_FALSE(events_.logged("Cached number of unconfirmed outbound data packets is wrong"));
}

TEST_F(PoolTimerTest, LossDetectionOnlyWithHandler) {
  make_pool(2, 1, {1, 0, 0, 0});
  add_connected_socket(BridgeProtocol::TCP);
  const uint8_t byte = 'l';
  ASSERT_EQ(pool_->send_payload(&byte, 1), 0);
  const TimePoint t0 = env_->clock;
  pool_->process_timer_tick(t0 + 2s);
  EXPECT_TRUE(env_->lost.empty());
  env_->lost_handler = true;
  pool_->process_timer_tick(t0 + 3s);
  ASSERT_EQ(env_->lost.size(), 1u);
  EXPECT_EQ(env_->lost[0].second, 1u);
}

// The loop on a real I/O context: its ticks read the environment's clock, and a close ends it
// without an error line and without waiting for the next tick.
TEST_F(PoolTimerTest, LoopTicksWithEnvironmentClockAndEndsOnClose) {
  struct Outcome {
    bool done = false;
    std::exception_ptr exception;
  };
  const auto spawn = [&](const std::shared_ptr<Outcome>& outcome) {
    asio::co_spawn(*io_, pool_->process_timer_events(), [outcome](std::exception_ptr exception) {
      outcome->done = true;
      outcome->exception = exception;
    });
  };

  // Ten seconds of bridge silence on the manual clock: the first tick ends the pool.
  make_pool(2, 0);
  env_->clock += 10s;
  auto ticked = std::make_shared<Outcome>();
  spawn(ticked);
  ASSERT_TRUE(pump([&] { return ticked->done; }));
  EXPECT_FALSE(ticked->exception);
  EXPECT_TRUE(events_.logged("Close: No alive bridges"));

  // A close while the loop waits cancels the wait.
  reset_pool();
  make_pool(2, 0);
  auto cancelled = std::make_shared<Outcome>();
  spawn(cancelled);
  io_->restart();
  io_->poll();
  EXPECT_FALSE(cancelled->done);
  pool_->close("bye");
  // The cancelled wait completes at once: running only the handlers that are ready ends the loop.
  for (int round = 0; round < 10 && !cancelled->done; ++round) {
    io_->restart();
    io_->poll();
  }
  ASSERT_TRUE(cancelled->done);
  EXPECT_FALSE(cancelled->exception);
  EXPECT_FALSE(events_.logged("Cannot wait for the timer"));
  EXPECT_FALSE(events_.logged("No alive bridges"));
  // The loop let go of the pool.
  io_->restart();
  io_->poll();
  EXPECT_EQ(pool_.use_count(), 1);
}

}  // namespace
}  // namespace libvelquor::tick_testing
