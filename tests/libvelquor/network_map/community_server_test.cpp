#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/ip_group.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "log_capture.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;

class CommunityServerTest : public ::testing::Test {
 protected:
  CommunityServerTest() : map(std::make_shared<NetworkMap>()) {
    auto fs = std::make_shared<FinalServer>();
    fs->id = FinalServerID(5);
    map->final_servers[fs->id] = fs;
    std::vector<VELQUOR_IP_RANGE> scratch;
    pb::DataCenter dc;
    dc.set_id(20);
    dc.set_city_id(1);
    const std::string dc_bytes = dc.SerializeAsString();
    map->datacenters[DatacenterID(20)] =
        std::make_shared<Datacenter>(dc, dc_bytes.data(), dc_bytes.size(), scratch);
    pb::IpGroup group;
    group.set_id(8);
    const std::string group_bytes = group.SerializeAsString();
    map->ip_groups[IpGroupID(8)] =
        std::make_shared<IpGroup>(group, group_bytes.data(), group_bytes.size(), scratch);
  }

  static pb::CommunityServer message() {
    pb::CommunityServer m;
    m.set_id(31);
    m.set_original_app_id(77);
    m.add_allowed_fs_ids(5);
    m.add_allowed_fs_ids(6);
    m.add_datacenter_ids(20);
    m.add_datacenter_ids(21);
    m.add_ip_group_ids(7);
    m.add_ip_group_ids(8);
    m.set_port(27015);
    return m;
  }

  std::string failure(const pb::CommunityServer& m) {
    try {
      CommunityServer server(&m, map.get());
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no failure";
  }

  testing::LogCapture log;
  std::shared_ptr<NetworkMap> map;
};

TEST_F(CommunityServerTest, ResolvesTargetsAndCopiesFields) {
  pb::CommunityServer m = message();
  m.set_name("Server");
  m.set_description("desc");
  m.set_game_name("Game");
  m.set_proxy_rules("r");
  m.set_created_at_timestamp(123);
  m.mutable_thumb()->set_url("t");
  m.set_partner_name("P");
  m.mutable_partner_logo()->set_md5("m");
  m.set_partner_home_url("h");
  m.set_ipv4(0x7F000001);
  m.set_protocol(pb::INTERNET_PROTOCOL_UDP);
  m.add_genre_names("a");
  m.add_genre_names("b");
  m.set_status(pb::CommunityServer_Status_COMMUNITY_SERVER_STATUS_OFFLINE);
  const CommunityServer server(&m, map.get());
  EXPECT_EQ(server.id, CommunityServerID(31));
  EXPECT_EQ(server.original_app_id, AppID(77));
  ASSERT_EQ(server.targets.final_servers.size(), 1u);
  EXPECT_EQ(server.targets.final_servers[0]->id, FinalServerID(5));
  ASSERT_EQ(server.targets.datacenters.size(), 1u);
  ASSERT_EQ(server.targets.ip_groups.size(), 1u);
  EXPECT_EQ(server.targets.ip_groups[0]->id, IpGroupID(8));
  EXPECT_EQ(log.errors(),
            (std::vector<std::string>{"[CommunityServer #31] Datacenter #21 was not found",
                                      "[CommunityServer #31] IpGroup #7 was not found"}));
  EXPECT_EQ(server.name, "Server");
  EXPECT_EQ(server.created_at_timestamp, std::optional<int64_t>(123));
  ASSERT_TRUE(server.thumb.has_value());
  EXPECT_EQ(server.thumb->url, "t");
  ASSERT_TRUE(server.partner_logo.has_value());
  EXPECT_EQ(server.partner_logo->md5, "m");
  EXPECT_EQ(server.status, CommunityServer::offline);
  EXPECT_EQ(server.ipv4, 0x7F000001u);
  EXPECT_EQ(server.port, Port(27015));
  EXPECT_EQ(server.protocol, 3u);
  EXPECT_EQ(server.genre_names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(CommunityServerTest, DefaultsForAbsentFields) {
  pb::CommunityServer m;
  m.set_id(1);
  m.set_original_app_id(2);
  const CommunityServer server(&m, map.get());
  EXPECT_EQ(server.status, CommunityServer::online);
  EXPECT_EQ(server.protocol, 1u);
  EXPECT_FALSE(server.created_at_timestamp.has_value());
  EXPECT_FALSE(server.thumb.has_value());
  EXPECT_FALSE(server.partner_logo.has_value());
}

TEST_F(CommunityServerTest, Failures) {
  pb::CommunityServer m = message();
  m.clear_original_app_id();
  EXPECT_EQ(failure(m), "Original app ID is not specified");
  m.clear_id();
  EXPECT_EQ(failure(m), "ID is not specified");
  m = message();
  m.set_id(-3);
  EXPECT_EQ(failure(m), "bad numeric conversion: negative overflow");

  log.clear();
  m = message();
  m.set_port(70000);
  EXPECT_EQ(failure(m), "Invalid port: bad numeric conversion: positive overflow");
  // The target lists were resolved (and logged) before the port was read.
  EXPECT_EQ(log.errors().size(), 2u);

  try {
    CommunityServer server(nullptr, map.get());
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Envronment to construct community server is not defined");
  }
  const pb::CommunityServer valid = message();
  EXPECT_THROW(CommunityServer(&valid, nullptr), std::logic_error);
}

TEST_F(CommunityServerTest, WarningOnlyForOnlineServersWithoutFinalServers) {
  pb::CommunityServer m = message();
  m.clear_allowed_fs_ids();
  m.add_allowed_fs_ids(99);
  const CommunityServer online(&m, map.get());
  EXPECT_TRUE(online.targets.final_servers.empty());
  EXPECT_EQ(log.warnings(),
            std::vector<std::string>{"[CommunityServer #31] There are no allowed final servers"});
  log.clear();
  m.set_status(pb::CommunityServer_Status_COMMUNITY_SERVER_STATUS_OFFLINE);
  const CommunityServer offline(&m, map.get());
  EXPECT_TRUE(log.warnings().empty());
}

}  // namespace
}  // namespace libvelquor
