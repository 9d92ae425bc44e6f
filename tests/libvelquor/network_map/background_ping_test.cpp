#include <gtest/gtest.h>

#include <algorithm>

#include "libvelquor/api/api.h"
#include "libvelquor/network_map/bridge_pinger.h"
#include "libvelquor/network_map/network_map.h"
#include "log_capture.h"

namespace libvelquor::testing {
namespace {

constexpr int64_t kSecond = 1'000'000'000;

// A map whose pingers never touch the network: starts are recorded, the test delivers results
// and completions, and the clock is the test's own.
class BackgroundPingTest : public ::testing::Test {
 protected:
  BackgroundPingTest() {
    api->get_settings().background_routes_update = true;
    api->user_continent = VELQUOR_CONTINENT_EUROPE;
    map->owner = api;
    map->steady_clock = [this] { return now; };
    map->start_pinger = [this](BridgePinger& pinger, const std::shared_ptr<NetworkMapOwner>&,
                               const BorrowedStopFlag&) {
      if (fail_starts > 0) {
        --fail_starts;
        return Error::fixed("socket refused");
      }
      started.push_back(pinger.shared_from_this());
      return Error::success();
    };
    add_bridge(1, VELQUOR_CONTINENT_EUROPE);
    add_bridge(2, VELQUOR_CONTINENT_ASIA);
    add_bridge(3, VELQUOR_CONTINENT_OCEANIA);
  }

  void add_bridge(int32_t id, VELQUOR_CONTINENT continent) {
    auto bridge = std::make_shared<BridgeServer>();
    bridge->id = BridgeServerID(id);
    bridge->continent = continent;
    map->bridges[bridge->id] = bridge;
  }

  // Delivers `pings` (IPv4) on the oldest started pinger, finishes it and lets it go.
  void finish_oldest(std::initializer_list<Ping> pings, uint8_t ip_version = 4) {
    ASSERT_FALSE(started.empty());
    std::shared_ptr<BridgePinger> pinger = started.front();
    started.erase(started.begin());
    for (const Ping ping : pings) pinger->m_result_handlers[1](*pinger, 1, ip_version, ping);
    pinger->m_on_finished(*pinger);
  }

  int32_t started_bridge() const { return started.back()->m_bridge->id.value(); }

