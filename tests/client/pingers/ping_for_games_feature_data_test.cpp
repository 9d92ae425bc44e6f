#include "client/pingers/ping_for_games_feature_data.h"

#include <gtest/gtest.h>

#include "client/netmap/initial_data.h"
#include "tests/client/support/log_capture.h"

namespace {

InitialData with_apps(std::initializer_list<int32_t> ids) {
  InitialData data;
  for (int32_t id : ids) {
    AppDescriptor app;
    app.id = libvelquor::AppID(id);
    data.apps.push_back(std::move(app));
  }
  return data;
}

std::vector<uint32_t> region_ids(const AppDescriptor& app) {
  std::vector<uint32_t> ids;
  for (const RegionDescriptor& region : app.ping_regions) ids.push_back(region.id.value());
  return ids;
}

TEST(PingForGamesFeatureData, ContinentNames) {
  struct Case {
    const char* name;
    std::optional<uint8_t> flag;
  };
  for (const Case& c : {Case{"CONTINENT_NORTH_AMERICA", 1}, Case{"CONTINENT_SOUTH_AMERICA", 2},
                        Case{"CONTINENT_EUROPE", 4}, Case{"CONTINENT_ASIA", 8},
                        Case{"CONTINENT_AFRICA", 16}, Case{"CONTINENT_OCEANIA", 32},
                        Case{"", std::nullopt}, Case{"CONTINENT_EUROPE ", std::nullopt},
                        Case{"continent_europe", std::nullopt}, Case{"EU", std::nullopt}}) {
    EXPECT_EQ(continent_from_name(QString::fromLatin1(c.name)), c.flag) << c.name;
  }
}

TEST(PingForGamesFeatureData, ReadsRegionsOfKnownApps) {
  ScopedCapturedLog log;
  InitialData data = with_apps({1057, 42, -7});
  const QByteArray body = R"({"regionsByAppId": {
      "1057": {"regions": [{"id": 3, "name": "Europe West", "continent": "CONTINENT_EUROPE",
                            "datacenterIds": [12, 14]},
                           {"id": 4, "name": "Asia", "continent": "CONTINENT_ASIA"}]},
      "+42": {"regions": [{"id": 9, "name": "Oceania", "continent": "CONTINENT_OCEANIA",
                           "datacenterIds": [1.5, "x", 7]}]},
      "-7": {"regions": []},
      "999": {"regions": [{"id": 1, "continent": "CONTINENT_EUROPE"}]},
      "ignored": 5}, "other": true})";
  const libvelquor::Error error = apply_ping_for_games_feature_data(body, data);
  EXPECT_FALSE(error) << error.c_str();
  const AppDescriptor& first = data.apps[0];
  ASSERT_EQ(first.ping_regions.size(), 2u);
  EXPECT_EQ(first.ping_regions[0].id.value(), 3u);
  EXPECT_EQ(first.ping_regions[0].name, QStringLiteral("Europe West"));
  EXPECT_EQ(first.ping_regions[0].continent, 4);
  ASSERT_EQ(first.ping_regions[0].datacenters.size(), 2u);
  EXPECT_EQ(first.ping_regions[0].datacenters[1].value(), 14u);
  EXPECT_TRUE(first.ping_regions[1].datacenters.empty());
  const RegionDescriptor& oceania = data.apps[1].ping_regions.at(0);
  ASSERT_EQ(oceania.datacenters.size(), 3u);
  EXPECT_EQ(oceania.datacenters[0].value(), 0u);
  EXPECT_EQ(oceania.datacenters[1].value(), 0u);
  EXPECT_EQ(oceania.datacenters[2].value(), 7u);
  EXPECT_TRUE(data.apps[2].ping_regions.empty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[App #1057] Added 2 regions for ping"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[App #42] Added 1 regions for ping"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[App #-7] Added 0 regions for ping"));
}

TEST(PingForGamesFeatureData, MissingPartsReadAsEmpty) {
  for (const char* body :
       {"{}", R"({"regionsByAppId": {}})", R"({"regionsByAppId": []})",
        R"({"regionsByAppId": {"5": []}})", R"({"regionsByAppId": {"5": {"regions": {}}}})"}) {
    InitialData data = with_apps({5});
    EXPECT_FALSE(apply_ping_for_games_feature_data(body, data)) << body;
    EXPECT_TRUE(data.apps[0].ping_regions.empty()) << body;
  }
  InitialData data = with_apps({5});
  ASSERT_FALSE(apply_ping_for_games_feature_data(
      R"({"regionsByAppId": {"5": {"regions": [{"continent": "CONTINENT_AFRICA"}]}}})", data));
  ASSERT_EQ(data.apps[0].ping_regions.size(), 1u);
  EXPECT_EQ(data.apps[0].ping_regions[0].id.value(), 0u);
  EXPECT_EQ(data.apps[0].ping_regions[0].name, QString());
}

TEST(PingForGamesFeatureData, BodyThatIsNotAnObjectIsAnError) {
  struct Case {
    const char* body;
    const char* error;
  };
  for (const Case& c : {Case{"[1, 2]", "no error occurred (on parsing response)"},
                        Case{"17", "illegal value (on parsing response)"},
                        Case{"{\"regionsByAppId\": ", "unterminated object (on parsing response)"},
                        Case{"", "illegal value (on parsing response)"}}) {
    InitialData data = with_apps({5});
    const libvelquor::Error error = apply_ping_for_games_feature_data(c.body, data);
    ASSERT_TRUE(error) << c.body;
    EXPECT_STREQ(error.c_str(), c.error) << c.body;
  }
}

// One bad entry costs that entry only: the others are read, the login goes on.
TEST(PingForGamesFeatureData, BadEntriesAreSkippedWithALogLine) {
  ScopedCapturedLog log;
  InitialData data = with_apps({1, 2, 42});
  const QByteArray body = R"({"regionsByAppId": {
      "1": {"regions": [7, {"id": 1, "continent": "CONTINENT_EUROPE"}]},
      "2": {"regions": [{"id": 2, "continent": "CONTINENT_EUROPE "},
                        {"id": 3, "continent": "CONTINENT_ASIA"}]},
      "42a": {"regions": [{"id": 4, "continent": "CONTINENT_ASIA"}]},
      "": {"regions": []},
      "99999999999": {"regions": []},
      "42": {"regions": [{"id": 5, "continent": "CONTINENT_ASIA"}]}}})";
  EXPECT_FALSE(apply_ping_for_games_feature_data(body, data));
  EXPECT_EQ(region_ids(data.apps[0]), std::vector<uint32_t>{1});
  EXPECT_EQ(region_ids(data.apps[1]), std::vector<uint32_t>{3});
  EXPECT_EQ(region_ids(data.apps[2]), std::vector<uint32_t>{5});
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[App #1] Cannot parse ping-for-game data: Region is not a JSON-object (skipped)"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "[App #2] Cannot parse ping-for-game data: Unknow Continent (skipped)"));
  for (const char* key : {"42a", "", "99999999999"}) {
    EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                     std::string("[App #") + key +
                                         "] Cannot parse ping-for-game data: App id is not a "
                                         "32-bit decimal number (skipped)"))
        << key;
  }
}

TEST(PingForGamesFeatureData, RegionsAreAppended) {
  ScopedCapturedLog log;
  InitialData data = with_apps({5});
  data.apps[0].ping_regions.push_back(RegionDescriptor{});
  ASSERT_FALSE(apply_ping_for_games_feature_data(
      R"({"regionsByAppId": {"5": {"regions": [{"id": 8, "continent": "CONTINENT_ASIA"}]}}})",
      data));
  EXPECT_EQ(region_ids(data.apps[0]), (std::vector<uint32_t>{0, 8}));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[App #5] Added 2 regions for ping"));
}

}  // namespace
