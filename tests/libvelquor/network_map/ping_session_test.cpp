#include <arpa/inet.h>

#include <boost/asio/io_context.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "libvelquor/api/api.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/ping_session.h"
#include "libvelquor/platform/scripted_icmp_echo.h"
#include "tests/libvelquor/network_map/log_capture.h"

namespace libvelquor {
namespace {

using ping_routes_ns::get_number_of_ping_experiments;
using ping_routes_ns::ping_routes;

// Everything the session told the program.
struct Calls {
  std::optional<std::array<std::size_t, 3>> ranges;
  std::optional<VELQUOR_CONTINENT> continents;
  std::vector<Ping> measured;
  std::vector<int32_t> progress;
  int analyzed = 0;
  int limit_reached = 0;
  std::optional<int> done_code;
  VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic = {};
};

Calls& calls_of(VELQUOR_USER_DATA user_data) { return *static_cast<Calls*>(user_data.pointer); }

PingRoutesOptions options_for(Calls& calls) {
  PingRoutesOptions options;
  options.user_data.pointer = &calls;
  options.on_ranges_defined = [](std::size_t bridges, std::size_t pings, std::size_t threads,
                                 VELQUOR_USER_DATA user_data) {
    calls_of(user_data).ranges = std::array<std::size_t, 3>{bridges, pings, threads};
  };
  options.on_continents_defined = [](VELQUOR_CONTINENT continents, VELQUOR_USER_DATA user_data) {
    calls_of(user_data).continents = continents;
  };
  options.on_ping_measured = [](BridgeServerID, int, uint8_t, Ping milliseconds,
                                VELQUOR_USER_DATA user_data) {
    calls_of(user_data).measured.push_back(milliseconds);
  };
  options.on_route_analyzed = [](VELQUOR_CONTINENT, VELQUOR_USER_DATA user_data) {
    ++calls_of(user_data).analyzed;
  };
  options.on_progress = [](int32_t percentage, VELQUOR_USER_DATA user_data) {
    calls_of(user_data).progress.push_back(percentage);
  };
  options.on_ping_limit_reached = [](VELQUOR_USER_DATA user_data) {
    ++calls_of(user_data).limit_reached;
  };
  options.on_done = [](int code, const VELQUOR_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                       VELQUOR_USER_DATA user_data) {
    calls_of(user_data).done_code = code;
    calls_of(user_data).statistic = *statistic;
  };
  return options;
}

class PingSessionTest : public ::testing::Test {
 protected:
  PingSessionTest()
      : io_context(std::make_shared<boost::asio::io_context>()),
        api(std::make_shared<API>(io_context)),
        map(std::make_shared<NetworkMap>()),
        script(IcmpEchoScript::create()) {
    map->owner = api;
    map->io_context = io_context;
    set_icmp_echo_factory(script->factory());
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_only;
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::icmp;
  }
  ~PingSessionTest() override {
    set_icmp_echo_factory(nullptr);
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::not_set;
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::not_set;
  }

  std::shared_ptr<BridgeServer> add_bridge(int32_t id,
                                           VELQUOR_CONTINENT continent = VELQUOR_CONTINENT_EUROPE) {
    auto bridge = std::make_shared<BridgeServer>();
    bridge->id = BridgeServerID(id);
    bridge->ipv4 = 0x7F000001;
    bridge->continent = continent;
    map->bridges[bridge->id] = bridge;
    return bridge;
  }

  void answer(uint32_t round_trip, bool hold = false) {
    IcmpEchoScript::Step step;
    step.result.has_reply = true;
    step.result.round_trip_ms = round_trip;
    step.hold = hold;
    script->push(step);
  }
  void no_answer(bool hold = false) {
    IcmpEchoScript::Step step;
    step.hold = hold;
    script->push(step);
  }

  void run() {
    io_context->restart();
    io_context->run();
  }

