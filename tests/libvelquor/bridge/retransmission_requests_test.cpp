#include "libvelquor/bridge/retransmission_requests.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace libvelquor {
namespace {

using Range = RetransmissionRequests::Range;

const int kSocketA = 0;
const int kSocketB = 1;
const void* const a = &kSocketA;
const void* const b = &kSocketB;

TEST(RetransmissionRequests, UnrequestedRunsOfARange) {
  struct Case {
    const char* name;
    std::vector<std::pair<const void*, Range>> earlier;
    const void* socket;
    Range asked;
    std::vector<Range> runs;
  };
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  const Case cases[] = {
      {"nothing requested yet", {}, a, {4, 7}, {{4, 7}}},
      {"no range: first is 0", {}, a, {0, 7}, {}},
      {"no range: last is 0", {}, a, {4, 0}, {}},
      {"reversed", {{a, {1, 1}}}, a, {7, 4}, {}},
      {"same socket, front requested", {{a, {4, 5}}}, a, {4, 7}, {{6, 7}}},
      {"other socket asks for all of it", {{a, {4, 5}}}, b, {4, 7}, {{4, 7}}},
      {"hole in the middle", {{a, {5, 5}}}, a, {4, 7}, {{4, 4}, {6, 7}}},
      {"all requested", {{a, {3, 8}}}, a, {4, 7}, {}},
      {"two sockets on one number", {{b, {5, 5}}, {a, {5, 5}}}, a, {5, 6}, {{6, 6}}},
      {"at the top of the number space", {{a, {1, 1}}}, a, {kMax - 1, kMax}, {{kMax - 1, kMax}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RetransmissionRequests requests;
    for (const auto& [socket, range] : c.earlier) requests.add(socket, range);
    EXPECT_EQ(requests.unrequested(c.socket, c.asked.first, c.asked.last), c.runs);
  }
}

TEST(RetransmissionRequests, ArrivalEndsTheWaitForEverySocket) {
  RetransmissionRequests requests;
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(requests.lowest(), std::nullopt);
  requests.add(a, {6, 7});
  requests.add(b, {4, 4});
  EXPECT_EQ(requests.lowest(), 4u);
  EXPECT_TRUE(requests.is_requested(4, b));
  EXPECT_FALSE(requests.is_requested(4, a));

  requests.arrived(4);
  EXPECT_FALSE(requests.is_requested(4, b));
  EXPECT_EQ(requests.lowest(), 6u);
  EXPECT_EQ(requests.unrequested(b, 4, 7), (std::vector<Range>{{4, 7}}));
  requests.arrived(9);  // never requested: nothing changes
  requests.arrived(6);
  requests.arrived(7);
  EXPECT_TRUE(requests.empty());
}

}  // namespace
}  // namespace libvelquor
