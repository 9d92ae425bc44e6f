#include <set>

#include <boost/asio/ip/address_v6.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/network_map/community_server.h"
#include "log_capture.h"
#include "routes_fixture.h"

namespace libvelquor::testing {
namespace {

VELQUOR_HOST_ADDRESS v4(const char* text) { return host_v4(text); }

VELQUOR_HOST_ADDRESS v6(const char* text) {
  VELQUOR_HOST_ADDRESS address{};
  address.version = 6;
  const auto bytes = boost::asio::ip::make_address_v6(text).to_bytes();
  std::copy(bytes.begin(), bytes.end(), address.ipv6);
  return address;
}

enum class TierRule { none, if_not_better, complete };

struct FsCase {
  const char* name;
  VELQUOR_HOST_ADDRESS destination;
  int continents;  // -1: no filter
  TierRule tier_rule;
  uint16_t port;
  int code;
  int32_t final_server;  // 0: left as set by the caller (-1)
  int registered;        // -1: not written
};

// FS1 Europe, FS2 North America (IPv6), FS3 Asia. Datacenter 100 (192.0.2.0/24) reaches only
// FS1; datacenter 200 (198.51.100.0/24) reaches FS1 in 30 ms and FS2 in 10 ms. FS3 is reachable
// only through bridge 12 of tier 5, which gives it the lowest estimate when allowed.
class BestFinalServerTest : public RoutesFixture {
 protected:
  BestFinalServerTest() {
    app->targets.final_servers = {final_server(1, VELQUOR_CONTINENT_EUROPE),
                                  final_server(2, VELQUOR_CONTINENT_NORTH_AMERICA, true),
                                  final_server(3, VELQUOR_CONTINENT_ASIA)};
    app->targets.datacenters = {datacenter(100, "192.0.2.0", 24),
                                datacenter(200, "198.51.100.0", 24)};
    datacenter_to_final(100, 1, 5);
    datacenter_to_final(200, 1, 30);
    datacenter_to_final(200, 2, 10);
    bridge(10, {{0, 20}});
    bridge(11, {{0, 20}});
    bridge(12, {{0, 1}}, 5);
    final_to_bridge(1, 10, 10);
    final_to_bridge(2, 11, 25);
    final_to_bridge(3, 12, 1);
  }

  // The failure's code, 0 on success.
  int call(const VELQUOR_HOST_ADDRESS& destination, const uint8_t* continents = nullptr,
           uint16_t port = 443, const RegionID* region = nullptr,
           const CommunityServer* community = nullptr) {
    const Error error = map->get_best_fs(*app, community, region, continents, destination,
                                         Port(port), 9, &chosen, &registered);
    if (error) {
      EXPECT_NE(error.message(), nullptr);
    }
    return error.code();
  }

