// The client network map: its tables, and its questions to the routing library's map through the
// host, against velquor-testbed's demo catalogue.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/host/client_base.h"
#include "client/routing/network_map.h"
#include "client/routing/network_map_controller.h"
#include "client/routing/routing_environment.h"
#include "libvelquor/network_map/network_map.h"
#include "tests/client/routing/routing_testbed.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::BridgeServerID;
using libvelquor::DualStackPing;
using libvelquor::FinalServerID;
using libvelquor::NetworkInterfaceID;

// Continent code of the demo catalogue's Frankfurt server. The continent test asserts that match
// before it relies on it, so a changed catalogue fails there and not as an unexplained missing
// ping.
constexpr uint8_t kEurope = 4;

// A controller whose analysed continents a test sets, as ping runs would.
class AnalysedContinents : public NetworkMapController {
 public:
  // The base class takes its environment by reference, so neutral() has to hand out an object that
  // outlives this controller.
  explicit AnalysedContinents(uint8_t continents) : NetworkMapController(neutral()) {
    add_analyzed_continents(continents);
  }

 private:
  // Static because it runs to produce the base class's constructor argument, before this object
  // exists. The local environment is built on the first call and shared by all instances.
  static RoutingEnvironment& neutral() {
    static RoutingEnvironment environment;
    return environment;
  }
};

// An absent family is stored as not valid with value 0, so tests can compare whole structs. For
// example, dual(20, {}) gives a valid IPv4 ping of 20 and an IPv6 ping of 0 marked not valid.
DualStackPing dual(std::optional<int> ipv4, std::optional<int> ipv6) {
  DualStackPing ping;
  ping.ipv4_valid = ipv4.has_value();
  ping.ipv4 = ipv4.value_or(0);
  ping.ipv6_valid = ipv6.has_value();
  ping.ipv6 = ipv6.value_or(0);
  return ping;
}

// The IPv4 field is filled whatever the version. With version 6 it is therefore the version, and
// not an empty field, that makes the map treat the bridge as having no address.
BridgeServerDescriptor bridge_descriptor(int32_t id, QString name, uint8_t version = 4) {
  BridgeServerDescriptor descriptor;
  descriptor.id = BridgeServerID(id);
  descriptor.name = std::move(name);
  descriptor.ipv4.version = version;
  descriptor.ipv4.ipv4 = 0x0A000001;
  return descriptor;
}

// Bridges go in travel order, the one nearest the client first. An id the map does not hold would
// put an empty pointer into the route, so pass only ids that are in its tables.
Route route_through(const NetworkMap& map, std::vector<int32_t> bridges) {
  Route route;
  for (int32_t id : bridges) route.bridges.push_back(map.find_bs(BridgeServerID(id)));
  return route;
}

TEST(ClientNetworkMapTables, LaterRecordWinsAndABridgeWithoutAddressIsLeftOut) {
  ScopedCapturedLog log;
  InitialData data;
  data.bridges.push_back(bridge_descriptor(1, "first"));
  // Same id as the record above. The map keeps one entry per id and the later record replaces the
  // earlier one, so the name read back is "second".
  data.bridges.push_back(bridge_descriptor(1, "second"));
  data.bridges.push_back(bridge_descriptor(7, "no address", 6));
  FinalServer fs;
  fs.id = FinalServerID(3);
  fs.alias = "rome";
  data.final_servers.push_back(fs);
  NetworkMap map;
  map.load_initial_data(data);

  ASSERT_TRUE(map.find_bs(BridgeServerID(1)));
  EXPECT_EQ(map.find_bs(BridgeServerID(1))->name, "second");
  EXPECT_FALSE(map.find_bs(BridgeServerID(7)));
  // Leaving a bridge out must not be silent: the error names its id and the reason, and the other
  // records still load.
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "Cannot parse BS #7: No valid IP address assigned"));
  EXPECT_FALSE(map.find_fs(FinalServerID(4)));
  // An alias matches only as a whole and with the same case, so neither "Rome" nor the prefix
  // "rom" finds the server.
  EXPECT_TRUE(map.find_fs_by_alias("rome"));
  EXPECT_FALSE(map.find_fs_by_alias("Rome"));
  EXPECT_FALSE(map.find_fs_by_alias("rom"));
}

// A map built without a host still answers: a ping with neither family valid, no bridge ping and
// no routes. Callers need no check for a host before they ask.
TEST(ClientNetworkMapTables, QuestionsWithoutAHostAnswerEmpty) {
  NetworkMap map;
  EXPECT_EQ(map.find_best_ping_from_us_to_bs(NetworkInterfaceID(0), BridgeServerID(1)), dual({}, {}));
  EXPECT_FALSE(map.find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(2)));
  EXPECT_TRUE(map.get_best_routes(FinalServerID(1), libvelquor::Port(50000), false, false, 4,
                                  libvelquor::AppID(1)).empty());
}

class ClientNetworkMapTestbed : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test asks its questions after a
  // failed login.
  void SetUp() override { ASSERT_EQ(login.login_error(), ""); }

  // Declared before the login, so it is constructed first and destroyed last and is present for
  // the login's whole life.
  ScopedCapturedLog log;
  TestbedLogin login;
};

