#include "client/pingers/ping_for_games_model.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {

using pingforgames::GroupedServersData;
using pingforgames::GroupedServersModel;
using pingforgames::PingForGamesModel;

// One server object of a stored result; `pings` are {min, max, avg} per interface.
QJsonObject server(int dc, const char* continent, const char* city,
                   std::vector<std::array<int, 3>> pings) {
  QJsonArray per_interface;
  for (const auto& p : pings) {
    per_interface.append(QJsonObject{{"minPing", p[0]}, {"maxPing", p[1]}, {"avgPing", p[2]}});
  }
  return QJsonObject{{"dcId", dc},
                     {"country", "XX"},
                     {"region", ""},
                     {"city", city},
                     {"alias", QStringLiteral("dc-%1").arg(dc)},
                     {"continent", continent},
                     {"pingPerInterface", per_interface}};
}

QJsonObject result_with(QJsonArray servers, int interfaces = 2) {
  QJsonArray names;
  for (int i = 0; i < interfaces; ++i) {
    names.append(QJsonObject{{"name", QStringLiteral("if%1").arg(i)}, {"isp", "ISP"}});
  }
  return QJsonObject{{"timestamp", 1700000000}, {"appId", 5000},    {"appName", "Demo Arena"},
                     {"interfaces", names},     {"duration", 3456}, {"servers", servers}};
}

struct Row {
  QString region;
  bool unresponsive;
  std::vector<int> dcs;
};

std::vector<Row> rows(PingForGamesModel& model) {
  std::vector<Row> all;
  GroupedServersModel* groups = model.groupedServers();
  for (int r = 0; r < groups->rowCount(); ++r) {
    const QModelIndex index = groups->index(r);
    auto* group = qobject_cast<GroupedServersData*>(
        groups->data(index, GroupedServersModel::GroupRole).value<QObject*>());
    Row row{
        groups->data(index, GroupedServersModel::RegionRole).toString(), group->unresponsive(), {}};
    for (const pingforgames::ServerData& s : group->servers()) row.dcs.push_back(s.dcId);
    all.push_back(row);
  }
  return all;
}

std::vector<QString> regions(PingForGamesModel& model) {
  std::vector<QString> all;
  for (const Row& row : rows(model)) all.push_back(row.region);
  return all;
}

TEST(PingForGamesModel, WithoutAResultEverythingIsEmpty) {
  PingForGamesModel model([] { return QJsonObject(); });
  QSignalSpy changed(&model, &PingForGamesModel::displayDataChanged);
  model.rebuildDisplayData();
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(model.appId(), 0);
  EXPECT_EQ(model.appName(), QString());
  EXPECT_EQ(model.duration(), 0);
  EXPECT_EQ(model.timestamp(), 0);
  EXPECT_TRUE(model.interfaces().isEmpty());
  EXPECT_EQ(model.groupedServers()->rowCount(), 0);
}

TEST(PingForGamesModel, ReadsTheRunAndGroupsByContinent) {
  const QJsonObject result = result_with({server(1, "EU", "Paris", {{20, 30, 25}, {0, 0, 0}}),
                                          server(2, "NA", "Dallas", {{90, 95, 92}, {80, 99, 85}}),
                                          server(3, "EU", "Madrid", {{0, 0, 0}, {15, 18, 16}})});
  PingForGamesModel model([&] { return result; });
  model.rebuildDisplayData();
  EXPECT_EQ(model.appId(), 5000);
  EXPECT_EQ(model.appName(), QStringLiteral("Demo Arena"));
  EXPECT_EQ(model.duration(), 3456);
  EXPECT_EQ(model.timestamp(), 1700000000);
  ASSERT_EQ(model.interfaces().size(), 2);
  EXPECT_EQ(model.interfaces()[1].name, QStringLiteral("if1"));
  const std::vector<Row> all = rows(model);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].region, QStringLiteral("EU"));  // best ping 15 before 80
  EXPECT_EQ(all[0].dcs, (std::vector<int>{3, 1}));
  EXPECT_EQ(all[1].dcs, (std::vector<int>{2}));

  auto* group = qobject_cast<GroupedServersData*>(
      model.groupedServers()
          ->data(model.groupedServers()->index(0), GroupedServersModel::GroupRole)
          .value<QObject*>());
  const pingforgames::ServerData& paris = group->servers()[1];
  EXPECT_EQ(paris.minPing, 20);
  EXPECT_TRUE(paris.responsive);
  ASSERT_EQ(paris.pingsPerInterface.size(), 2);
  EXPECT_EQ(paris.pingsPerInterface[0].minPing, 20);
  EXPECT_EQ(paris.pingsPerInterface[1].minPing, 0);
  EXPECT_EQ(group->bestPing(), 15);
}

