#include "libvelquor/bridge/outbound_queue.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <memory>
#include <vector>

#include "libvelquor/bridge/bridge_pool_socket.h"

namespace libvelquor {
namespace {

using namespace std::chrono_literals;
using TimePoint = OutboundQueue::TimePoint;
using Socket = std::shared_ptr<BridgePoolSocket>;

const TimePoint kStart = TimePoint{} + 100s;

class OutboundQueueTest : public ::testing::Test {
 protected:
  Socket make_socket() {
    return std::make_shared<BridgePoolSocket>(io_, BridgePoolID(1), BridgeProtocol::UDP, Route{},
                                              nullptr);
  }
  // A data packet numbered `number`, created at `at`, first sent to `sockets`.
  std::shared_ptr<OutboundPacket> packet(uint64_t number, TimePoint at,
                                         const std::vector<Socket>& sockets) {
    auto result = make_outbound_packet(16);
    result->number = number;
    result->created_at = at;
    for (const Socket& socket : sockets) result->deliveries.push_back(Delivery{socket});
    return result;
  }
  void send(OutboundQueue& queue, const std::shared_ptr<OutboundPacket>& sent) {
    queue.add(sent);
    queue.count_unconfirmed();
  }
  static std::vector<uint64_t> numbers(const OutboundQueue& queue) {
    std::vector<uint64_t> result;
    queue.for_each([&](const auto& queued) { result.push_back(queued->number.value()); });
    return result;
  }

  std::shared_ptr<boost::asio::io_context> io_ = std::make_shared<boost::asio::io_context>();
  Socket a_ = make_socket();
  Socket b_ = make_socket();
};

TEST_F(OutboundQueueTest, QueuesDataPacketsOnceInSendingOrder) {
  OutboundQueue queue;
  auto first = packet(1, kStart, {a_});
  queue.add(first);
  queue.add(first);  // a resend
  auto control = make_outbound_packet(16);
  queue.add(control);  // no number: never queued
  queue.add(packet(2, kStart, {a_}));
  EXPECT_EQ(numbers(queue), (std::vector<uint64_t>{1, 2}));
  EXPECT_TRUE(first->queued);
  EXPECT_FALSE(control->queued);
  EXPECT_EQ(queue.size(), 2u);
}

TEST_F(OutboundQueueTest, ConfirmationsThroughSockets) {
  struct Step {
    uint64_t number;
    int socket;  // 0: a, 1: b
    bool found;
    bool first;
    bool complete;
    uint32_t unconfirmed;
  };
  struct Case {
    const char* name;
    bool b_closed;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"both open: first, then complete",
       false,
       {{7, 0, true, true, false, 0},
        {7, 1, true, false, true, 0},
        {7, 1, false, false, false, 0}}},
      {"closed socket is not waited for", true, {{7, 0, true, true, true, 0}}},
      {"unknown number", false, {{8, 0, false, false, false, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutboundQueue queue;
    Socket b = make_socket();
    send(queue, packet(7, kStart, {a_, b}));
    if (c.b_closed) b->set_flag(BridgePoolSocket::kClosed);
    for (const Step& step : c.steps) {
      bool called = false;
      bool first = false;
      bool complete = false;
      Ping measured = -1;
      const bool found = queue.confirm(
          step.number, (step.socket == 0 ? a_ : b).get(), kStart + 25ms,
          [&](Ping rtt) { measured = rtt; },
          [&](Ping, bool is_first, bool is_complete) {
            called = true;
            first = is_first;
            complete = is_complete;
          },
          [](const Socket& socket) {
            return socket && !socket->has_flag(BridgePoolSocket::kClosed);
          });
      EXPECT_EQ(found, step.found);
      EXPECT_EQ(called, step.found);
      EXPECT_EQ(first, step.first);
      EXPECT_EQ(complete, step.complete);
      if (step.found) EXPECT_EQ(measured, 25);
      EXPECT_EQ(queue.unconfirmed(), step.unconfirmed);
    }
  }
}

TEST_F(OutboundQueueTest, ConfirmedOnlyThroughAReplacementLeavesUncounted) {
  OutboundQueue queue;
  send(queue, packet(3, kStart, {a_}));
  a_->set_flag(BridgePoolSocket::kClosed);
  // b was not a delivery of the packet: nothing is marked, but no open socket is waited for.
  EXPECT_TRUE(queue.confirm(
      3, b_.get(), kStart, [](Ping) {}, [](Ping, bool, bool) {},
      [](const Socket& socket) { return socket && !socket->has_flag(BridgePoolSocket::kClosed); }));
  EXPECT_EQ(queue.size(), 0u);
  EXPECT_EQ(queue.unconfirmed(), 0u);
}

TEST_F(OutboundQueueTest, ExpiryByAgeAndConnectionKind) {
  struct Case {
    const char* name;
    bool reliable;
    std::chrono::milliseconds age;
    bool confirmed;
    bool dropped;
    uint32_t unconfirmed_after;
  };
  const Case cases[] = {
      {"reliable, confirmed, young", true, 999ms, true, false, 0},
      {"reliable, confirmed, 1 s", true, 1000ms, true, true, 0},
      {"reliable, unconfirmed, old", true, 60s, false, false, 1},
      {"unreliable, young", false, 4999ms, false, false, 1},
      {"unreliable, unconfirmed, 5 s", false, 5000ms, false, true, 0},
      {"unreliable, confirmed, 5 s", false, 5000ms, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OutboundQueue queue;
    // b has not confirmed: a confirmed packet stays queued until it expires.
    auto sent = packet(1, kStart, {a_, b_});
    send(queue, sent);
    if (c.confirmed) {
      queue.confirm(
          1, a_.get(), kStart, [](Ping) {}, [](Ping, bool, bool) {},
          [](const Socket&) { return true; });
    }
    std::vector<uint64_t> reported;
    queue.erase_obsolete(kStart + c.age, c.reliable, [&](const OutboundPacket& dropped) {
      reported.push_back(dropped.number.value());
    });
    EXPECT_EQ(queue.size(), c.dropped ? 0u : 1u);
    EXPECT_EQ(sent->queued, !c.dropped);
    EXPECT_EQ(reported.size(), !c.reliable && c.dropped ? 1u : 0u);
    EXPECT_EQ(queue.unconfirmed(), c.unconfirmed_after);
  }
}

TEST_F(OutboundQueueTest, OldestUnconfirmedAndSelection) {
  OutboundQueue queue;
  EXPECT_EQ(queue.oldest_unconfirmed_number(), std::nullopt);
  for (uint64_t number = 2; number <= 6; ++number) send(queue, packet(number, kStart, {a_, b_}));
  const auto open = [](const Socket&) { return true; };
  queue.confirm(
      2, a_.get(), kStart, [](Ping) {}, [](Ping, bool, bool) {}, open);
  queue.confirm(
      4, b_.get(), kStart, [](Ping) {}, [](Ping, bool, bool) {}, open);
  EXPECT_EQ(queue.oldest_unconfirmed_number(), 3u);
  const auto resend = queue.select([](const OutboundPacket& queued) {
    return !queued.is_confirmed() && *queued.number >= 3 && *queued.number <= 5;
  });
  std::vector<uint64_t> selected;
  for (const auto& queued : resend) selected.push_back(queued->number.value());
  EXPECT_EQ(selected, (std::vector<uint64_t>{3, 5}));
  // A walk holds the queue: a change from inside it is refused.
  queue.for_each(
      [&](const auto&) { EXPECT_THROW(queue.add(packet(9, kStart, {})), std::logic_error); });
}

}  // namespace
}  // namespace libvelquor