TEST_F(ClientNetworkMapTestbed, RoutesOfTheGameToAFinalServerCarryTheClientsBridges) {
  login.set_client_ping(demo::kBerlinBridge, dual(20, {}));
  login.set_client_ping(demo::kParisBridge, dual(30, {}));
  const auto map = login.client_map();
  const auto routes = map->get_best_routes(FinalServerID(demo::kFrankfurt), libvelquor::Port(50000), false, false,
                                           4, libvelquor::AppID(demo::kGame));
  // Routes are grouped by the client's network interface, and the pings set above belong to a
  // single one, interface 0.
  ASSERT_EQ(routes.size(), 1u);
  const auto& [interface, list] = *routes.begin();
  EXPECT_EQ(interface, NetworkInterfaceID(0));
  ASSERT_FALSE(list.empty());
  for (const Route& route : list) {
    ASSERT_FALSE(route.bridges.empty());
    // The front bridge is the one the client connects to. Only Berlin and Paris were given a
    // client ping, so a route has to enter through one of them.
    EXPECT_TRUE(route.bridges.front()->id == BridgeServerID(demo::kBerlinBridge) ||
                route.bridges.front()->id == BridgeServerID(demo::kParisBridge));
    // Routes come back without a ping; find_route_ping works it out separately.
    EXPECT_FALSE(route.ping);
  }
}

TEST_F(ClientNetworkMapTestbed, ALibraryRouteThroughABridgeTheClientDoesNotKnowIsDropped) {
  login.set_client_ping(demo::kBerlinBridge, dual(20, {}));
  login.set_client_ping(demo::kParisBridge, dual(30, {}));
  // A copy, so the login's own data keeps Paris. Only the second map below is built without it.
  InitialData without_paris = login.initial_data;
  std::erase_if(without_paris.bridges, [](const BridgeServerDescriptor& bridge) {
    return bridge.id == BridgeServerID(demo::kParisBridge);
  });
  // Shares the login's host, so the library's map still knows Paris and offers routes through it.
  // Only this map's tables lack the bridge, which forces the mismatch.
  NetworkMap map(login.host);
  map.load_initial_data(without_paris);
  const auto routes = map.get_best_routes(FinalServerID(demo::kFrankfurt), libvelquor::Port(50000), false, false, 4,
                                          libvelquor::AppID(demo::kGame));
  ASSERT_EQ(routes.size(), 1u);
  for (const Route& route : routes.begin()->second) {
    for (const auto& bridge : route.bridges) {
      EXPECT_NE(bridge->id, BridgeServerID(demo::kParisBridge));
    }
  }
  // Paris is bridge 201. Several library routes may pass through it and each may log, hence at
  // least one line and not exactly one.
  EXPECT_GE(log.writer->count(LogLevel::Error, "Bridge #201 not found"), 1u);
}

TEST_F(ClientNetworkMapTestbed, RoutePingTakesTheLowerFamilyAndIPv6OnATie) {
  struct Case {
    std::optional<int> ipv4;
    std::optional<int> ipv6;
    std::optional<int> route;  // + 9 ms from Berlin to Frankfurt
  };
  // The lower valid family plus 9: 11/12 gives 11 + 9 = 20, 13/12 gives 12 + 9 = 21, and IPv6 5
  // alone gives 14. With no valid family the route has no ping, not 9.
  const Case cases[] = {
      {12, 12, 21}, {11, 12, 20}, {13, 12, 21}, {12, {}, 21}, {{}, 5, 14}, {{}, {}, {}},
  };
  const auto map = login.client_map();
  const Route route = route_through(*map, {demo::kBerlinBridge});
  for (const Case& c : cases) {
    // The map and route were built before any ping was set. Each case changes the ping behind
    // them, so the same map has to ask again and not repeat an earlier answer.
    login.set_client_ping(demo::kBerlinBridge, dual(c.ipv4, c.ipv6));
    EXPECT_EQ(map->find_route_ping(NetworkInterfaceID(0), route, FinalServerID(demo::kFrankfurt)),
              c.route)
        << c.ipv4.value_or(-1) << "/" << c.ipv6.value_or(-1);
  }
}

