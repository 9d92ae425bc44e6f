#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/record_index.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "log_capture.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    for (const int32_t id : {3, 4, 5}) {
      auto server = std::make_shared<FinalServer>();
      server->id = FinalServerID(id);
      final_servers[server->id] = server;
    }
    for (const uint32_t id : {10u, 11u}) {
      pb::DataCenter m;
      m.set_id(static_cast<int32_t>(id));
      m.set_city_id(1);
      datacenters[DatacenterID(id)] = testing::shared_datacenter(m);
    }
  }

  App build(const pb::App& m) { return App(&m, final_servers, datacenters); }

  std::vector<int32_t> fs_ids(const RegionToDiscover& targets) {
    std::vector<int32_t> ids;
    for (const auto& server : targets.final_servers) ids.push_back(server->id.value());
    return ids;
  }
  std::vector<uint32_t> dc_ids(const RegionToDiscover& targets) {
    std::vector<uint32_t> ids;
    for (const auto& dc : targets.datacenters) ids.push_back(dc->id.value());
    return ids;
  }

  testing::LogCapture log;
  FinalServerMap final_servers;
  DatacenterMap datacenters;
};

TEST_F(AppTest, NullMessageThrows) {
  try {
    App app(nullptr, final_servers, datacenters);
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Prototype is not defined.");
  }
}

TEST_F(AppTest, UnknownFinalServersAndDatacentersAreLeftOutAndLogged) {
  pb::App m;
  m.set_id(7);
  for (const int32_t id : {3, 99, 4}) m.add_allowed_fs_ids(id);
  for (const uint32_t id : {11u, 12u, 10u}) m.add_datacenter_ids(id);
  const App app = build(m);
  EXPECT_EQ(fs_ids(app.targets), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(dc_ids(app.targets), (std::vector<uint32_t>{11, 10}));
  EXPECT_TRUE(app.targets.ip_groups.empty());
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"[App #7] FS #99 not found",
                                                    "[App #7] Datacenter #12 not found"}));
  EXPECT_TRUE(app.has_datacenters);
}

TEST_F(AppTest, GameCategory) {
  const struct {
    const char* category;
    bool game;
  } cases[] = {{"Game", true}, {"GAME", true}, {"gAmE", true}, {"Games", false},
               {"gam", false}, {"", false},    {"g4me", false}};
  for (const auto& c : cases) {
    pb::App m;
    m.set_category(c.category);
    EXPECT_EQ(build(m).is_game, c.game) << c.category;
  }
}

TEST_F(AppTest, Protocols) {
  pb::App m;
  App app = build(m);
  EXPECT_TRUE(app.tcp);
  EXPECT_FALSE(app.udp);
  m.set_protocol(pb::APP_PROTOCOL_UDP);
  app = build(m);
  EXPECT_FALSE(app.tcp);
  EXPECT_TRUE(app.udp);
  m.set_protocol(pb::APP_PROTOCOL_BOTH);
  app = build(m);
  EXPECT_TRUE(app.tcp);
  EXPECT_TRUE(app.udp);
}

TEST_F(AppTest, ExcludedTiers) {
  pb::App unequal;
  unequal.set_id(8);
  unequal.add_excluded_bridge_tiers__id(5);
  unequal.add_excluded_bridge_tiers__id(6);
  unequal.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
  const App ignored = build(unequal);
  EXPECT_TRUE(ignored.excluded_tiers.empty());
  EXPECT_TRUE(log.has_error(
      "[App #8] Ignore excluded tiers because size of IDs is not equal to size of types"));
  EXPECT_TRUE(ignored.is_bridge_tier_allowed(5, false));

  pb::App m;
  m.add_excluded_bridge_tiers__id(5);
  m.add_excluded_bridge_tiers__id(5);
  m.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
  m.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
  m.add_excluded_bridge_tiers__id(9);
  m.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
  const App app = build(m);
  ASSERT_EQ(app.excluded_tiers.size(), 3u);
  EXPECT_FALSE(app.is_bridge_tier_allowed(5, false));  // the first entry decides
  EXPECT_TRUE(app.is_bridge_tier_allowed(5, true));
  EXPECT_TRUE(app.is_bridge_tier_allowed(0, false));
  EXPECT_FALSE(app.is_bridge_tier_allowed(9, true));
  EXPECT_TRUE(app.is_bridge_tier_allowed(7, false));
}