TEST(PingForGamesModel, SortingRules) {
  const QJsonObject result = result_with(
      {server(1, "SA", "Lima", {{50, 50, 50}}), server(2, "OC", "Sydney", {{200, 200, 200}}),
       server(3, "NA", "Dallas", {{30, 30, 30}}), server(4, "EU", "Paris", {{10, 10, 10}}),
       server(5, "AS", "Tokyo", {{0, 0, 0}}), server(6, "AF", "Lagos", {{90, 90, 90}}),
       server(7, "EU", "Madrid", {{12, 12, 12}})},
      1);
  PingForGamesModel model([&] { return result; });
  struct Case {
    PingForGamesModel::ServersSortingRule rule;
    std::vector<QString> order;
    std::vector<int> eu_servers;
  };
  const Case cases[] = {
      {PingForGamesModel::BestPingFirst, {"EU", "NA", "SA", "AF", "OC", "AS"}, {4, 7}},
      {PingForGamesModel::BestPingLast, {"AS", "OC", "AF", "SA", "NA", "EU"}, {7, 4}},
      {PingForGamesModel::ServerRegionAsc, {"AF", "AS", "EU", "NA", "OC", "SA"}, {4, 7}},
      {PingForGamesModel::ServerRegionDesc, {"SA", "OC", "NA", "EU", "AS", "AF"}, {4, 7}},
  };
  for (const Case& c : cases) {
    model.setSortingRule(c.rule);
    model.rebuildDisplayData();
    EXPECT_EQ(regions(model), c.order) << c.rule;
    for (const Row& row : rows(model)) {
      if (row.region == QLatin1String("EU")) {
        EXPECT_EQ(row.dcs, c.eu_servers) << c.rule;
      }
    }
  }
  // A new rule without a rebuild leaves the rows as they are.
  model.setSortingRule(PingForGamesModel::BestPingFirst);
  EXPECT_EQ(regions(model), cases[3].order);
}

TEST(PingForGamesModel, UnresponsiveContinentsAndTheCityFilter) {
  const QJsonObject result =
      result_with({server(1, "EU", "Paris", {{20, 30, 25}}), server(2, "EU", "Madrid", {{0, 0, 0}}),
                   server(3, "AS", "Tokyo", {{0, 0, 0}}), server(4, "AS", "Seoul", {{0, 0, 0}}),
                   server(5, "", "Nowhere", {{7, 7, 7}})},
                  1);
  PingForGamesModel model([&] { return result; });
  model.rebuildDisplayData();
  std::vector<Row> all = rows(model);
  ASSERT_EQ(all.size(), 3u);
  // Without a filter: a group without answers keeps its first server only, and comes last.
  EXPECT_EQ(all[0].region, QString());
  EXPECT_EQ(all[1].region, QStringLiteral("EU"));
  EXPECT_EQ(all[1].dcs, std::vector<int>{1});  // Madrid never answered
  EXPECT_EQ(all[2].region, QStringLiteral("AS"));
  EXPECT_TRUE(all[2].unresponsive);
  EXPECT_EQ(all[2].dcs, std::vector<int>{3});

  model.setCitySearchFilter(QStringLiteral("  PaR "));
  EXPECT_EQ(model.citySearchFilter(), QStringLiteral("par"));
  model.rebuildDisplayData();
  all = rows(model);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].dcs, std::vector<int>{1});
  // With a filter, a continent whose matching servers never answered has no row.
  model.setCitySearchFilter(QStringLiteral("o"));  // Tokyo, Seoul, Nowhere
  model.rebuildDisplayData();
  EXPECT_EQ(regions(model), std::vector<QString>{QString()});
}

TEST(PingForGamesModel, PingsBeyondTheInterfacesAreCut) {
  const QJsonObject result = result_with({server(1, "EU", "Paris", {{20, 30, 25}, {5, 6, 5}})}, 1);
  PingForGamesModel model([&] { return result; });
  model.rebuildDisplayData();
  auto* group = qobject_cast<GroupedServersData*>(
      model.groupedServers()
          ->data(model.groupedServers()->index(0), GroupedServersModel::GroupRole)
          .value<QObject*>());
  ASSERT_EQ(group->servers()[0].pingsPerInterface.size(), 1);
  EXPECT_EQ(group->servers()[0].minPing, 20);
}

TEST(PingForGamesModel, GroupsAndModelAnswerOnlyTheirRoles) {
  const QJsonObject result = result_with({server(1, "EU", "Paris", {{20, 30, 25}})}, 1);
  PingForGamesModel model([&] { return result; });
  model.rebuildDisplayData();
  GroupedServersModel* groups = model.groupedServers();
  EXPECT_FALSE(groups->data(groups->index(0), 999).isValid());
  EXPECT_FALSE(groups->data(groups->index(1), GroupedServersModel::RegionRole).isValid());
  EXPECT_EQ(groups->rowCount(groups->index(0)), 0);
  EXPECT_EQ(groups->roleNames(), (QHash<int, QByteArray>{{257, "region"}, {258, "group"}}));

  auto* group = qobject_cast<GroupedServersData*>(
      groups->data(groups->index(0), GroupedServersModel::GroupRole).value<QObject*>());
  QSignalSpy expanded(group, &GroupedServersData::expandedChanged);
  QSignalSpy servers(group, &GroupedServersData::serversChanged);
  QSignalSpy region(group, &GroupedServersData::regionChanged);
  EXPECT_TRUE(group->expanded());
  group->toggleExpanded();
  EXPECT_FALSE(group->expanded());
  EXPECT_EQ(expanded.size(), 1);
  group->setServers(group->servers());
  group->setRegion(group->region());
  EXPECT_EQ(servers.size(), 0);
  EXPECT_EQ(region.size(), 0);
  // Each rebuild makes new groups, expanded again.
  model.rebuildDisplayData();
  auto* fresh = qobject_cast<GroupedServersData*>(
      groups->data(groups->index(0), GroupedServersModel::GroupRole).value<QObject*>());
  EXPECT_TRUE(fresh->expanded());
}

}  // namespace
