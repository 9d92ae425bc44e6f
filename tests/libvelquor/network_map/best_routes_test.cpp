/*
 * Checks how the network map picks initial routes and a spare route to a final server, on a small
 * fixture map whose pings are easy to add by hand. A typical test changes bridges, settings or the
 * application in place, asks for routes, and compares first bridge, second bridge and expected
 * ping, in order, with a list worked out from those pings. The answers land in one shared routes
 * member that later calls in the same test write to again. Captured debug lines show which
 * decision was taken where the list alone does not tell.
 */
#include "libvelquor/base/error_codes.h"
#include "log_capture.h"
#include "routes_fixture.h"

namespace libvelquor::testing {
namespace {

// A route as the tests compare it; second is 0 when the route goes through a single bridge.
struct Expected {
  int32_t first;
  int32_t second;
  uint32_t ping;
};

// Six cheap bridges to FS1 with estimates 20, 25, ... 45 ms on the default interface.
class BestRoutesTest : public RoutesFixture {
 protected:
  BestRoutesTest() {
    final_server(1, VELQUOR_CONTINENT_EUROPE);
    for (int32_t id = 1; id <= 6; ++id) {
      // Client pings run from 10 ms for bridge 1 to 35 ms for bridge 6, and the 10 ms to the final
      // server makes 20 to 45, so rank follows the id.
      bridge(id, {{0, 5 + 5 * id}});
      final_to_bridge(1, id, 10);
    }
  }

  // A later call rewrites the entry of an interface it serves, so found() must be read before the
  // next call.
  Error call(std::size_t count = 4, GetBestInitialRoutesFlags flags = {}, uint16_t port = 443) {
    return map->get_best_initial_routes(app->id, FinalServerID(1), Port(port), flags, count,
                                        routes);
  }

  std::vector<Expected> found(int32_t interface = 0) {
    std::vector<Expected> out;
    // at() throws if no entry was written for the interface, so a missing entry is not mistaken
    // for an empty list.
    const BestInitialRoutes& entry = routes.at(NetworkInterfaceID(interface));
    for (std::size_t i = 0; i < entry.count; ++i) {
      const Route& r = entry.routes[i];
      out.push_back({r.first_bridge.value(), r.second_bridge.value(), r.expected_ping});
    }
    return out;
  }

  // A second bridge 9 reachable only from bridge `from`.
  void dual_via(int32_t from, int32_t first_client, Ping between, Ping to_final) {
    // Bridge from must already be in the map, because its entry is dereferenced. The route's
    // estimate is first_client + between + to_final, for example 10 + 1 + 7 = 18 ms.
    map->bridges[BridgeServerID(from)]->client_pings[NetworkInterfaceID(0)].ipv4 = first_client;
    // Bridge 9 gets no client pings, so it can only be a second bridge. It is created once, which
    // lets a loop call this again just to change the pings.
    if (!map->bridges.contains(BridgeServerID(9))) bridge(9, {});
    bridge_to_bridge(from, 9, between);
    final_to_bridge(1, 9, to_final);
    api->get_settings().multibridge_routes = true;
  }

