/*
 * Turns the last ping result, a JSON object, into server groups for a list view, one group per
 * continent. A rebuild pulls the result through a callback, filters it by city, groups and sorts
 * it, and then replaces the content of the list model in one reset. The setters for sorting rule
 * and city filter only store their value, so a change shows after the next rebuild. Groups are
 * created afresh each time, so the expanded state of an old group is not carried over.
 */
#include "client/pingers/ping_for_games_model.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <utility>

namespace pingforgames {

void GroupedServersData::setServers(const QList<ServerData>& servers) {
  if (servers == servers_) return;
  // Starts over, so that a fast server from the previous list leaves no trace. Values of 0 or less
  // count as no measurement: minimums of 0, 42 and 30 give 30. The comparison needs kNoPing to be
  // larger than real pings.
  bestPing_ = kNoPing;
  for (const ServerData& server : servers) {
    if (server.minPing > 0 && server.minPing < bestPing_) bestPing_ = server.minPing;
  }
  servers_ = servers;
  emit serversChanged();
}

void GroupedServersData::setRegion(const QString& region) {
  if (region == region_) return;
  region_ = region;
  emit regionChanged();
}

void GroupedServersData::setUnresponsive(bool unresponsive) {
  if (unresponsive == unresponsive_) return;
  unresponsive_ = unresponsive;
  emit unresponsiveChanged();
}

void GroupedServersData::toggleExpanded() {
  expanded_ = !expanded_;
  emit expandedChanged();
}

GroupedServersModel::GroupedServersModel(QObject* parent) : QAbstractListModel(parent) {}

int GroupedServersModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(groups_.size());
}

QVariant GroupedServersModel::data(const QModelIndex& index, int role) const {
  if (index.row() < 0 || index.column() < 0 || index.row() >= groups_.size()) return {};
  const std::shared_ptr<GroupedServersData>& group = groups_[index.row()];
  switch (role) {
    case RegionRole:
      return group->region();
    case GroupRole:
      // The view gets a bare pointer, while the shared_ptr in groups_ keeps the object alive; do
      // not hold the pointer across setGroups.
      return QVariant::fromValue(static_cast<QObject*>(group.get()));
    default:
      return {};
  }
}

QHash<int, QByteArray> GroupedServersModel::roleNames() const {
  return {{RegionRole, "region"}, {GroupRole, "group"}};
}

void GroupedServersModel::setGroups(QList<std::shared_ptr<GroupedServersData>> groups) {
  // The exchange has to happen between the two reset calls, so that views are told to drop their
  // rows before the old groups are released.
  beginResetModel();
  groups_ = std::move(groups);
  endResetModel();
}

PingForGamesModel::PingForGamesModel(std::function<QJsonObject()> lastResult)
    : last_result_(std::move(lastResult)) {}

void PingForGamesModel::setSortingRule(ServersSortingRule sortingRule) {
  sortingRule_ = sortingRule;
}

void PingForGamesModel::setCitySearchFilter(const QString& filter) {
  // The rebuild lower-cases the city too, so the match ignores case. A filter of blanks alone
  // becomes empty, which turns filtering off.
  citySearchFilter_ = filter.trimmed().toLower();
}

