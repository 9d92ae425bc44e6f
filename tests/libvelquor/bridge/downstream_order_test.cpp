#include "libvelquor/bridge/downstream_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libvelquor {
namespace {

using namespace std::chrono_literals;
using TcpArrival = DownstreamOrder::TcpArrival;
using UdpArrival = DownstreamOrder::UdpArrival;

// Feeds a TCP stream the way the pool does and returns what it handed over, in order.
struct TcpStream {
  DownstreamOrder order;
  std::string handed;

  TcpArrival arrive(uint64_t number, const std::string& payload) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(payload.data());
    const TcpArrival arrival = order.arrive_tcp(number, bytes, payload.size());
    if (arrival == TcpArrival::next) {
      handed += payload;
      while (auto waiting = order.take_next_waiting()) {
        handed.append(waiting->begin(), waiting->end());
      }
    }
    return arrival;
  }
};

TEST(DownstreamOrder, TcpHandsOverByNumberWithoutGaps) {
  struct Step {
    uint64_t number;
    const char* payload;
    TcpArrival arrival;
    const char* handed;  // everything handed over so far
    uint64_t next;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"in order", {{1, "a", TcpArrival::next, "a", 2}, {2, "b", TcpArrival::next, "ab", 3}}},
      {"gap closes and releases the waiting run",
       {{2, "b", TcpArrival::stored, "", 1},
        {3, "c", TcpArrival::stored, "", 1},
        {5, "e", TcpArrival::stored, "", 1},
        {1, "a", TcpArrival::next, "abc", 4},
        {4, "d", TcpArrival::next, "abcde", 6}}},
      {"copies",
       {{1, "a", TcpArrival::next, "a", 2},
        {1, "a", TcpArrival::delivered_before, "a", 2},
        {3, "c", TcpArrival::stored, "a", 2},
        {3, "c", TcpArrival::waiting_already, "a", 2},
        {2, "b", TcpArrival::next, "abc", 4},
        {3, "c", TcpArrival::delivered_before, "abc", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TcpStream stream;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.number);
      EXPECT_EQ(stream.arrive(step.number, step.payload), step.arrival);
      EXPECT_EQ(stream.handed, step.handed);
      EXPECT_EQ(stream.order.next(), step.next);
    }
    EXPECT_EQ(stream.order.waiting_count(), 0u);
    EXPECT_EQ(stream.order.waiting_bytes(), 0u);
  }
}

// A number counts as handed over as soon as it is answered `next` or taken out of the waiting
// ones: a copy from another socket that arrives while the hand-over is under way, or after it
// failed, is refused.
TEST(DownstreamOrder, TcpNumberCountsAsHandedOverBeforeTheHandOver) {
  DownstreamOrder order;
  const uint8_t byte = 'x';
  EXPECT_EQ(order.arrive_tcp(1, &byte, 1), TcpArrival::next);
  EXPECT_EQ(order.next(), 2u);
  EXPECT_EQ(order.arrive_tcp(1, &byte, 1), TcpArrival::delivered_before);
  EXPECT_EQ(order.arrive_tcp(3, &byte, 1), TcpArrival::stored);
  EXPECT_EQ(order.arrive_tcp(2, &byte, 1), TcpArrival::next);
  ASSERT_TRUE(order.take_next_waiting());
  EXPECT_EQ(order.next(), 4u);
  EXPECT_EQ(order.arrive_tcp(3, &byte, 1), TcpArrival::delivered_before);
  EXPECT_FALSE(order.take_next_waiting());
  EXPECT_EQ(order.next(), 4u);
}

TEST(DownstreamOrder, TcpWaitingBytesStayWithinTheBudget) {
  TcpStream stream{DownstreamOrder({.window = 100, .max_waiting_bytes = 5})};
  EXPECT_EQ(stream.arrive(2, "abc"), TcpArrival::stored);
  EXPECT_EQ(stream.arrive(4, "de"), TcpArrival::stored);
  EXPECT_EQ(stream.order.waiting_bytes(), 5u);
  EXPECT_EQ(stream.order.first_waiting(), 2u);
  EXPECT_EQ(stream.arrive(5, "f"), TcpArrival::over_budget);
  EXPECT_EQ(stream.order.waiting_count(), 2u);
  EXPECT_EQ(stream.arrive(1, "0"), TcpArrival::next);
  EXPECT_EQ(stream.handed, "0abc");
  EXPECT_EQ(stream.order.waiting_bytes(), 2u);
  EXPECT_EQ(stream.order.first_waiting(), 4u);
}

