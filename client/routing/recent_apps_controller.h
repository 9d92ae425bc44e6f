#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

class App;
class NetworkMapController;
class RecentApps;
class RoutingEnvironment;

// The bar of recently used games: one JSON entry per recent game (enabled ones first), refreshed
// when the list changes, when a network-map run completes and when a listed game changes how its
// routes are chosen; switches a game on or off from the bar, making sure first that the network
// map covers the game's continents. GUI thread.
class RecentAppsController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QJsonArray recentApps READ recentApps NOTIFY recentAppsChanged)

 public:
  RecentAppsController(RoutingEnvironment& environment, NetworkMapController& network_map,
                       QObject* parent = nullptr);

  const QJsonArray& recentApps() const { return recent_apps_json_; }

  Q_INVOKABLE bool getAppEnabled(int app_id);
  Q_INVOKABLE bool setAppEnabled(int app_id, bool enabled);
  Q_INVOKABLE void addApp(int app_id);
  Q_INVOKABLE bool removeApp(int app_id);

 signals:
  void recentAppsChanged(QJsonArray connectionBar);

 private:
  void refreshRecentApps();
  App* find_recent(int app_id) const;
  static QJsonObject appEntry(const App& app);

  RoutingEnvironment& environment_;
  NetworkMapController& network_map_;
  RecentApps* recent_;
  QJsonArray recent_apps_json_;
  QObject* connection_context_ = nullptr;
  // Games switched on from the bar whose routes are measured first, by id; the game then is
  // switched on, unless it was switched off meanwhile.
  QHash<int, QPointer<QObject>> waiting_enables_;
};
