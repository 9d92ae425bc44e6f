/*
 * Checks how community_server_from_message() turns a message into a CommunityServer: which target
 * ids it resolves in the network map, what it copies, which defaults it gives, and when it fails,
 * warns or logs an error. The fixture fills a map with one final server, one datacenter and one IP
 * group, and message() names each of them beside an id that the map lacks. Tests change that
 * message and convert it, through read() where success is expected and directly where an error is,
 * then compare the record and the captured log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "catalogue_fixture.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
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
    // The city is set because the datacenter reader refuses a record without one. Ranges stay
    // empty, as these tests look targets up by id alone.
    pb::DataCenter dc;
    dc.set_id(20);
    dc.set_city_id(1);
    map->datacenters[DatacenterID(20)] = testing::shared_datacenter(dc);
    pb::IpGroup group;
    group.set_id(8);
    map->ip_groups[IpGroupID(8)] = testing::shared_ip_group(group);
  }

  // Known to the map are final server 5, datacenter 20 and group 8; unknown are 6, 21 and 7. The
  // unknown group comes before the known one and the other unknown ids come last, so misses are
  // tried in both places.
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

  // The record, or a test failure with the reason.
  CommunityServer read(const pb::CommunityServer& m) {
    Result<CommunityServer> result = community_server_from_message(m, *map);
    if (const auto* error = std::get_if<Error>(&result)) {
      ADD_FAILURE() << error->view();
      return CommunityServer();
    }
    return std::move(std::get<CommunityServer>(result));
  }

  // Members are built before the constructor's body runs, so the exact comparisons of error lines
  // also require that filling the map logs no error.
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
  const CommunityServer server = read(m);
  EXPECT_EQ(server.id, CommunityServerID(31));
  EXPECT_EQ(server.original_app_id, AppID(77));
  // The size is asserted before the element is used, since indexing an empty vector is undefined.
  // Two ids were sent and only 5 resolves.
  ASSERT_EQ(server.targets.final_servers.size(), 1u);
  EXPECT_EQ(server.targets.final_servers[0]->id, FinalServerID(5));
  ASSERT_EQ(server.targets.datacenters.size(), 1u);
  ASSERT_EQ(server.targets.ip_groups.size(), 1u);
  EXPECT_EQ(server.targets.ip_groups[0]->id, IpGroupID(8));
  // The whole list is compared, so the order counts and an extra line fails. Final server 6 is
  // dropped without an error line, unlike datacenter 21 and group 7.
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
  // The record has its own protocol numbers: UDP becomes 3, and a message without a protocol gives
  // 1, as the next test shows.
  EXPECT_EQ(server.protocol, 3u);
  EXPECT_EQ(server.genre_names, (std::vector<std::string>{"a", "b"}));
}

// Sets just the two ids whose absence is an error; the other fields may all be missing.
TEST_F(CommunityServerTest, DefaultsForAbsentFields) {
  pb::CommunityServer m;
  m.set_id(1);
  m.set_original_app_id(2);
  const CommunityServer server = read(m);
  EXPECT_EQ(server.status, CommunityServer::online);
  EXPECT_EQ(server.protocol, 1u);
  EXPECT_FALSE(server.created_at_timestamp.has_value());
  EXPECT_FALSE(server.thumb.has_value());
  EXPECT_FALSE(server.partner_logo.has_value());
}

TEST_F(CommunityServerTest, Failures) {
  // The count of error lines shows when a check runs. The ids are checked before the targets are
  // resolved, so nothing is logged yet; the port is checked afterwards, when datacenter 21 and
  // group 7 have left two lines.
  const struct {
    const char* name;
    void (*change)(pb::CommunityServer&);
    int code;
    const char* text;
    std::size_t error_lines;  // the target lists' lines written before the fault
  } cases[] = {
      {"no original app id", [](pb::CommunityServer& m) { m.clear_original_app_id(); },
       VELQUOR_E_REQUIRED_FIELD_MISSING, "Original app ID is not specified", 0},
      {"no id and no original app id",
       [](pb::CommunityServer& m) {
         // With both ids missing the error names the server's own, which shows that it is checked
         // first.
         m.clear_original_app_id();
         m.clear_id();
       },
       VELQUOR_E_REQUIRED_FIELD_MISSING, "ID is not specified", 0},
      {"negative id", [](pb::CommunityServer& m) { m.set_id(-3); }, VELQUOR_E_BAD_NARROWING,
       "bad numeric conversion: negative overflow", 0},
      {"port above 65535", [](pb::CommunityServer& m) { m.set_port(70000); },
       VELQUOR_E_OUT_OF_RANGE, "Invalid port: bad numeric conversion: positive overflow", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's log lives through the whole loop, so lines of an earlier case would be counted
    // again without this.
    log.clear();
    pb::CommunityServer m = message();
    c.change(m);
    const Result<CommunityServer> result = community_server_from_message(m, *map);
    // Must stop the test here: std::get<Error> throws when the result holds a record.
    ASSERT_TRUE(has_error(result));
    EXPECT_EQ(std::get<Error>(result).code(), c.code);
    EXPECT_EQ(std::get<Error>(result).view(), c.text);
    EXPECT_EQ(log.errors().size(), c.error_lines);
  }
  // 65535 is the highest port that fits, the accepted side of the limit that 70000 breaks.
  pb::CommunityServer m = message();
  m.set_port(65535);
  EXPECT_EQ(read(m).port, Port(65535));
}

TEST_F(CommunityServerTest, WarningOnlyForOnlineServersWithoutFinalServers) {
  pb::CommunityServer m = message();
  m.clear_allowed_fs_ids();
  // The message still names a final server, but 99 does not resolve. The warning thus depends on
  // the resolved list, not on what was sent.
  m.add_allowed_fs_ids(99);
  const CommunityServer online = read(m);
  EXPECT_TRUE(online.targets.final_servers.empty());
  EXPECT_EQ(log.warnings(),
            std::vector<std::string>{"[CommunityServer #31] There are no allowed final servers"});
  // Drops the online server's warning, so that the offline read is judged by its own lines.
  log.clear();
  m.set_status(pb::CommunityServer_Status_COMMUNITY_SERVER_STATUS_OFFLINE);
  const CommunityServer offline = read(m);
  EXPECT_TRUE(log.warnings().empty());
}

}  // namespace
}  // namespace libvelquor