TEST_F(AppTest, ExpensivePortsAndRanges) {
  pb::App m;
  m.set_id(9);
  for (const uint32_t port : {443u, 80u, 80u, 70000u, 65535u}) {
    m.add_ports_disallowed_for_expensive_bridges(port);
  }
  auto* range = m.add_port_ranges_disallowed_for_expensive_bridges();
  range->set_first(1000);
  range->set_last(2000);
  range = m.add_port_ranges_disallowed_for_expensive_bridges();
  range->set_first(70000);
  range->set_last(70010);
  range = m.add_port_ranges_disallowed_for_expensive_bridges();
  range->set_first(3000);
  range->set_last(2000);
  const App app = build(m);

  EXPECT_EQ(std::vector<Port>(app.expensive_ports.begin(), app.expensive_ports.end()),
            (std::vector<Port>{Port(80), Port(443), Port(65535)}));
  ASSERT_EQ(app.expensive_port_ranges.size(), 2u);
  EXPECT_TRUE(log.has_error(
      "[App #9] Cannot parse expensive port range: bad numeric conversion: positive overflow"));
  EXPECT_TRUE(log.has_error(
      "[App #9] Cannot parse expensive port: bad numeric conversion: positive overflow"));

  const struct {
    uint16_t port;
    bool allowed;
  } cases[] = {{80, false},   {443, false},   {81, true},   {999, true},
               {1000, false}, {2000, false},  {2001, true}, {2500, true},
               {3000, true},  {65535, false}, {0, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(app.is_port_allowed_for_expensive_bridges(Port(c.port)), c.allowed) << c.port;
  }
}

TEST_F(AppTest, Regions) {
  pb::App m;
  m.set_id(12);
  auto* first = m.add_regions();
  first->set_id(1);
  first->set_name("EU");
  first->set_continent(pb::CONTINENT_EUROPE);
  first->add_allowed_fs_ids(5);
  first->add_allowed_fs_ids(42);
  auto* second = m.add_regions();  // no continent: North America
  second->set_id(2);
  second->add_datacenter_ids(10);
  second->add_datacenter_ids(77);
  const App app = build(m);
  ASSERT_EQ(app.regions.size(), 2u);
  EXPECT_EQ(app.regions[0].continent, VELQUOR_CONTINENT_EUROPE);
  EXPECT_EQ(app.regions[0].name, "EU");
  EXPECT_EQ(fs_ids(app.regions[0].targets), std::vector<int32_t>{5});
  EXPECT_EQ(app.regions[1].continent, VELQUOR_CONTINENT_NORTH_AMERICA);
  EXPECT_EQ(dc_ids(app.regions[1].targets), std::vector<uint32_t>{10});
  EXPECT_TRUE(log.has_error("[Region #1] FS #42 not found"));
  EXPECT_TRUE(log.has_error("[Region #2] Datacenter #77 not found"));
  // Only the second region has datacenters.
  EXPECT_TRUE(app.targets.datacenters.empty());
  EXPECT_TRUE(app.has_datacenters);
}

TEST_F(AppTest, RegionContinentSevenArrivesAsNoContinent) {
  // Continent 7 is not in the closed enumeration: the parser keeps it as an unknown field.
  std::string bytes;
  bytes += '\xc2';  // field 24 (regions), length-delimited
  bytes += '\x01';
  bytes += '\x04';
  bytes += '\x08';  // id 3
  bytes += '\x03';
  bytes += '\x18';  // continent 7
  bytes += '\x07';
  pb::App m;
  ASSERT_TRUE(m.ParseFromString(bytes));
  const App app = build(m);
  ASSERT_EQ(app.regions.size(), 1u);
  EXPECT_EQ(app.regions[0].continent, VELQUOR_CONTINENT_NORTH_AMERICA);
  EXPECT_FALSE(app.has_datacenters);
}

TEST_F(AppTest, InfoPortsAndCopiedFields) {
  pb::App m;
  m.set_id(13);
  m.set_name("Game X");
  m.set_tag("gx");
  m.set_proxy_rules("rules");
  m.set_created_at_timestamp(-5);
  m.set_send_direct_rtt(true);
  m.set_use_datacenter_ip_to_measure_ping(true);
  m.set_measure_quality(true);
  m.mutable_icon()->set_url("https://x/icon.png");
  m.mutable_icon()->set_md5("abc");
  auto* port = m.add_ports();
  port->set_protocol(pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_UDP);
  port->add_port_ranges()->set_first(27015);
  port->set_type("game");
  auto* tcp = m.add_ports();
  tcp->set_protocol(pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_TCP);
  m.add_ports();  // no protocol
  const App app = build(m);
  EXPECT_EQ(app.name, "Game X");
  EXPECT_EQ(app.tag, "gx");
  EXPECT_EQ(app.proxy_rules, "rules");
  EXPECT_EQ(app.created_at_timestamp, -5);
  EXPECT_TRUE(app.send_direct_rtt);
  EXPECT_TRUE(app.use_datacenter_ip_to_measure_ping);
  EXPECT_TRUE(app.measure_quality);
  EXPECT_EQ(app.icon_url, "https://x/icon.png");
  EXPECT_EQ(app.icon_md5, "abc");
  ASSERT_EQ(app.info_ports.size(), 3u);
  EXPECT_EQ(app.info_ports[0].protocol, std::optional<uint32_t>(1));
  ASSERT_EQ(app.info_ports[0].port_ranges.size(), 1u);
  EXPECT_EQ(app.info_ports[0].port_ranges[0].first, std::optional<uint32_t>(27015));
  EXPECT_EQ(app.info_ports[0].port_ranges[0].last, std::nullopt);
  EXPECT_EQ(app.info_ports[1].protocol, std::optional<uint32_t>(0));
  EXPECT_EQ(app.info_ports[2].protocol, std::nullopt);
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(AppTest, CopyAndMoveKeepTheRecord) {
  pb::App m;
  m.set_id(14);
  m.add_allowed_fs_ids(3);
  m.add_ports_disallowed_for_expensive_bridges(80);
  const App original = build(m);
  App copy = original;
  const App moved = std::move(copy);
  EXPECT_EQ(moved.id, AppID(14));
  EXPECT_EQ(moved.targets.final_servers.size(), 1u);
  EXPECT_FALSE(moved.is_port_allowed_for_expensive_bridges(Port(80)));
}

// Links into one block (as a catalogue's datacenters are) hold one reference to it; links to
// datacenters of their own hold each; copies hold them too; a null link stays a null link.
// Ids inside the array, at and past its bound, negative, replaced and missing: the index answers
// as the map does, with its array or without one.
TEST(RecordIndexTest, FindsWhatTheMapHolds) {
  FinalServerMap map;
  FinalServerIndex index(map, 16);
  const FinalServerIndex map_only(map);
  const auto enter = [&](int32_t id) {
    auto server = std::make_shared<FinalServer>();
    server->id = FinalServerID(id);
    const auto entry = map.insert_or_assign(server->id, std::move(server)).first;
    index.entered(entry->first, entry->second);
  };
  const auto finds = [&](const FinalServerIndex& in, int32_t id) {
    const std::shared_ptr<FinalServer>* found = in.find(FinalServerID(id));
    return found != nullptr && *found == map.at(FinalServerID(id));
  };
  // Only ids inside the array so far: one past it is not looked for in the map.
  for (const int32_t id : {1, 5, 15}) enter(id);
  for (const int32_t id : {0, 2, 16, 17, -1}) {
    EXPECT_EQ(index.find(FinalServerID(id)), nullptr) << id;
  }
  for (const int32_t id : {16, 1000000, -3}) enter(id);
  const std::shared_ptr<FinalServer> first_five = map.at(FinalServerID(5));
  enter(5);  // a later entry with the same id replaces the earlier one
  ASSERT_NE(map.at(FinalServerID(5)), first_five);
  for (const FinalServerIndex* in : {static_cast<const FinalServerIndex*>(&index), &map_only}) {
    for (const int32_t id : {1, 5, 15, 16, 1000000, -3}) {
      EXPECT_TRUE(finds(*in, id)) << id;
    }
    for (const int32_t id : {0, 2, 14, 17, 999999, -1}) {
      EXPECT_EQ(in->find(FinalServerID(id)), nullptr) << id;
    }
  }

  DatacenterMap datacenters;
  DatacenterIndex datacenter_index(datacenters, 16);
  for (const uint32_t id : {3u, 0xFFFFFFFFu}) {
    const auto entry = datacenters.insert_or_assign(DatacenterID(id), nullptr).first;
    datacenter_index.entered(entry->first, entry->second);
  }
  EXPECT_EQ(datacenter_index.find(DatacenterID(3)), &datacenters.at(DatacenterID(3)));
  EXPECT_EQ(datacenter_index.find(DatacenterID(0xFFFFFFFFu)),
            &datacenters.at(DatacenterID(0xFFFFFFFFu)));
  EXPECT_EQ(datacenter_index.find(DatacenterID(4)), nullptr);
}

TEST(DatacenterLinksTest, KeepWhatTheyLinkToAliveWithAReferencePerOwner) {
  auto block = std::make_shared<std::vector<Datacenter>>(3);
  for (uint32_t i = 0; i < 3; ++i) (*block)[i].id = DatacenterID(20 + i);
  const auto in_block = [&block](std::size_t i) {
    return std::shared_ptr<Datacenter>(block, &(*block)[i]);
  };
  auto alone = std::make_shared<Datacenter>();
  alone->id = DatacenterID(9);
  const std::weak_ptr<std::vector<Datacenter>> block_alive = block;
  const std::weak_ptr<Datacenter> alone_alive = alone;

  auto links = std::make_unique<DatacenterLinks>();
  for (const std::size_t i : {2, 0, 1, 0}) links->push_back(in_block(i));
  EXPECT_EQ(block.use_count(), 2) << "four links into the block, one reference";
  links->push_back(alone);
  links->push_back(nullptr);
  links->push_back(in_block(1));

  std::vector<uint32_t> ids;
  for (const Datacenter* dc : *links) ids.push_back(dc == nullptr ? 0 : dc->id.value());
  EXPECT_EQ(ids, (std::vector<uint32_t>{22, 20, 21, 20, 9, 0, 21}));
  EXPECT_EQ(links->size(), 7u);
  EXPECT_EQ((*links)[4], alone.get());

  block.reset();
  alone.reset();
  const DatacenterLinks copy = *links;
  links.reset();
  EXPECT_FALSE(block_alive.expired());
  EXPECT_FALSE(alone_alive.expired());
  EXPECT_EQ(copy[6]->id, DatacenterID(21));

  DatacenterLinks cleared = copy;
  cleared.clear();
  EXPECT_TRUE(cleared.empty());
  const DatacenterLinks listed = {nullptr, alone_alive.lock()};
  EXPECT_EQ(listed[0], nullptr);
  EXPECT_EQ(listed[1]->id, DatacenterID(9));
}

}  // namespace
}  // namespace libvelquor
