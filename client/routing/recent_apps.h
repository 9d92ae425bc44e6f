#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <list>
#include <unordered_set>

#include "client/settings/setting.h"
#include "libvelquor/network_map/ids.h"

class App;
class AppsRegistry;

// The games used most recently, most recent first, split into the enabled (routed) ones and the
// others, persisted as their comma-separated ids: enabled list first. GUI thread only.
class RecentApps : public QObject {
  Q_OBJECT

 public:
  // `setting` holds the persisted list; null keeps it in memory only.
  explicit RecentApps(Setting<QString>* setting, QObject* parent = nullptr);

  // Rebuilds both lists from the stored ids and the registry; enabled games not yet listed join
  // at the end of the enabled list. Does not write the setting.
  void load(const AppsRegistry& registry);
  // The game becomes the most recent of the list of its current state.
  void touch(App* app);
  // The game moves to the list of its new state.
  void on_app_enabled_changed(App* app);
  // The game leaves the recent games; false when it was not one.
  bool remove(App* app);
  // The registry's apps are going (logout): forgets them, leaving the stored list as it is.
  void forget_apps();
  // Enabled games, then the others, each most recent first, until `visit` returns false.
  void for_each(const std::function<bool(App*)>& visit) const;
  // The game at a position of that order; null outside it.
  App* at(int index) const;
  int size() const { return static_cast<int>(enabled_.size() + disabled_.size()); }

 signals:
  void changed();

 private:
  std::list<App*>& list_of(const App* app);
  void save();

  Setting<QString>* setting_;
  std::unordered_set<libvelquor::AppID> known_;
  std::list<App*> enabled_;
  std::list<App*> disabled_;
};
