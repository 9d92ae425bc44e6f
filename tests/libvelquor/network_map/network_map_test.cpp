#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;

template <typename T>
std::string error_text(const std::variant<Error, T>& result) {
  const Error* error = std::get_if<Error>(&result);
  return error ? std::string(error->view()) : std::string("no error");
}

class NetworkMapQueries : public ::testing::Test {
 protected:
  NetworkMapQueries() : map(std::make_shared<NetworkMap>()) {
    for (const int32_t id : {1, 2, 3}) {
      auto bridge = std::make_shared<BridgeServer>();
      bridge->id = BridgeServerID(id);
      map->bridges[bridge->id] = bridge;
    }
    auto fs = std::make_shared<FinalServer>();
    fs->id = FinalServerID(50);
    map->final_servers[fs->id] = fs;
  }

  void set_remote_pings() {
    pb::RemotePings3 m;
    auto* from_two = m.add_from_bridges();  // stored only as measured from 2 to 1
    from_two->set_id(2);
    from_two->add_to_bridges__bridge_id(1);
    from_two->add_to_bridges__ping(25);
    auto* from_fs = m.add_from_finals();
    from_fs->set_id(50);
    from_fs->add_to_bridges__bridge_id(2);
    from_fs->add_to_bridges__ping(2147483647);
    from_fs->add_to_bridges__bridge_id(1);
    from_fs->add_to_bridges__ping(40);
    map->remote_pings = std::make_shared<RemotePings>(m);
  }

  std::shared_ptr<NetworkMap> map;
};

TEST_F(NetworkMapQueries, StartsWithTheDefaultInterfaceOnly) {
  ASSERT_EQ(map->interfaces.size(), 1u);
  EXPECT_EQ(map->interfaces[0], map->default_interface);
  EXPECT_EQ(map->default_interface->id, NetworkInterfaceID(0));
  EXPECT_FALSE(map->background_ping_enabled);
  EXPECT_FALSE(map->remote_pings_refresh_enabled);
}

TEST_F(NetworkMapQueries, FindByIdentifier) {
  EXPECT_EQ(map->find_bs(BridgeServerID(2))->id, BridgeServerID(2));
  EXPECT_EQ(map->find_bs(BridgeServerID(9)), nullptr);
  EXPECT_EQ(map->find_fs(FinalServerID(50))->id, FinalServerID(50));
  EXPECT_EQ(map->find_fs(FinalServerID(2)), nullptr);
}

TEST_F(NetworkMapQueries, ClientPings) {
  auto bridge = map->find_bs(BridgeServerID(1));
  bridge->client_pings[NetworkInterfaceID(-2)] = DualStackPing{10, true, 0, false};
  bridge->client_pings[NetworkInterfaceID(5)] = DualStackPing{0, false, 33, true};
  bridge->client_pings[NetworkInterfaceID(3)] = DualStackPing{7, true, 8, true};

  const auto ipv6_only =
      map->get_ping_from_client_to_bridge(NetworkInterfaceID(5), BridgeServerID(1));
  ASSERT_TRUE(std::holds_alternative<DualStackPing>(ipv6_only));
  EXPECT_EQ(std::get<DualStackPing>(ipv6_only), (DualStackPing{0, false, 33, true}));
  EXPECT_EQ(std::get<DualStackPing>(
                map->get_ping_from_client_to_bridge(NetworkInterfaceID(-2), BridgeServerID(1))),
            (DualStackPing{10, true, 0, false}));

  const auto missing =
      map->get_ping_from_client_to_bridge(NetworkInterfaceID(4), BridgeServerID(1));
  EXPECT_EQ(error_text(missing), "No ping for specified network interface");
  EXPECT_TRUE(std::get<Error>(missing).is_owned());
  EXPECT_EQ(
      error_text(map->get_ping_from_client_to_bridge(NetworkInterfaceID(6), BridgeServerID(1))),
      "No ping for specified network interface");
  EXPECT_EQ(
      error_text(map->get_ping_from_client_to_bridge(NetworkInterfaceID(5), BridgeServerID(9))),
      "Bridge not found");
}

TEST_F(NetworkMapQueries, RemotePingQueriesBeforeAndAfterStart) {
  EXPECT_EQ(error_text(map->get_ping_from_bridge_to_bridge(BridgeServerID(1), BridgeServerID(2))),
            "Remote pings does not exist (not started?)");
  EXPECT_EQ(error_text(map->get_ping_from_bridge_to_final(BridgeServerID(1), FinalServerID(50))),
            "Remote pings does not exist (not started?)");
  set_remote_pings();
  EXPECT_EQ(
      std::get<Ping>(map->get_ping_from_bridge_to_bridge(BridgeServerID(1), BridgeServerID(2))),
      25);
  EXPECT_EQ(
      std::get<Ping>(map->get_ping_from_bridge_to_bridge(BridgeServerID(2), BridgeServerID(1))),
      25);
  EXPECT_EQ(error_text(map->get_ping_from_bridge_to_bridge(BridgeServerID(1), BridgeServerID(3))),
            "Not found");
  EXPECT_EQ(
      std::get<Ping>(map->get_ping_from_bridge_to_final(BridgeServerID(1), FinalServerID(50))), 40);
  EXPECT_EQ(error_text(map->get_ping_from_bridge_to_final(BridgeServerID(3), FinalServerID(50))),
            "Not found");
  EXPECT_EQ(error_text(map->get_ping_from_bridge_to_final(BridgeServerID(1), FinalServerID(51))),
            "Not found");
}

TEST_F(NetworkMapQueries, RouteEstimateDoesNotOverflowWithLargestRemotePings) {
  set_remote_pings();
  map->find_bs(BridgeServerID(1))->client_pings[NetworkInterfaceID(0)] =
      DualStackPing{2147483647, true, 0, false};
  const auto single = map->get_route_estimate(NetworkInterfaceID(0), BridgeServerID(1),
                                              std::nullopt, FinalServerID(50));
  EXPECT_EQ(std::get<RouteEstimate>(single), 2147483647LL + 40);
  const auto dual = map->get_route_estimate(NetworkInterfaceID(0), BridgeServerID(1),
                                            BridgeServerID(2), FinalServerID(50));
  EXPECT_EQ(std::get<RouteEstimate>(dual), 2147483647LL + 25 + 2147483647LL);
  EXPECT_GT(std::get<RouteEstimate>(dual), std::get<RouteEstimate>(single));
  EXPECT_EQ(error_text(map->get_route_estimate(NetworkInterfaceID(1), BridgeServerID(1),
                                               std::nullopt, FinalServerID(50))),
            "No ping for specified network interface");
}

}  // namespace
}  // namespace libvelquor