TEST(DownstreamOrder, WindowBoundsHowFarAheadANumberMayBe) {
  const DownstreamOrder order({.window = 10});
  struct Case {
    uint64_t number;
    bool beyond;
  };
  const Case cases[] = {{0, false}, {1, false}, {11, false}, {12, true}, {UINT64_MAX, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(order.beyond_window(c.number), c.beyond);
  }
}

TEST(DownstreamOrder, UdpHandsOverEachNumberOnce) {
  const auto start = DownstreamOrder::TimePoint{} + 100s;
  struct Step {
    uint64_t number;
    std::chrono::milliseconds at;
    UdpArrival arrival;
    uint64_t next;
    std::size_t skipped;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"in order", {{1, 0ms, UdpArrival::next, 2, 0}, {2, 0ms, UdpArrival::next, 3, 0}}},
      {"jump, late ones once",
       {{4, 0ms, UdpArrival::ahead, 5, 3},
        {2, 0ms, UdpArrival::late, 5, 2},
        {2, 0ms, UdpArrival::duplicate, 5, 2},
        {4, 0ms, UdpArrival::duplicate, 5, 2}}},
      {"skipped numbers are forgotten at the next jump after their lifetime",
       {{3, 0ms, UdpArrival::ahead, 4, 2},
        {6, 5000ms, UdpArrival::ahead, 7, 4},
        {1, 5000ms, UdpArrival::late, 7, 3},
        {8, 5001ms, UdpArrival::ahead, 9, 3},
        {2, 5001ms, UdpArrival::duplicate, 9, 3},
        {5, 5001ms, UdpArrival::late, 9, 2}}},
      {"a jump beyond the window, late ones from both ends of it",
       {{1, 0ms, UdpArrival::next, 2, 0},
        {6000, 0ms, UdpArrival::ahead, 6001, 5998},
        {6001, 0ms, UdpArrival::next, 6002, 5998},
        {3, 0ms, UdpArrival::late, 6002, 5997},
        {5999, 0ms, UdpArrival::late, 6002, 5996},
        {3, 0ms, UdpArrival::duplicate, 6002, 5996},
        {6000, 0ms, UdpArrival::duplicate, 6002, 5996}}},
      {"the counter's far end",
       {{UINT64_MAX - 1, 0ms, UdpArrival::ahead, UINT64_MAX, UINT64_MAX - 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DownstreamOrder order;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.number);
      EXPECT_EQ(order.arrive_udp(step.number, start + step.at), step.arrival);
      EXPECT_EQ(order.next(), step.next);
      EXPECT_EQ(order.skipped_count(), step.skipped);
    }
  }
}

// The window bounds the room the skipped numbers take, not the jumps: at most that many runs of
// them are remembered, the oldest forgotten first, whether a jump or a late number that splits a
// run makes the one too many.
TEST(DownstreamOrder, UdpRemembersAtMostWindowRunsOfSkippedNumbers) {
  const auto now = DownstreamOrder::TimePoint{} + 100s;
  struct Step {
    uint64_t number;
    UdpArrival arrival;
    std::size_t runs;
    uint64_t skipped;
  };
  const Step steps[] = {
      {3, UdpArrival::ahead, 1, 2},       // 1-2
      {1000, UdpArrival::ahead, 2, 998},  // 1-2, 4-999
      {500, UdpArrival::late, 2, 995},    // 1-2 forgotten: 4-499, 501-999
      {1, UdpArrival::duplicate, 2, 995},
      {2000, UdpArrival::ahead, 2, 1498},  // 501-999, 1001-1999
      {4, UdpArrival::duplicate, 2, 1498},
      {501, UdpArrival::late, 2, 1497},
      {1999, UdpArrival::late, 2, 1496},
  };
  DownstreamOrder order({.window = 2});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.number);
    EXPECT_EQ(order.arrive_udp(step.number, now), step.arrival);
    EXPECT_EQ(order.skipped_runs(), step.runs);
    EXPECT_EQ(order.skipped_count(), step.skipped);
  }
}

}  // namespace
}  // namespace libvelquor
