#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <QJsonObject>

#include <climits>
#include <functional>
#include <memory>

namespace pingforgames {

struct NetworkInterface {
  Q_GADGET
  Q_PROPERTY(QString name MEMBER name)

 public:
  QString name;

  friend bool operator==(const NetworkInterface&, const NetworkInterface&) = default;
};

struct PingPerInterface {
  Q_GADGET
  Q_PROPERTY(int avgPing MEMBER avgPing)
  Q_PROPERTY(int maxPing MEMBER maxPing)
  Q_PROPERTY(int minPing MEMBER minPing)

 public:
  int avgPing = 0;
  int maxPing = 0;
  int minPing = 0;

  friend bool operator==(const PingPerInterface&, const PingPerInterface&) = default;
};

struct ServerData {
  Q_GADGET
  Q_PROPERTY(QString alias MEMBER alias)
  Q_PROPERTY(QString continent MEMBER continent)
  Q_PROPERTY(QString country MEMBER country)
  Q_PROPERTY(int minPing MEMBER minPing)
  Q_PROPERTY(QString city MEMBER city)
  Q_PROPERTY(int dcId MEMBER dcId)
  Q_PROPERTY(QList<pingforgames::PingPerInterface> pingsPerInterface MEMBER pingsPerInterface)

 public:
  QString alias;
  QString continent;
  QString country;
  // The best ping over the interfaces: the smallest positive minPing, 0 when none.
  int minPing = 0;
  QString city;
  int dcId = 0;
  // Some interface got an answer.
  bool responsive = false;
  QList<PingPerInterface> pingsPerInterface;

  friend bool operator==(const ServerData&, const ServerData&) = default;
};

// The servers of one continent, shown as one expandable group.
class GroupedServersData : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
  Q_PROPERTY(QList<pingforgames::ServerData> servers READ servers NOTIFY serversChanged)
  Q_PROPERTY(QString region READ region NOTIFY regionChanged)
  Q_PROPERTY(bool unresponsive READ unresponsive NOTIFY unresponsiveChanged)

 public:
  static constexpr int kNoPing = INT_MAX;

  GroupedServersData() = default;

  bool expanded() const { return expanded_; }
  const QList<ServerData>& servers() const { return servers_; }
  const QString& region() const { return region_; }
  bool unresponsive() const { return unresponsive_; }
  // The smallest positive minPing of the servers; kNoPing when none.
  int bestPing() const { return bestPing_; }

  void setServers(const QList<ServerData>& servers);
  void setRegion(const QString& region);
  void setUnresponsive(bool unresponsive);

  Q_INVOKABLE void toggleExpanded();

 signals:
  void serversChanged();
  void regionChanged();
  void expandedChanged();
  void unresponsiveChanged();

 private:
  bool expanded_ = true;
  QList<ServerData> servers_;
  QString region_;
  bool unresponsive_ = false;
  int bestPing_ = kNoPing;
};

// The continent groups, one row each.
class GroupedServersModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Roles { RegionRole = Qt::UserRole + 1, GroupRole };
  Q_ENUM(Roles)

  explicit GroupedServersModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QHash<int, QByteArray> roleNames() const override;

  void setGroups(QList<std::shared_ptr<GroupedServersData>> groups);
  const QList<std::shared_ptr<GroupedServersData>>& groups() const { return groups_; }

 private:
  QList<std::shared_ptr<GroupedServersData>> groups_;
};

// What the result view of a games-ping run shows, rebuilt on request from the last stored result.
class PingForGamesModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(int appId READ appId NOTIFY displayDataChanged)
  Q_PROPERTY(QString appName READ appName NOTIFY displayDataChanged)
  Q_PROPERTY(int duration READ duration NOTIFY displayDataChanged)
  Q_PROPERTY(qint64 timestamp READ timestamp NOTIFY displayDataChanged)
  Q_PROPERTY(pingforgames::GroupedServersModel* groupedServers READ groupedServers CONSTANT)
  Q_PROPERTY(
      QList<pingforgames::NetworkInterface> interfaces READ interfaces NOTIFY displayDataChanged)

 public:
  enum ServersSortingRule {
    BestPingFirst = 0,
    BestPingLast = 1,
    ServerRegionAsc = 2,
    ServerRegionDesc = 3
  };
  Q_ENUM(ServersSortingRule)

  // `lastResult` gives the last stored games-ping result (an empty object when there is none);
  // the games-ping controller passes its own.
  explicit PingForGamesModel(std::function<QJsonObject()> lastResult);

  int appId() const { return appId_; }
  const QString& appName() const { return appName_; }
  int duration() const { return duration_; }
  qint64 timestamp() const { return timestamp_; }
  GroupedServersModel* groupedServers() { return &groupedServers_; }
  const QList<NetworkInterface>& interfaces() const { return interfaces_; }
  ServersSortingRule sortingRule() const { return sortingRule_; }
  const QString& citySearchFilter() const { return citySearchFilter_; }

  Q_INVOKABLE void setSortingRule(ServersSortingRule sortingRule);
  Q_INVOKABLE void setCitySearchFilter(const QString& filter);
  Q_INVOKABLE void rebuildDisplayData();

 signals:
  void displayDataChanged();

 private:
  std::function<QJsonObject()> last_result_;
  int appId_ = 0;
  QString appName_;
  int duration_ = 0;
  qint64 timestamp_ = 0;
  GroupedServersModel groupedServers_;
  QList<NetworkInterface> interfaces_;
  ServersSortingRule sortingRule_ = BestPingFirst;
  QString citySearchFilter_;
};

}  // namespace pingforgames
