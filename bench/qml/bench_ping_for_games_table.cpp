// The ping-for-games result table's model over a last result of 200 servers measured over 4
// interfaces in 5 regions: one rebuild of the display data after a sort change, for each rule
// and with a city search.
#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonObject>

#include "client/pingers/ping_for_games_model.h"

namespace {

using pingforgames::PingForGamesModel;

QJsonObject make_result(int servers, int interfaces) {
  static const char* const continents[] = {"EU", "NA", "SA", "AS", "OC"};
  QJsonArray names;
  for (int i = 0; i < interfaces; ++i)
    names.append(QJsonObject{{"name", QStringLiteral("if%1").arg(i)}});
  QJsonArray list;
  for (int s = 0; s < servers; ++s) {
    QJsonArray pings;
    for (int i = 0; i < interfaces; ++i) {
      const int base = 10 + (s * 37 + i * 11) % 190;
      pings.append(QJsonObject{{"minPing", base}, {"avgPing", base + 3}, {"maxPing", base + 9}});
    }
    list.append(QJsonObject{{"alias", QStringLiteral("dc-%1").arg(s)},
                            {"continent", continents[s % 5]},
                            {"country", "DE"},
                            {"city", QStringLiteral("City %1").arg(s % 40)},
                            {"dcId", s},
                            {"pingPerInterface", pings}});
  }
  return QJsonObject{{"appId", 5000},           {"appName", "Bench"},  {"duration", 1000},
                     {"timestamp", 1700000000}, {"interfaces", names}, {"servers", list}};
}

void BM_RebuildAfterSortChange(benchmark::State& state) {
  const QJsonObject result = make_result(200, 4);
  PingForGamesModel model([&result] { return result; });
  const auto rule = static_cast<PingForGamesModel::ServersSortingRule>(state.range(0));
  model.setCitySearchFilter(state.range(1) ? QStringLiteral("city 1") : QString());
  int flip = 0;
  for (auto _ : state) {
    // Alternate with another rule so that every rebuild follows a change.
    model.setSortingRule(flip++ % 2 ? rule : PingForGamesModel::ServerRegionDesc);
    model.rebuildDisplayData();
  }
}
BENCHMARK(BM_RebuildAfterSortChange)
    ->ArgsProduct({{PingForGamesModel::BestPingFirst, PingForGamesModel::BestPingLast,
                    PingForGamesModel::ServerRegionAsc},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