  BestInitialRoutesMap routes;
  LogCapture log;
};

bool operator==(const Expected& a, const Expected& b) {
  return a.first == b.first && a.second == b.second && a.ping == b.ping;
}
// GoogleTest finds this by argument lookup and prints the three numbers when a comparison fails.
void PrintTo(const Expected& e, std::ostream* os) {
  *os << "{" << e.first << "," << e.second << "," << e.ping << "}";
}

TEST_F(BestRoutesTest, RanksAndCapsTheRoutes) {
  ASSERT_FALSE(call(4));
  EXPECT_EQ(found(), (std::vector<Expected>{{1, 0, 20}, {2, 0, 25}, {3, 0, 30}, {4, 0, 35}}));
  // Six bridges qualify and seven routes are requested, yet four come back: the count is capped.
  ASSERT_FALSE(call(7));
  EXPECT_EQ(found().size(), 4u);
  // A count of zero is a success with an empty entry, not a "Not found" error.
  ASSERT_FALSE(call(0));
  EXPECT_TRUE(found().empty());
  EXPECT_TRUE(log.has_debug("Find the best routes for application #7 and FS #1"));
  EXPECT_TRUE(log.has_debug("Found 0 routes for default interface:"));
}

TEST_F(BestRoutesTest, ExpensiveBestStaysFirstAndCheapRoutesFillIn) {
  // The third argument puts bridges 7 and 8 in tier 9. Their routes take 11 and 12 ms, both ahead
  // of bridge 1 at 20 ms, but only the best of all may be expensive, so bridge 8 gives way to
  // cheap routes.
  bridge(7, {{0, 1}}, 9);
  bridge(8, {{0, 2}}, 9);
  final_to_bridge(1, 7, 10);
  final_to_bridge(1, 8, 10);
  ASSERT_FALSE(call());
  EXPECT_EQ(found(), (std::vector<Expected>{{7, 0, 11}, {1, 0, 20}, {2, 0, 25}, {3, 0, 30}}));
  EXPECT_TRUE(log.has_debug("Expensive routes allowed"));

  // The tier excluded if not better is refused on an expensive port.
  app->excluded_tiers.push_back({9, 1});
  // With tier 9 listed and this port marked expensive, bridge 7 loses its place despite being 9 ms
  // faster than bridge 1.
  app->expensive_ports.insert(Port(27015));
  ASSERT_FALSE(call(4, {}, 27015));
  EXPECT_EQ(found().front().first, 1);
  EXPECT_TRUE(log.has_debug("Expensive routes disallowed"));
}

// The dual route takes 10 + 1 + 8 = 19 ms in the first case and 18 in the second, against 20 for
// the best single one. In the third it would take 13 ms and is still not used.
TEST_F(BestRoutesTest, DualBridgeRouteNeedsTwoMilliseconds) {
  struct Case {
    const char* name;
    Ping to_final;
    bool game;
    int32_t first;
  };
  // Bridge 1: 10 ms client, 1 ms to bridge 9; best single route is 20 ms.
  const Case cases[] = {{"1 ms better is not used", 8, true, 1},
                        {"2 ms better is used first", 7, true, 1},
                        {"never for an application that is not a game", 2, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dual_via(1, 10, 1, c.to_final);
    app->is_game = c.game;
    ASSERT_FALSE(call(4, {.log_candidates = true}));
    const auto list = found();
    const bool dual_used = c.game && c.to_final == 7;
    EXPECT_EQ(list.front(), (dual_used ? Expected{1, 9, 18} : Expected{1, 0, 20}));
    if (dual_used) {
      // The route through its first bridge alone is not repeated.
      EXPECT_EQ(list, (std::vector<Expected>{{1, 9, 18}, {2, 0, 25}, {3, 0, 30}, {4, 0, 35}}));
    }
  }
  // The log is not cleared between cases, so these lines from the first and third cases can be
  // checked after the loop.
  EXPECT_TRUE(log.has_debug("Do not use dual-bridge routes because ping is 19 ms"));
  EXPECT_TRUE(log.has_debug("Find only single bridge routes because it is not a game"));
}

// The final server's pings are looked up by bridge id in a table where the ids are close and in
// the sorted list where they are far apart; both find the same ones, and none for bridges the list
// does not hold, below or above its ids.
TEST_F(BestRoutesTest, FinalServerPingsAreFoundAlikeWhetherBridgeIdsAreCloseOrFarApart) {
  // Scale 1 keeps the ids within 1 to 60; the other spreads the same layout up to 60000180, which
  // still fits int32_t.
  for (const int32_t scale : {1, 1000003}) {
    SCOPED_TRACE(scale);
    // Bridges and pings of the previous scale must go, or their ids would mix with the new ones.
    map->bridges.clear();
    map->remote_pings->m_final_to_bridge.map.clear();
    map->remote_pings->m_bridge_to_bridge.map.clear();
    api->get_settings().multibridge_routes = true;
    app->is_game = true;
    const auto id = [&](int32_t n) { return n * scale; };
    bridge(id(2), {{0, 10}});
    final_to_bridge(1, id(2), 10);  // 20 ms alone
    bridge(id(3), {{0, 5}});        // no ping to the final server: only a first bridge
    bridge(id(4), {});
    final_to_bridge(1, id(4), 3);
    bridge(id(1), {});  // reachable from bridge 3 in 1 ms, but the list has no ping from it
    bridge(id(60), {});
    // The final server's list holds ids 2, 4 and 5 before scaling, so bridge 1 lies below it and
    // bridge 60 above it. Bridge 3 reaches both in 1 ms, which would tempt a lookup that answers
    // for a neighbouring id.
    bridge_to_bridge(id(3), id(1), 1);
    bridge_to_bridge(id(3), id(60), 1);
    bridge_to_bridge(id(3), id(4), 1);  // 5 + 1 + 3 = 9 ms
    final_to_bridge(1, id(5), 1);       // a bridge the map does not know
    ASSERT_FALSE(call());
    EXPECT_EQ(found(), (std::vector<Expected>{{id(3), id(4), 9}, {id(2), 0, 20}}));
  }
}

// The dual route wins by 11 - 8 = 3 ms. Bridge 7 is then no longer the best route, so being
// expensive rules it out although 11 ms beats the 20 ms of bridge 1.
TEST_F(BestRoutesTest, KeptDualRouteDropsAnExpensiveBestRoute) {
  bridge(7, {{0, 1}}, 9);
  final_to_bridge(1, 7, 10);  // 11 ms, expensive
  bridge(10, {{0, 2}});       // no single route of its own
  dual_via(10, 2, 1, 5);      // 8 ms
  ASSERT_FALSE(call());
  EXPECT_EQ(found(), (std::vector<Expected>{{10, 9, 8}, {1, 0, 20}, {2, 0, 25}, {3, 0, 30}}));
}

TEST_F(BestRoutesTest, PreferredLocalAndIpv6Routes) {
  struct Case {
    const char* name;
    bool local_bit;
    bool ipv6_bit;
    GetBestInitialRoutesFlags flags;
    LowerPingProtocols::Code protocols;
    std::vector<int32_t> firsts;
  };
  // Bridge 6 (45 ms) and bridge 2 (25 ms) get the bits under test.
  const Case cases[] = {
      {"local route reserved",
       true,
       false,
       {false, true, false},
       LowerPingProtocols::not_set,
       {6, 1, 2, 3}},
      {"IPv6 route reserved",
       false,
       true,
       {false, false, true},
       LowerPingProtocols::not_set,
       {6, 1, 2, 3}},
      {"IPv6 route not reserved with IPv4-only pings",
       false,
       true,
       {false, false, true},
       LowerPingProtocols::ipv4_only,
       {1, 2, 3, 4}},
      {"route with both bits is reserved as neither",
       true,
       true,
       {false, true, true},
       LowerPingProtocols::not_set,
       {1, 2, 3, 4}},
      {"no preference, no reservation", true, true, {}, LowerPingProtocols::not_set, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bits go on bridge 6 because at 45 ms it would never make the top four by ping; seeing it
    // in the list proves the reservation.
    BridgeServer& six = *map->bridges[BridgeServerID(6)];
    six.same_country_as_user = c.local_bit;
    six.ipv6 = {};
    if (c.ipv6_bit) {
      six.ipv6[15] = 1;
      // The IPv6 ping equals the 35 ms IPv4 ping it replaces, so the estimate stays 45 ms. It is
      // not undone afterwards, which works because the cases after the first that sets it set it
      // too.
      DualStackPing& ping = six.client_pings[NetworkInterfaceID(0)];
      ping.ipv4_valid = false;
      ping.ipv6 = 35;
      ping.ipv6_valid = true;
    }
    // This setting is static and outlives the test; the last case leaves it at not_set.
    LowerPingProtocols::m_user_protocols = c.protocols;
    ASSERT_FALSE(call(4, c.flags));
    std::vector<int32_t> firsts;
    for (const Expected& e : found()) firsts.push_back(e.first);
    EXPECT_EQ(firsts, c.firsts);
  }
  EXPECT_TRUE(log.has_debug("IPv6-route will not be found because global IPv6 flag is disabled"));
}

// Bridge 3 is reserved right behind the 18 ms dual route, ahead of the faster bridge 2, and is
// then skipped when the remaining places are filled by ping.
TEST_F(BestRoutesTest, ReservedLocalRouteIsNotRepeated) {
  map->bridges[BridgeServerID(3)]->same_country_as_user = true;
  dual_via(1, 10, 1, 7);
  ASSERT_FALSE(call(4, {.prefer_local_bridges = true}));
  EXPECT_EQ(found(), (std::vector<Expected>{{1, 9, 18}, {3, 0, 30}, {2, 0, 25}, {4, 0, 35}}));
}

TEST_F(BestRoutesTest, UnansweredClientPingsAreNotInitialRoutesButCanBeSpares) {
  for (int32_t id = 1; id <= 6; ++id) map->bridges.erase(BridgeServerID(id));
  // 1000 ms is the value of a ping that got no answer. Initial routes refuse it, while the spare
  // search still takes the bridge when nothing else is left.
  bridge(11, {{0, 1000}});
  final_to_bridge(1, 11, 1);
  EXPECT_STREQ(call().message(), "Not found");
  const Result<Route> spare = map->get_best_spare_route(app.get(), FinalServerID(1), nullptr, 0,
                                                        false, map->interfaces.front());
  ASSERT_FALSE(has_error(spare));
  EXPECT_EQ(std::get<Route>(spare).first_bridge, BridgeServerID(11));
}

TEST_F(BestRoutesTest, SeveralInterfacesAndAFailureOnALaterOne) {
  use_interfaces({0, 5});
  // On interface 5 only bridge 4 has a ping, so 1 + 10 = 11 ms is the single route there even
  // though two were requested.
  map->bridges[BridgeServerID(4)]->client_pings[NetworkInterfaceID(5)] = {1, true, 0, false};
  ASSERT_FALSE(call(2));
  EXPECT_EQ(found(0), (std::vector<Expected>{{1, 0, 20}, {2, 0, 25}}));
  EXPECT_EQ(found(5), (std::vector<Expected>{{4, 0, 11}}));

  // Cleared so that the entry for interface 0 must come from the failing call: routes found before
  // the failure are kept.
  routes.clear();
  use_interfaces({0, 6});
  EXPECT_STREQ(call(2).message(), "Not found");
  EXPECT_EQ(found(0).size(), 2u);
  EXPECT_FALSE(routes.contains(NetworkInterfaceID(6)));
}

TEST_F(BestRoutesTest, PreparationErrors) {
  EXPECT_STREQ(
      map->get_best_initial_routes(CommunityServerID(3), FinalServerID(1), Port(1), {}, 4, routes)
          .message(),
      "Community server #3 not found");
  EXPECT_STREQ(
      map->get_best_initial_routes(AppID(8), FinalServerID(1), Port(1), {}, 4, routes).message(),
      "Application #8 not found");
  EXPECT_STREQ(
      map->get_best_initial_routes(AppID(7), FinalServerID(2), Port(1), {}, 4, routes).message(),
      "There are no pings from FS #2");
  api->set_apps(nullptr);
  EXPECT_STREQ(call().message(), "Applications have not been loaded");
  map->remote_pings.reset();
  // The applications are put back so that the missing remote pings are the only obstacle.
  api->set_apps(apps);
  EXPECT_STREQ(call().message(), "Remote pings does not exist");
  // Remote pings are still missing here, so the message also shows that the API is checked before
  // them.
  api.reset();
  EXPECT_STREQ(call().message(), "Pointer to the API is undefined or expired.");
  EXPECT_TRUE(routes.empty());
}

TEST_F(BestRoutesTest, SpareRoutes) {
  bridge(7, {{0, 1}}, 9);  // tier the application does not list
  final_to_bridge(1, 7, 10);
  const auto& interface = map->interfaces.front();
  struct Case {
    const char* name;
    std::vector<int32_t> excluded;
    bool expensive_allowed;
    int code;
    int32_t first;
  };
  const Case cases[] = {
      {"expensive allowed takes the tiered bridge", {}, true, 0, 7},
      {"expensive disallowed refuses every tier", {}, false, 0, 1},
      {"excluded bridges are skipped", {7, 1}, true, 0, 2},
      {"all excluded", {1, 2, 3, 4, 5, 6, 7}, true, VELQUOR_E_NOT_FOUND, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BridgeServerID> excluded;
    for (const int32_t id : c.excluded) excluded.emplace_back(id);
    // Exclusions travel as pointer and count; an empty vector may give a null pointer, with a
    // count of zero.
    const Result<Route> found =
        map->get_best_spare_route(app.get(), FinalServerID(1), excluded.data(), excluded.size(),
                                  c.expensive_allowed, interface);
    if (c.code != 0) {
      ASSERT_TRUE(has_error(found));
      EXPECT_EQ(std::get<Error>(found).code(), c.code);
      continue;
    }
    ASSERT_FALSE(has_error(found));
    const Route& route = std::get<Route>(found);
    EXPECT_EQ(route.first_bridge, BridgeServerID(c.first));
    // A spare route names its first bridge only; the 11 or 20 ms behind the choice is not
    // reported.
    EXPECT_EQ(route.second_bridge, BridgeServerID());
    EXPECT_EQ(route.flags, 0);
    EXPECT_EQ(route.expected_ping, 0u);
  }
  // A final server without remote pings has no spare route at all.
  const Result<Route> none =
      map->get_best_spare_route(app.get(), FinalServerID(2), nullptr, 0, true, interface);
  ASSERT_TRUE(has_error(none));
  EXPECT_EQ(std::get<Error>(none).code(), VELQUOR_E_NOT_FOUND);
  EXPECT_EQ(std::get<Error>(none).view(), "Entry was not found");
}

TEST_F(BestRoutesTest, InterfaceListChanges) {
  // An empty list leaves the default interface in use rather than none.
  use_interfaces({});
  ASSERT_EQ(map->interfaces.size(), 1u);
  EXPECT_EQ(map->interfaces.front(), map->default_interface);
  use_interfaces({2, 3});
  EXPECT_EQ(map->interfaces.size(), 2u);
  {
    // While this borrow lives, changing the list throws; the check after the block shows that the
    // refused change left interfaces 2 and 3 in place.
    const BorrowCell::Immutable borrow = map->interfaces_cell.borrow();
    EXPECT_THROW(use_interfaces({4}), std::logic_error);
  }
  EXPECT_EQ(map->interfaces.back()->id, NetworkInterfaceID(3));
}

}  // namespace
}  // namespace libvelquor::testing
