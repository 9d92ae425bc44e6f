/*
 * Mirrors the recent list as JSON for QML and switches its games on and off. refreshRecentApps()
 * is the one place that builds the JSON; the constructor, setAppEnabled() and the signals of the
 * list, the network map and the listed games lead to it. Switching on either enables the game at
 * once or leaves a waiting object in waiting_enables_ until the network map completes, and
 * switching off cancels that wait first.
 */
#include "client/routing/recent_apps_controller.h"

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/log/log.h"
#include "client/routing/network_map_controller.h"
#include "client/routing/recent_apps.h"
#include "client/routing/routing_environment.h"
#include "client/settings/disk_storage.h"

namespace {

QString route_selection_method_name(RouteSelectionMethod method) {
  switch (method) {
    case RouteSelectionMethod::automatic:
      return QStringLiteral("auto");
    case RouteSelectionMethod::static_fs:
      return QStringLiteral("manual");
    case RouteSelectionMethod::community_server:
      return QStringLiteral("community_server");
    default:
      return QString();
  }
}

}  // namespace

RecentAppsController::RecentAppsController(RoutingEnvironment& environment,
                                           NetworkMapController& network_map, QObject* parent)
    : QObject(parent),
      environment_(environment),
      network_map_(network_map),
      recent_(environment.recent_apps()) {
  refreshRecentApps();
  if (recent_) connect(recent_, &RecentApps::changed, this, &RecentAppsController::refreshRecentApps);
  connect(&network_map_, &NetworkMapController::networkMapCompleted, this,
          &RecentAppsController::refreshRecentApps);
}

QJsonObject RecentAppsController::appEntry(const App& app) {
  return QJsonObject{{"id", app.id().value()},
                     {"name", app.name()},
                     {"category", app.category()},
                     {"routeSelection", route_selection_method_name(app.route_selection_method())},
                     {"serverUnavailable", app.is_selected_fs_unavailable()},
                     {"icon", QStringLiteral("image://appicon/%1").arg(app.id().value())},
                     {"enabled", app.is_enabled()}};
}

void RecentAppsController::refreshRecentApps() {
  // This object is the context of the per-game connections, so replacing it drops the old ones
  // instead of doubling them. It is deleted later, not at once, because this method can be running
  // in a slot connected through it.
  if (connection_context_) connection_context_->deleteLater();
  connection_context_ = new QObject(this);
  QJsonArray entries;
  if (recent_) {
    recent_->for_each([&](App* app) {
      entries.append(appEntry(*app));
      connect(app, &App::route_selection_method_changed, connection_context_, [this] {
        if (environment_.is_running()) refreshRecentApps();
      });
      // The server's availability is answered after the entry was made.
      connect(app, &App::selected_fs_unavailable_changed, connection_context_,
              [this] { refreshRecentApps(); });
      return true;
    });
  }
  // The connections above are renewed even when the entries are equal, but QML is told only of a
  // real difference.
  if (entries == recent_apps_json_) return;
  recent_apps_json_ = entries;
  emit recentAppsChanged(recent_apps_json_);
}

App* RecentAppsController::find_recent(int app_id) const {
  App* found = nullptr;
  if (!recent_) return nullptr;
  recent_->for_each([&](App* app) {
    // True goes on to the next game, false ends the walk.
    if (app->id().value() != app_id) return true;
    found = app;
    return false;
  });
  return found;
}

bool RecentAppsController::getAppEnabled(int app_id) {
  const App* app = find_recent(app_id);
  return app && app->is_enabled();
}

// Works only on games in the recent list. True means done or, for a switch-on that needs a run
// first, accepted: the game is then enabled when the run completes.
bool RecentAppsController::setAppEnabled(int app_id, bool enabled) {
  log_debug_format(make_log_format("Recent app %1%: enabled=%2%") % app_id % (enabled ? 1 : 0));
  App* app = find_recent(app_id);
  if (!app) {
    log_error_format(make_log_format("Recent app %1% not found") % app_id);
    return false;
  }
  if (enabled) {
    if (app->is_enabled()) return true;
    if (!app->is_fs_defined()) return false;
    DiskStorage* storage = environment_.storage();
    const bool smart = storage ? storage->routes.smart_optimization2.value() : true;
    // With all continents analyzed and smart optimization off, the game is enabled at once; with
    // it on, or with no storage to read it from, a run comes first.
    const bool run_needed = !network_map_.all_continents_analyzed() || smart;
    if (run_needed) {
      // A repeated request joins the wait already open. The pointer is null for an unknown id and
      // for a waiting object deleted along with its game.
      if (waiting_enables_.value(app_id)) return true;
      // Owned by the app: if the app is destroyed, the connection goes too and the lambda cannot
      // use a dangling pointer.
      auto* once = new QObject(app);
      waiting_enables_.insert(app_id, once);
      connect(&network_map_, &NetworkMapController::networkMapCompleted, once,
              [this, app, once](bool result) {
                // deleteLater() leaves the connection in place until the event loop runs, so the
                // flag stops a second completion, or one after a switch-off, from enabling the
                // game.
                if (once->property("fired").toBool()) return;
                once->setProperty("fired", true);
                once->deleteLater();
                waiting_enables_.remove(app->id().value());
                log_info_format(make_log_format("Recent app, network map completed: result=%1%") %
                                (result ? 1 : 0));
                app->enable();
                // The constructor's refresh was connected to this signal earlier and ran before
                // enable(), so the entry needs another one.
                refreshRecentApps();
              });
      network_map_.schedule_ping_for_app(RoutesOptimizationReason::GameSettingsChanged, app);
      return true;
    }
    if (!app->enable()) return false;
    refreshRecentApps();
    return true;
  }
  // A switch-on still waiting for its routes' measurement would undo this.
  if (QObject* waiting = waiting_enables_.take(app_id)) {
    waiting->setProperty("fired", true);
    waiting->deleteLater();
  }
  if (app->is_enabled()) {
    app->disable();
  } else if (AppsRegistry* registry = environment_.apps_registry()) {
    registry->set_app_enabled_property(app->id(), false);
  }
  refreshRecentApps();
  return true;
}

// Searches the registry, since the game need not be in the recent list yet; the bar is rebuilt on
// RecentApps::changed.
void RecentAppsController::addApp(int app_id) {
  AppsRegistry* registry = environment_.apps_registry();
  App* app = registry ? registry->find_app(libvelquor::AppID(app_id)) : nullptr;
  if (!app || !recent_) return;
  recent_->touch(app);
}

bool RecentAppsController::removeApp(int app_id) {
  AppsRegistry* registry = environment_.apps_registry();
  App* app = registry ? registry->find_app(libvelquor::AppID(app_id)) : nullptr;
  if (!app || !recent_) return false;
  return recent_->remove(app);
}