void PingForGamesModel::rebuildDisplayData() {
  interfaces_.clear();
  // Without a callback the result is an empty object: numbers read as 0, texts as empty, and the
  // rebuild ends with no groups.
  const QJsonObject result = last_result_ ? last_result_() : QJsonObject();
  appId_ = result.value(QLatin1String("appId")).toInt();
  appName_ = result.value(QLatin1String("appName")).toString();
  duration_ = result.value(QLatin1String("duration")).toInt();
  timestamp_ = result.value(QLatin1String("timestamp")).toInteger();
  for (const QJsonValue& entry : result.value(QLatin1String("interfaces")).toArray()) {
    interfaces_.append(NetworkInterface{entry.toObject().value(QLatin1String("name")).toString()});
  }

  // The map hands out continents in text order, which the stable sort of the groups further down
  // keeps for ties.
  std::map<QString, QList<ServerData>> by_continent;
  for (const QJsonValue& entry : result.value(QLatin1String("servers")).toArray()) {
    const QJsonObject object = entry.toObject();
    ServerData server;
    server.alias = object.value(QLatin1String("alias")).toString();
    server.continent = object.value(QLatin1String("continent")).toString();
    server.country = object.value(QLatin1String("country")).toString();
    server.city = object.value(QLatin1String("city")).toString();
    server.dcId = object.value(QLatin1String("dcId")).toInt();
    if (!citySearchFilter_.isEmpty() && !server.city.toLower().contains(citySearchFilter_)) {
      continue;
    }
    for (const QJsonValue& value : object.value(QLatin1String("pingPerInterface")).toArray()) {
      // Measurements belong to interfaces by position, so those beyond the end of the interface
      // list are dropped.
      if (server.pingsPerInterface.size() >= interfaces_.size()) break;
      const QJsonObject ping = value.toObject();
      PingPerInterface per_interface;
      per_interface.avgPing = ping.value(QLatin1String("avgPing")).toInt();
      per_interface.maxPing = ping.value(QLatin1String("maxPing")).toInt();
      per_interface.minPing = ping.value(QLatin1String("minPing")).toInt();
      server.pingsPerInterface.append(per_interface);
      // The smallest positive value across the interfaces wins: 0, 35 and 28 give 28. Without the
      // test for <= 0, a starting value of 0 would never be replaced.
      if (per_interface.minPing > 0 &&
          (server.minPing <= 0 || per_interface.minPing < server.minPing)) {
        server.minPing = per_interface.minPing;
      }
      if (per_interface.maxPing > 0) server.responsive = true;
    }
    by_continent[server.continent].append(server);
  }

  QList<std::shared_ptr<GroupedServersData>> groups;
  for (auto& [continent, servers] : by_continent) {
    const bool any_responsive = std::any_of(servers.begin(), servers.end(),
                                            [](const ServerData& s) { return s.responsive; });
    // A continent where no server answered shrinks to its first server, which stands for the whole
    // group; otherwise the silent servers are removed.
    if (!any_responsive) {
      servers = servers.mid(0, 1);
    } else {
      servers.removeIf([](const ServerData& s) { return !s.responsive; });
    }
    // During a city search, silent continents are left out altogether: five silent matches give
    // one row without this line and none with it.
    if (!citySearchFilter_.isEmpty() && !any_responsive) continue;
    auto group = std::make_shared<GroupedServersData>();
    group->setUnresponsive(!any_responsive);
    const bool descending = sortingRule_ == BestPingLast;
    // Servers with equal pings keep the order they have in the result, in both directions.
    std::stable_sort(servers.begin(), servers.end(),
                     [descending](const ServerData& a, const ServerData& b) {
                       return descending ? a.minPing > b.minPing : a.minPing < b.minPing;
                     });
    group->setServers(servers);
    group->setRegion(continent);
    groups.append(std::move(group));
  }

  // A group without a positive ping compares as kNoPing, so BestPingFirst and BestPingLast put it
  // at opposite ends.
  std::stable_sort(groups.begin(), groups.end(),
                   [rule = sortingRule_](const std::shared_ptr<GroupedServersData>& a,
                                         const std::shared_ptr<GroupedServersData>& b) {
                     switch (rule) {
                       case BestPingLast:
                         return a->bestPing() > b->bestPing();
                       case ServerRegionAsc:
                         return a->region() < b->region();
                       case ServerRegionDesc:
                         return a->region() > b->region();
                       case BestPingFirst:
                       default:
                         return a->bestPing() < b->bestPing();
                     }
                   });
  groupedServers_.setGroups(std::move(groups));
  // Emitted last, so that listeners find the result fields, the interfaces and the groups all from
  // the same result.
  emit displayDataChanged();
}

}  // namespace pingforgames