  FinalServerID chosen{-1};
  bool registered = false;
  LogCapture log;
};

TEST_F(BestFinalServerTest, ChoosesByRouteAndFilters) {
  const FsCase cases[] = {
      {"registered single candidate needs no pings", v4("192.0.2.5"), -1, TierRule::none, 443, 0, 1,
       1},
      {"registered candidates scored with destination ping", v4("198.51.100.7"), -1, TierRule::none,
       443, 0, 2, 1},
      {"unregistered: cheapest tiered bridge wins when its tier is not listed", v4("203.0.113.1"),
       -1, TierRule::none, 443, 0, 3, 0},
      {"tier excluded if not better counts on an allowed port", v4("203.0.113.1"), -1,
       TierRule::if_not_better, 443, 0, 3, 0},
      {"tier excluded if not better is refused on an expensive port", v4("203.0.113.1"), -1,
       TierRule::if_not_better, 27015, 0, 1, 0},
      {"tier excluded completely is refused on any port", v4("203.0.113.1"), -1, TierRule::complete,
       443, 0, 1, 0},
      {"pure IPv6 destination: only IPv6-capable servers", v6("2001:db8::1"), -1, TierRule::none,
       443, 0, 2, 0},
      {"IPv4-mapped destination matches a datacenter", v6("::ffff:192.0.2.5"), -1, TierRule::none,
       443, 0, 1, 1},
      {"IPv4-mapped unregistered destination still needs IPv6", v6("::ffff:203.0.113.1"), -1,
       TierRule::none, 443, 0, 2, 0},
      {"continent filter excluding all falls back to every server", v4("203.0.113.1"),
       VELQUOR_CONTINENT_OCEANIA, TierRule::none, 443, 0, 3, 0},
      {"continent filter narrows unregistered candidates", v4("203.0.113.1"),
       VELQUOR_CONTINENT_EUROPE | VELQUOR_CONTINENT_NORTH_AMERICA, TierRule::none, 443, 0, 1, 0},
      {"continent filter narrows registered candidates", v4("198.51.100.7"),
       VELQUOR_CONTINENT_EUROPE, TierRule::none, 443, 0, 1, 1},
      {"no destination version: no registration", VELQUOR_HOST_ADDRESS{}, -1, TierRule::none, 443,
       0, 3, 0},
  };
  for (const FsCase& c : cases) {
    SCOPED_TRACE(c.name);
    app->excluded_tiers.clear();
    app->expensive_ports.clear();
    if (c.tier_rule != TierRule::none) {
      app->excluded_tiers.push_back({5, c.tier_rule == TierRule::complete ? 0u : 1u});
    }
    app->expensive_ports.insert(Port(27015));
    chosen = FinalServerID(-1);
    registered = !c.registered;
    const uint8_t mask = static_cast<uint8_t>(c.continents);
    EXPECT_EQ(call(c.destination, c.continents < 0 ? nullptr : &mask, c.port), c.code);
    EXPECT_EQ(chosen, FinalServerID(c.final_server == 0 ? -1 : c.final_server));
    EXPECT_EQ(registered, c.registered == 1);
  }
}

TEST_F(BestFinalServerTest, LogsTheRegisteredRouteAndSingleCandidate) {
  ASSERT_EQ(call(v4("192.0.2.5")), 0);
  EXPECT_TRUE(log.has_debug("[Connection #9] Route is registered"));
  EXPECT_TRUE(log.has_debug("[Connection #9] Available only one FS: #1"));
  log.clear();
  const uint8_t oceania = VELQUOR_CONTINENT_OCEANIA;
  ASSERT_EQ(call(v4("203.0.113.1"), &oceania), 0);
  EXPECT_TRUE(log.has_warning("[Connection #9] Route is not registered"));
  EXPECT_TRUE(log.has_debug("[Connection #9] Skip FS #1 because it is not in allowed continent"));
  EXPECT_TRUE(log.has_debug(
      "[Connection #9] Attempt 2 to find the closest FS to add to candidates collection..."));
  EXPECT_TRUE(log.has_debug("[Connection #9] Use FS #3 as candidate fot the best FS"));
}

TEST_F(BestFinalServerTest, Ipv6DestinationWithoutCapableServerIsNotFound) {
  map->final_servers[FinalServerID(2)]->can_proxify_ipv6 = false;
  EXPECT_EQ(call(v6("2001:db8::1")), VELQUOR_E_NOT_FOUND);
  EXPECT_EQ(chosen, FinalServerID(-1));
  EXPECT_FALSE(registered);
  EXPECT_TRUE(log.has_warning(
      "[Connection #9] This connection must be intercepted but there is no a IPv6 FS that can "
      "provide it"));
}

TEST_F(BestFinalServerTest, RegionFilters) {
  AppRegion eu;
  eu.id = RegionID(4);
  eu.targets.final_servers = {map->final_servers[FinalServerID(1)]};
  AppRegion na;
  na.id = RegionID(5);
  na.targets.final_servers = {map->final_servers[FinalServerID(2)],
                              map->final_servers[FinalServerID(3)]};
  const RegionID wanted(5);
  const RegionID missing(6);
  const uint8_t europe = VELQUOR_CONTINENT_EUROPE;

  // Without regions a region filter fails before the search.
  registered = true;
  EXPECT_EQ(call(v4("203.0.113.1"), nullptr, 443, &wanted), VELQUOR_E_APP_HAS_NO_REGIONS);
  EXPECT_TRUE(registered);
  EXPECT_TRUE(log.has_error(
      "[Connection #9] Specified target region, but application #7 does not have any regions"));

  app->regions = {eu, na};
  EXPECT_EQ(call(v4("203.0.113.1"), nullptr, 443, &missing), 31);
  EXPECT_TRUE(log.has_error("[Connection #9] Region 6 is not allowed for application #7"));

  // The region wins over the continental filter: FS3 in Asia stays eligible.
  EXPECT_EQ(call(v4("203.0.113.1"), &europe, 443, &wanted), 0);
  EXPECT_EQ(chosen, FinalServerID(3));
  EXPECT_TRUE(log.has_warning(
      "[Connection #9] Discard continental filter because defined regional filter"));

  // No region filter: all regions in order.
  EXPECT_EQ(call(v4("203.0.113.1"), &europe, 443), 0);
  EXPECT_EQ(chosen, FinalServerID(1));
}

TEST_F(BestFinalServerTest, MissingRemotePingsIsAnAssertion) {
  map->remote_pings.reset();
  registered = true;
  EXPECT_EQ(call(v4("203.0.113.1")), VELQUOR_E_ASSERTION_FAILED);
  EXPECT_TRUE(registered);
  EXPECT_TRUE(log.has_error("Remote pings is undefined"));
}

TEST_F(BestFinalServerTest, NoUsableEstimateLeavesTheResultUntouched) {
  // Candidates without final-to-bridge entries, without client pings, or refused by tier.
  map->remote_pings->m_final_to_bridge.map.erase(FinalServerID(1));
  map->bridges[BridgeServerID(11)]->client_pings.clear();
  app->excluded_tiers.push_back({5, 0});
  EXPECT_EQ(call(v4("203.0.113.1")), VELQUOR_E_NOT_FOUND);
  EXPECT_EQ(chosen, FinalServerID(-1));
  EXPECT_FALSE(registered);
}

TEST_F(BestFinalServerTest, CeilingRemotePingNeverWinsOrWraps) {
  final_to_bridge(3, 12, kMaxPing);
  EXPECT_EQ(call(v4("203.0.113.1")), 0);
  EXPECT_EQ(chosen, FinalServerID(1));
  final_to_bridge(1, 10, kMaxPing);
  final_to_bridge(2, 11, kMaxPing);
  chosen = FinalServerID(-1);
  EXPECT_EQ(call(v4("203.0.113.1")), VELQUOR_E_NOT_FOUND);
  EXPECT_EQ(chosen, FinalServerID(-1));
}

TEST_F(BestFinalServerTest, EveryInterfaceAndIpv6OnlyClientPingsCount) {
  // Interface 3 reaches bridge 11 over IPv6 only, faster than anything on interface 0.
  use_interfaces({0, 3});
  map->bridges[BridgeServerID(12)]->client_pings.clear();
  DualStackPing ipv6_only;
  ipv6_only.ipv6 = 1;
  ipv6_only.ipv6_valid = true;
  map->bridges[BridgeServerID(11)]->client_pings[NetworkInterfaceID(3)] = ipv6_only;
  EXPECT_EQ(call(v4("203.0.113.1")), 0);
  EXPECT_EQ(chosen, FinalServerID(2));
}

// Bridge ids close together are looked up in a table, ids far apart are merged with each final
// server's list: both match the same bridges, whatever the final servers list around them.
TEST_F(BestFinalServerTest, BridgesAreMatchedAlikeWhetherTheirIdsAreCloseOrFarApart) {
  for (const int32_t scale : {1, 1000003}) {
    SCOPED_TRACE(scale);
    map->bridges.clear();
    map->remote_pings->m_final_to_bridge.map.clear();
    app->excluded_tiers = {{5, 0}};
    const auto id = [&](int32_t n) { return n * scale; };
    bridge(id(2), {{0, 20}});
    bridge(id(5), {{0, 10}});
    bridge(id(7), {{0, 30}});
    bridge(id(6), {{0, 1}}, 5);  // its tier is excluded
    bridge(id(9), {});           // no client pings
    // Bridges 1 and 50 are unknown, below and above every usable id; each would win if counted.
    final_to_bridge(1, id(1), 0);
    final_to_bridge(1, id(2), 40);  // 60
    final_to_bridge(1, id(50), 0);
    final_to_bridge(2, id(5), 45);  // 55
    final_to_bridge(2, id(6), 0);
    final_to_bridge(3, id(7), 30);  // 60
    final_to_bridge(3, id(9), 0);
    chosen = FinalServerID(-1);
    EXPECT_EQ(call(v4("203.0.113.1")), 0);
    EXPECT_EQ(chosen, FinalServerID(2));
    // Without bridge 5 the two 60 ms routes tie.
    final_to_bridge(2, id(5), kMaxPing);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(call(v4("203.0.113.1")), 0);
      seen.insert(chosen.value());
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 3}));
  }
}

TEST_F(BestFinalServerTest, TiesAreDrawnPerBridgeAndInterface) {
  // FS1 and FS2 both reach 30 ms through one bridge: about half each.
  map->bridges.erase(BridgeServerID(12));
  final_to_bridge(2, 11, 10);
  int first = 0;
  constexpr int kRounds = 4000;
  for (int i = 0; i < kRounds; ++i) {
    ASSERT_EQ(call(v4("203.0.113.1")), 0);
    first += chosen == FinalServerID(1);
  }
  EXPECT_NEAR(static_cast<double>(first) / kRounds, 0.5, 0.06);

  // FS1 reaches the same minimum through a second bridge too: about two times in three.
  bridge(13, {{0, 20}});
  final_to_bridge(1, 13, 10);
  first = 0;
  for (int i = 0; i < kRounds; ++i) {
    ASSERT_EQ(call(v4("203.0.113.1")), 0);
    first += chosen == FinalServerID(1);
  }
  EXPECT_NEAR(static_cast<double>(first) / kRounds, 2.0 / 3.0, 0.06);
}

}  // namespace
}  // namespace libvelquor::testing
