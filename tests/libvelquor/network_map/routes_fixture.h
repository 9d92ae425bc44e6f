/*
 * Wires an API, a list with one application and a network map together, and gives tests derived
 * from it helpers that write servers and pings straight into the map, with no message parsing for
 * bridges, final servers or pings. Each helper stores under the given id, so repeating an id
 * replaces the earlier entry. The constructor must run first because the ping helpers write
 * through the remote ping object it creates.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/ip_group.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"

namespace libvelquor::testing {

// A client ping of one interface: -1 leaves that half invalid.
struct ClientPing {
  // A ping of 0 is valid; only negative numbers mark a half as missing. {0, 25, -1} is interface 0
  // with an IPv4 ping of 25 and no IPv6 ping.
  int32_t interface = 0;
  Ping ipv4 = -1;
  Ping ipv6 = -1;
};

// A small hand-made map: bridges, final servers, remote pings and an API with one application.
class RoutesFixture : public ::testing::Test {
 protected:
  RoutesFixture() {
    // The ping helpers below dereference this pointer without a check, so it must be set before
    // any of them runs.
    map->remote_pings = std::make_shared<RemotePings>();
    api->set_apps(apps);
    map->owner = api;
    Velquor_WebService_Protocol_L2::App m;
    m.set_id(7);
    m.set_category("game");
    app = std::make_shared<App>(&m, FinalServerMap{}, DatacenterMap{});
    (*apps)[app->id] = app;
  }
  ~RoutesFixture() override {
    // These settings are static and outlive the fixture; without the reset, a test that changes
    // them would affect later tests in the same process.
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::not_set;
    LowerPingProtocols::m_remote_protocols = LowerPingProtocols::not_set;
  }

  // The returned reference points to the server the map holds, so a test can go on changing it. Do
  // not keep it after adding another bridge with the same id.
  BridgeServer& bridge(int32_t id, std::initializer_list<ClientPing> pings, uint32_t tier = 0,
                       bool local = false, bool with_ipv6 = false) {
    auto server = std::make_shared<BridgeServer>();
    server->id = BridgeServerID(id);
    server->name = "bs-" + std::to_string(id);
    server->ipv4 = 0x0A000000u + static_cast<uint32_t>(id);
    // Makes the address ::1, because an all-zero address counts as having none.
    if (with_ipv6) server->ipv6[15] = 1;
    server->tier_id = tier;
    server->same_country_as_user = local;
    for (const ClientPing& ping : pings) {
      DualStackPing value;
      value.ipv4_valid = ping.ipv4 >= 0;
      value.ipv4 = value.ipv4_valid ? ping.ipv4 : 0;
      value.ipv6_valid = ping.ipv6 >= 0;
      value.ipv6 = value.ipv6_valid ? ping.ipv6 : 0;
      // If an interface is listed twice, the later ping wins.
      server->client_pings[NetworkInterfaceID(ping.interface)] = value;
    }
    map->bridges[server->id] = server;
    return *server;
  }

  std::shared_ptr<FinalServer> final_server(int32_t id, VELQUOR_CONTINENT continent,
                                            bool ipv6 = false) {
    auto server = std::make_shared<FinalServer>();
    server->id = FinalServerID(id);
    server->name = "fs-" + std::to_string(id);
    server->continent = continent;
    server->can_proxify_ipv6 = ipv6;
    map->final_servers[server->id] = server;
    return server;
  }

  std::shared_ptr<Datacenter> datacenter(uint32_t id, const char* network, uint32_t prefix) {
    const auto m = fixture_datacenter(static_cast<int32_t>(id), 1, network, prefix);
    auto dc = shared_datacenter(m);
    map->datacenters[dc->id] = dc;
    return dc;
  }

  void final_to_bridge(int32_t fs, int32_t bs, Ping ping) {
    // The source comes first and the target second. Indexing creates the source's row on first
    // use, and a repeated pair overwrites its ping.
    map->remote_pings->m_final_to_bridge.map[FinalServerID(fs)][BridgeServerID(bs)] = ping;
  }
  void bridge_to_bridge(int32_t from, int32_t to, Ping ping) {
    map->remote_pings->m_bridge_to_bridge.map[BridgeServerID(from)][BridgeServerID(to)] = ping;
  }
  void datacenter_to_final(uint32_t dc, int32_t fs, Ping ping) {
    map->remote_pings->m_datacenter_to_final.map[DatacenterID(dc)][FinalServerID(fs)] = ping;
  }

  void use_interfaces(std::initializer_list<int32_t> ids) {
    std::vector<std::shared_ptr<NetworkInterface>> list;
    for (const int32_t id : ids) {
      auto interface = std::make_shared<NetworkInterface>();
      interface->id = NetworkInterfaceID(id);
      list.push_back(interface);
    }
    // Hands over a complete new list, so one call must name every interface the test wants.
    map->set_multi_internet_interfaces(std::move(list));
  }

  // These initializers run before the constructor body, which relies on all of them except `app`,
  // created there.
  std::shared_ptr<API> api = std::make_shared<API>(nullptr);
  std::shared_ptr<AppMap> apps = std::make_shared<AppMap>();
  std::shared_ptr<NetworkMap> map = std::make_shared<NetworkMap>();
  std::shared_ptr<App> app;
};

}  // namespace libvelquor::testing