// A route's ping is the client's ping to the first bridge, the legs between bridges and the last
// leg to the server, here 20 + 11 + 12 = 43. If one leg is unknown there is no ping at all, never
// a partial sum.
TEST_F(ClientNetworkMapTestbed, TwoBridgeRoutesAddTheBridgeLegAndHaveNoPingWithoutIt) {
  login.set_client_ping(demo::kBerlinBridge, dual(20, {}));
  login.set_client_ping(demo::kParisBridge, dual(30, {}));
  const auto map = login.client_map();
  const FinalServerID frankfurt(demo::kFrankfurt);
  // Berlin -> Paris 11 ms, Paris -> Frankfurt 12 ms.
  EXPECT_EQ(map->find_route_ping(NetworkInterfaceID(0),
                                 route_through(*map, {demo::kBerlinBridge, demo::kParisBridge}),
                                 frankfurt),
            20 + 11 + 12);
  // The leg is Berlin to Paris, yet the reverse question finds the same 11 ms.
  EXPECT_EQ(map->find_ping_from_bs_to_bs(BridgeServerID(demo::kParisBridge),
                                         BridgeServerID(demo::kBerlinBridge)),
            11)
      << "looked up in both orders";
  EXPECT_FALSE(map->find_route_ping(NetworkInterfaceID(0),
                                    route_through(*map, {demo::kParisBridge, demo::kNewYorkBridge}),
                                    frankfurt));
  // A route without bridges has no first leg to start from, so it has no ping either.
  EXPECT_FALSE(map->find_route_ping(NetworkInterfaceID(0), Route{}, frankfurt));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "Cannot get ping from BS #201 to BS #202: Not found"));
}

TEST_F(ClientNetworkMapTestbed, BestPingThroughRoutesWaitsForTheContinentToBeAnalysed) {
  login.set_client_ping(demo::kBerlinBridge, dual(20, {}));
  login.set_client_ping(demo::kParisBridge, dual(5, {}));
  const auto map = login.client_map();
  ASSERT_EQ(map->find_fs(FinalServerID(demo::kFrankfurt))->continent, kEurope);
  RoutesByInterface routes;
  routes[NetworkInterfaceID(0)] = {route_through(*map, {demo::kBerlinBridge}),
                                   route_through(*map, {demo::kParisBridge})};
  const FinalServerID frankfurt(demo::kFrankfurt);

  EXPECT_FALSE(map->find_best_ping_through_routes(routes, frankfurt)) << "no controller";
  {
    // 8 does not cover Frankfurt's continent 4, so the ping stays withheld although both routes
    // have one.
    AnalysedContinents asia_only(8);
    map->set_analyzed_continents(asia_only.analyzed_continents_record());
    EXPECT_FALSE(map->find_best_ping_through_routes(routes, frankfurt));
  }
  AnalysedContinents europe(kEurope);
  map->set_analyzed_continents(europe.analyzed_continents_record());
  // Berlin gives 20 + 9 = 29 and Paris 5 + 12 = 17, so the lower sum wins.
  EXPECT_EQ(map->find_best_ping_through_routes(routes, frankfurt), 5 + 12);
  // A server missing from the tables has no continent to look up, so the answer is empty even with
  // Europe analysed.
  EXPECT_FALSE(map->find_best_ping_through_routes(routes, FinalServerID(999)));
}

TEST_F(ClientNetworkMapTestbed, AStoppedHostAnswersEmptyAtOnceWithoutLogging) {
  const auto map = login.client_map();
  // The map still holds the stopped host. Its questions must return their empty values without
  // waiting for an answer that can no longer come, which the two log counts at the end confirm.
  login.host->stop();
  EXPECT_EQ(map->find_best_ping_from_us_to_bs(NetworkInterfaceID(0),
                                              BridgeServerID(demo::kBerlinBridge)),
            dual({}, {}));
  EXPECT_FALSE(map->find_ping_from_bs_to_fs(BridgeServerID(demo::kBerlinBridge),
                                            FinalServerID(demo::kFrankfurt)));
  EXPECT_TRUE(map->get_best_routes(FinalServerID(demo::kFrankfurt), libvelquor::Port(50000), false, false, 4,
                                   libvelquor::AppID(demo::kGame))
                  .empty());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "Cannot get"), 0u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "[ClientBase] Waiting for"), 0u);
}

TEST_F(ClientNetworkMapTestbed, ASlowAnswerIsWaitedForWithALineEverySecond) {
  login.set_client_ping(demo::kBerlinBridge, dual(20, {}));
  const auto map = login.client_map();
  // Keeps the host busy for 2.5 seconds, so the question asked next has to wait behind it.
  login.host->post([] { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); });
  EXPECT_EQ(map->find_best_ping_from_us_to_bs(NetworkInterfaceID(0),
                                              BridgeServerID(demo::kBerlinBridge)),
            dual(20, {}));
  // A wait of about 2.5 seconds passes the one-second and two-second marks, hence two lines. A
  // slow machine may add more, so the count is a lower bound.
  EXPECT_GE(log.writer->countContaining(LogLevel::Debug, "PingToBridgeQuery` ..."), 2u);
}

// Here the host runs but nobody has logged in, so the library has no map. The answer is empty as
// with a stopped host, but this time an error is logged.
TEST(ClientNetworkMapWithoutLogin, QuestionsLogThatTheLibraryHasNoMap) {
  ScopedCapturedLog log;
  SimStopEvents stop_events;
  SimThreadPriority priority;
  auto host = std::make_shared<ClientBase>(stop_events, priority);
  ASSERT_TRUE(host->init({}));
  NetworkMap map(host);
  EXPECT_FALSE(map.find_ping_from_bs_to_fs(BridgeServerID(1), FinalServerID(2)));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Pointer to the network map is undefined"));
  host->stop();
}

}  // namespace