  testing::LogCapture log;
  std::shared_ptr<boost::asio::io_context> io_context;
  std::shared_ptr<API> api;
  std::shared_ptr<NetworkMap> map;
  std::shared_ptr<IcmpEchoScript> script;
  Calls calls;
};

TEST(PingExperimentsTest, CountByProtocol) {
  PingRoutesOptions options;
  struct Case {
    UpperPingProtocols::Code code;
    std::size_t expected;
  };
  for (const Case& test_case :
       {Case{UpperPingProtocols::icmp, 3}, Case{UpperPingProtocols::tcp, 1},
        Case{UpperPingProtocols::udp, 1}, Case{UpperPingProtocols::tcp_and_udp, 1}}) {
    EXPECT_EQ(get_number_of_ping_experiments(options, {test_case.code}), test_case.expected);
  }
  options.experiments = 5;
  EXPECT_EQ(get_number_of_ping_experiments(options, {UpperPingProtocols::icmp}), 5u);
  options.experiments = 0;
  EXPECT_THROW(get_number_of_ping_experiments(options, {UpperPingProtocols::not_set}),
               std::logic_error);
  testing::LogCapture log;
  EXPECT_EQ(get_number_of_ping_experiments(options, {static_cast<UpperPingProtocols::Code>(9)}),
            0u);
  EXPECT_EQ(log.warnings(), std::vector<std::string>{"Undefined ping protocol"});
}

TEST_F(PingSessionTest, IcmpDefaultsPingEveryBridgeThreeTimesAndStoreTheBest) {
  auto first = add_bridge(1, VELQUOR_CONTINENT_EUROPE);
  auto second = add_bridge(2, VELQUOR_CONTINENT_ASIA);
  for (uint32_t round_trip : {30u, 20u, 25u, 15u, 40u, 35u}) answer(round_trip);

  ASSERT_FALSE(ping_routes(map, options_for(calls)));
  run();

  ASSERT_TRUE(calls.ranges.has_value());
  EXPECT_EQ(*calls.ranges, (std::array<std::size_t, 3>{2, 3, 30}));
  EXPECT_EQ(calls.continents, VELQUOR_CONTINENT_EUROPE | VELQUOR_CONTINENT_ASIA);
  EXPECT_EQ(script->recorded().size(), 6u);
  EXPECT_EQ(calls.measured.size(), 6u);
  EXPECT_EQ(calls.analyzed, 6);
  ASSERT_FALSE(calls.progress.empty());
  EXPECT_EQ(calls.progress.back(), 100);
  ASSERT_EQ(calls.done_code, 0);
  EXPECT_EQ(calls.statistic.successful_experiments, 6u);
  EXPECT_EQ(calls.statistic.total_experiments, 6u);
  EXPECT_FALSE(calls.statistic.rate_limit_detected);

  for (const auto& bridge : {first, second}) {
    ASSERT_EQ(bridge->client_pings.count(NetworkInterfaceID(0)), 1u);
    const DualStackPing& ping = bridge->client_pings.at(NetworkInterfaceID(0));
    EXPECT_TRUE(ping.ipv4_valid);
    EXPECT_FALSE(ping.ipv6_valid);
    EXPECT_LE(ping.ipv4, 25);
  }
}

TEST_F(PingSessionTest, OneChainPingsBridgesOneAfterAnother) {
  for (int32_t id = 1; id <= 3; ++id) add_bridge(id);
  for (int i = 0; i < 3; ++i) answer(10, true);
  PingRoutesOptions options = options_for(calls);
  options.threads = 1;
  options.experiments = 1;
  ASSERT_FALSE(ping_routes(map, options));
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    run();
    EXPECT_EQ(script->held(), 1u);
    script->release_held();
  }
  run();
  EXPECT_EQ(script->recorded().size(), 3u);
  EXPECT_EQ(calls.done_code, 0);
}

TEST_F(PingSessionTest, ExplicitListSkipsUnknownBridgeWithOneWarning) {
  auto known = add_bridge(1);
  add_bridge(2);
  const BridgeServerID ids[] = {BridgeServerID(1), BridgeServerID(99)};
  PingRoutesOptions options = options_for(calls);
  options.bridge_ids = ids;
  options.bridge_count = 2;
  options.experiments = 1;
  answer(12);
  ASSERT_FALSE(ping_routes(map, options));
  run();
  EXPECT_EQ(log.warnings(), std::vector<std::string>{"Bridge #%99 does not exist, ignore"});
  EXPECT_EQ(calls.ranges->at(0), 1u);
  EXPECT_EQ(known->client_pings.at(NetworkInterfaceID(0)).ipv4, 12);
}

TEST_F(PingSessionTest, PingsPerConnectionMustStayBelow256) {
  add_bridge(1);
  PingRoutesOptions options = options_for(calls);
  options.pings_per_connection = 256;
  EXPECT_EQ(ping_routes(map, options).view(), "Too many pings per connection");
  run();
  EXPECT_FALSE(calls.done_code.has_value());

  options.pings_per_connection = 255;
  EXPECT_FALSE(ping_routes(map, options));
  run();
  EXPECT_EQ(calls.done_code, 0);
}

// A chain count beyond the bound is refused before anything is made for it (a count near
// SIZE_MAX used to throw out of the allocation of its slots).
TEST_F(PingSessionTest, ThreadsStayWithinTheBound) {
  add_bridge(1);
  PingRoutesOptions options = options_for(calls);
  for (const std::size_t threads :
       {PingRoutesOptions::kMaxThreads + 1, std::numeric_limits<std::size_t>::max()}) {
    options.threads = threads;
    EXPECT_EQ(ping_routes(map, options).view(), "Too many ping threads") << threads;
  }
  run();
  EXPECT_FALSE(calls.ranges.has_value()) << "nothing was started";
  EXPECT_FALSE(calls.done_code.has_value());

  options.threads = PingRoutesOptions::kMaxThreads;
  EXPECT_FALSE(ping_routes(map, options));
  run();
  EXPECT_EQ(calls.done_code, 0);
}

TEST_F(PingSessionTest, RateLimitNeedsTwentyFiveExperimentsAtThreshold) {
  struct Case {
    int successes;
    int failures;
    bool detected;
  };
  for (const Case& test_case : {Case{0, 24, false}, Case{10, 15, true}, Case{11, 14, false}}) {
    SCOPED_TRACE(test_case.failures);
    Calls round;
    map->bridges.clear();
    add_bridge(1);
    for (int i = 0; i < test_case.successes; ++i) answer(5);
    for (int i = 0; i < test_case.failures; ++i) no_answer();
    PingRoutesOptions options = options_for(round);
    options.threads = 1;
    options.experiments = test_case.successes + test_case.failures;
    ASSERT_FALSE(ping_routes(map, options));
    run();
    ASSERT_EQ(round.done_code, 0);
    EXPECT_EQ(round.statistic.total_experiments,
              std::size_t(test_case.successes + test_case.failures));
    EXPECT_EQ(round.statistic.successful_experiments, std::size_t(test_case.successes));
    EXPECT_EQ(round.statistic.rate_limit_detected, test_case.detected);
    EXPECT_EQ(round.limit_reached, test_case.detected ? 1 : 0);
    if (test_case.detected) {
      EXPECT_EQ(round.statistic.limit_at, std::size_t(test_case.successes));
    }
  }
}

TEST_F(PingSessionTest, KeepsTheSmallestPingAndLogsImprovement) {
  auto bridge = add_bridge(1);
  bridge->client_pings[NetworkInterfaceID(0)] = {50, true, 60, true};
  for (uint32_t round_trip : {40u, 35u, 50u}) answer(round_trip);
  PingRoutesOptions options = options_for(calls);
  options.threads = 1;
  ASSERT_FALSE(ping_routes(map, options));
  run();
  EXPECT_TRUE(log.has_debug("... improved ping to bridge #1: 40 -> 35 (ms)"));
  EXPECT_TRUE(log.has_debug("Ping to bridge #1 using ICMP4 is 50 ms."));
  // The session's entry replaces the older one whole: its IPv6 half is gone.
  const DualStackPing& ping = bridge->client_pings.at(NetworkInterfaceID(0));
  EXPECT_EQ(ping, (DualStackPing{35, true, 0, false}));
}

TEST_F(PingSessionTest, StopCancelsSessionWithoutStoringResults) {
  auto bridge = add_bridge(1);
  answer(10, true);
  PingRoutesOptions options = options_for(calls);
  options.threads = 1;
  options.experiments = 2;
  ASSERT_FALSE(ping_routes(map, options));
  run();
  api->stop_flag->store(true);
  script->release_held();
  run();
  EXPECT_EQ(calls.done_code, 58);
  EXPECT_EQ(calls.statistic.total_experiments, 0u);
  EXPECT_EQ(script->recorded().size(), 1u) << "no further chained pinger starts";
  EXPECT_TRUE(bridge->client_pings.empty());
}

TEST_F(PingSessionTest, MeasuredPingsAreCountedWithoutPinging) {
  auto measured = add_bridge(1);
  measured->client_pings[NetworkInterfaceID(0)] = {1000, true, 0, false};
  add_bridge(2);
  answer(9);
  PingRoutesOptions options = options_for(calls);
  options.use_measured_pings = true;
  options.experiments = 1;
  ASSERT_FALSE(ping_routes(map, options));
  run();
  EXPECT_EQ(script->recorded().size(), 1u);
  EXPECT_EQ(calls.statistic.total_experiments, 2u);
  EXPECT_EQ(calls.statistic.successful_experiments, 1u);
}

TEST_F(PingSessionTest, EveryInterfacePingsEveryBridge) {
  auto bridge = add_bridge(1);
  std::vector<std::shared_ptr<NetworkInterface>> interfaces;
  for (int32_t id : {1, 2}) {
    auto network_interface = std::make_shared<NetworkInterface>();
    network_interface->id = NetworkInterfaceID(id);
    network_interface->ipv4 = htonl(0x7F000001);
    interfaces.push_back(network_interface);
  }
  map->interfaces = interfaces;
  answer(7);
  answer(8);
  PingRoutesOptions options = options_for(calls);
  options.experiments = 1;
  ASSERT_FALSE(ping_routes(map, options));
  run();
  EXPECT_EQ(calls.ranges->at(1), 2u);
  EXPECT_EQ(bridge->client_pings.at(NetworkInterfaceID(1)).ipv4, 7);
  EXPECT_EQ(bridge->client_pings.at(NetworkInterfaceID(2)).ipv4, 8);
  EXPECT_TRUE(log.has_debug("Ping to bridge #1 using ICMP4 via 127.0.0.1 is 7 ms."));
}

// The map's own entry points forward to the session.
TEST_F(PingSessionTest, MapMembersRunTheSession) {
  auto bridge = add_bridge(1);
  answer(12);
  PingRoutesOptions options = options_for(calls);
  options.experiments = 1;
  ASSERT_FALSE(map->ping_routes(options));
  run();
  EXPECT_EQ(*calls.ranges, (std::array<std::size_t, 3>{1, 1, 30}));
  EXPECT_EQ(calls.done_code, 0);
  ASSERT_EQ(bridge->client_pings.count(NetworkInterfaceID(0)), 1u);
  EXPECT_EQ(bridge->client_pings.at(NetworkInterfaceID(0)).ipv4, 12);

  options.experiments = 0;
  EXPECT_EQ(NetworkMap::get_number_of_ping_experiments(options, {UpperPingProtocols::icmp}), 3u);
  EXPECT_EQ(NetworkMap::get_number_of_ping_experiments(options, {UpperPingProtocols::udp}), 1u);
  EXPECT_THROW(NetworkMap::get_number_of_ping_experiments(options, {UpperPingProtocols::not_set}),
               std::logic_error);

  map->owner.reset();
  EXPECT_EQ(map->ping_routes(options).view(), "Pointer to the API is undefined or expired");
}

TEST_F(PingSessionTest, NeedsTheApi) {
  add_bridge(1);
  map->owner.reset();
  EXPECT_EQ(ping_routes(map, options_for(calls)).view(),
            "Pointer to the API is undefined or expired");
}

TEST_F(PingSessionTest, BorrowedInterfaceListCannotBeReplacedWhileScheduling) {
  add_bridge(1);
  answer(5);
  PingRoutesOptions options = options_for(calls);
  options.experiments = 1;
  BorrowCell::Mutable taken = map->interfaces_cell.borrow_mut();
  EXPECT_THROW(ping_routes(map, options), std::logic_error);
  taken.release();
  run();
}

}  // namespace
}  // namespace libvelquor