  std::shared_ptr<API> api = std::make_shared<API>(nullptr);
  std::shared_ptr<NetworkMap> map = std::make_shared<NetworkMap>();
  StopFlag stop = std::make_shared<std::atomic<bool>>(false);
  BorrowedStopFlag flag{stop};
  std::vector<std::shared_ptr<BridgePinger>> started;
  int fail_starts = 0;
  int64_t now = 10 * kSecond;
  LogCapture log;
};

TEST_F(BackgroundPingTest, OneBridgeEveryTwoSecondsInTurn) {
  int refreshes = 0;
  map->remote_pings_refresh = [&](int64_t, const BorrowedStopFlag&) { ++refreshes; };
  ASSERT_FALSE(map->start_background_update(flag));
  EXPECT_TRUE(map->background_ping_enabled);
  EXPECT_TRUE(map->remote_pings_refresh_enabled);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(map->last_background_ping, 10 * kSecond);

  std::vector<int32_t> order{started_bridge()};
  for (const int64_t tick :
       {11 * kSecond, 12 * kSecond - 1, 12 * kSecond, 13 * kSecond, 14 * kSecond, 16 * kSecond}) {
    now = tick;
    map->process_1s_timer_event(now, flag);
    if (started.size() > order.size()) order.push_back(started_bridge());
  }
  // Cycles at 10, 12, 14 and 16 s; the round robin covers every bridge before repeating.
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[3], order[0]);
  std::vector<int32_t> first_pass(order.begin(), order.begin() + 3);
  std::sort(first_pass.begin(), first_pass.end());
  EXPECT_EQ(first_pass, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_GE(refreshes, 1);
}

TEST_F(BackgroundPingTest, ChainOfFiveKeepsTheBestPingPerInterface) {
  ASSERT_FALSE(map->async_ping_next_available_bridge(flag));
  const auto bridge = map->bridges[started.back()->m_bridge->id];
  bridge->client_pings[NetworkInterfaceID(0)] = {50, true, 60, true};
  finish_oldest({12});
  ASSERT_EQ(started.size(), 1u);  // the next pinger of the chain, started on completion
  finish_oldest({9});
  finish_oldest({15});
  finish_oldest({});
  EXPECT_EQ(bridge->client_pings[NetworkInterfaceID(0)].ipv4, 50);  // written at the end only
  finish_oldest({1000});
  EXPECT_TRUE(started.empty());
  // The whole table is replaced: no IPv6 value was measured in this cycle.
  EXPECT_EQ(bridge->client_pings[NetworkInterfaceID(0)], (DualStackPing{9, true, 0, false}));
}

TEST_F(BackgroundPingTest, UnansweredPingsAndSeveralInterfaces) {
  std::vector<std::shared_ptr<NetworkInterface>> list;
  for (const int32_t id : {3, 4}) {
    list.push_back(std::make_shared<NetworkInterface>());
    list.back()->id = NetworkInterfaceID(id);
  }
  map->set_multi_internet_interfaces(std::move(list));
  ASSERT_FALSE(map->async_ping_next_available_bridge(flag));
  ASSERT_EQ(started.size(), 2u);  // both chains run side by side
  const auto bridge = map->bridges[started.back()->m_bridge->id];
  for (int i = 0; i < 5; ++i) {
    finish_oldest({1000});
    finish_oldest({20}, 6);
  }
  EXPECT_EQ(bridge->client_pings[NetworkInterfaceID(3)], (DualStackPing{1000, true, 0, false}));
  EXPECT_EQ(bridge->client_pings[NetworkInterfaceID(4)], (DualStackPing{0, false, 20, true}));
}

TEST_F(BackgroundPingTest, ContinentFilterNarrowsTheCollection) {
  auto filter = api->get_background_ping_smart_optimization_filter_threadsafe();
  filter->enabled = 1;
  ASSERT_FALSE(map->async_ping_next_available_bridge(flag));
  // No continent wanted: only bridges on the user's own continent.
  ASSERT_EQ(map->background_bridges.size(), 1u);
  EXPECT_EQ(map->background_bridges.front()->id, BridgeServerID(1));
  EXPECT_TRUE(log.has_debug("... collected 1 bridges"));

  // Switching the filter off with every count at zero keeps the collection.
  log.clear();
  filter->enabled = 0;
  ASSERT_FALSE(map->async_ping_next_available_bridge(flag));
  EXPECT_FALSE(log.has_debug("Rebuild the collection of bridges to ping in background..."));

  // A wanted continent rebuilds; the round-robin position past the end restarts at 0.
  map->next_background_bridge = 7;
  filter->enabled = 1;
  filter->counts[continent_flag_to_index(VELQUOR_CONTINENT_ASIA)] = 1;
  ASSERT_FALSE(map->async_ping_next_available_bridge(flag));
  EXPECT_TRUE(log.has_debug("Rebuild the collection of bridges to ping in background..."));
  EXPECT_EQ(map->next_background_bridge, 1u);
}

TEST_F(BackgroundPingTest, FailuresAndStop) {
  // The first pinger cannot start: the cycle fails and the clock does not move.
  fail_starts = 1;
  const Error error = map->async_ping_next_available_bridge(flag);
  EXPECT_STREQ(error.message(), "socket refused (on the first pinger start)");
  EXPECT_TRUE(log.has_error("Cannot ping routes in background: socket refused"));
  EXPECT_EQ(map->last_background_ping, 0);

  // A later pinger of a chain: logged, the chain ends.
  ASSERT_FALSE(map->async_ping_next_available_bridge(flag));
  fail_starts = 1;
  finish_oldest({5});
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(log.has_error("Cannot start next background pinger: socket refused"));

  // An empty collection succeeds without pinging and says why.
  map->bridges.clear();
  map->background_continents_valid = false;
  EXPECT_FALSE(map->async_ping_next_available_bridge(flag));
  EXPECT_TRUE(
      log.has_error("Cannot ping routes in background: The library has not been initialized"));

  // Stop requested: nothing happens.
  stop->store(true);
  EXPECT_FALSE(map->async_ping_next_available_bridge(flag));
}

TEST_F(BackgroundPingTest, ExpiredApi) {
  api.reset();
  map->remote_pings_refresh = [](int64_t, const BorrowedStopFlag&) { FAIL(); };
  EXPECT_STREQ(map->start_background_update(flag).message(),
               "Pointer to the API is undefined or expired (on ping the first available bridge)");
  EXPECT_TRUE(map->background_ping_enabled);
  EXPECT_FALSE(map->remote_pings_refresh_enabled);
  map->stop_background_update();
  EXPECT_FALSE(map->background_ping_enabled);
}

}  // namespace
}  // namespace libvelquor::testing
