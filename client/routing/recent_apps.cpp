#include "client/routing/recent_apps.h"

#include <QStringList>

#include <algorithm>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/log/log.h"
#include "client/settings/setting.h"

namespace {

// A tool app of "proxify-tools": the registry keys it apart from the catalogue's app whose id it
// shares. The user never picked it, and listed under that id it would stand for that app.
bool is_tool(const App* app) { return app->storage_id() != app->id(); }

}  // namespace

RecentApps::RecentApps(Setting<QString>* setting, QObject* parent)
    : QObject(parent), setting_(setting) {}

std::list<App*>& RecentApps::list_of(const App* app) {
  return app->is_enabled() ? enabled_ : disabled_;
}

void RecentApps::load(const AppsRegistry& registry) {
  if (!known_.empty()) {
    enabled_.clear();
    disabled_.clear();
    known_.clear();
    emit changed();
  }
  const QString text = setting_ ? setting_->value() : QString();
  log_debug("[RecentApps] load: " + text.toStdString());
  if (!text.isEmpty()) {
    for (const QString& part : text.split(QLatin1Char(','))) {
      bool ok = false;
      const int id = part.toInt(&ok, 10);
      if (!ok) continue;
      App* app = registry.find_app(libvelquor::AppID(id));
      if (!app || !known_.insert(app->id()).second) continue;
      list_of(app).push_back(app);
    }
  }
  // The registry's map has no order of its own: ids give a stable one.
  std::vector<App*> enabled;
  for (const auto& [id, app] : registry.apps()) {
    if (app->is_enabled() && !is_tool(app) && !known_.count(app->id())) enabled.push_back(app);
  }
  std::sort(enabled.begin(), enabled.end(),
            [](const App* a, const App* b) { return a->id().value() < b->id().value(); });
  for (App* app : enabled) {
    known_.insert(app->id());
    enabled_.push_back(app);
  }
  emit changed();
}

void RecentApps::touch(App* app) {
  if (!app || is_tool(app)) return;
  std::list<App*>& list = list_of(app);
  if (known_.insert(app->id()).second) {
    list.push_front(app);
  } else {
    const auto it = std::find(list.begin(), list.end(), app);
    if (it == list.begin()) return;
    if (it != list.end()) {
      list.erase(it);
    } else {
      // Its state changed without notice: it moves over from the other list.
      (&list == &enabled_ ? disabled_ : enabled_).remove(app);
    }
    list.push_front(app);
  }
  emit changed();
  save();
}

void RecentApps::on_app_enabled_changed(App* app) {
  if (!app || is_tool(app) || !known_.count(app->id())) return;
  std::list<App*>& target = list_of(app);
  std::list<App*>& other = &target == &enabled_ ? disabled_ : enabled_;
  const auto it = std::find(target.begin(), target.end(), app);
  if (it != target.end()) {
    if (it == target.begin()) return;
    target.erase(it);
  } else {
    const libvelquor::AppID id = app->id();
    other.remove_if([id](const App* listed) { return listed->id() == id; });
  }
  target.push_front(app);
  emit changed();
  save();
}

bool RecentApps::remove(App* app) {
  if (!app || !known_.count(app->id())) return false;
  const libvelquor::AppID id = app->id();
  // Both lists: the game may have changed its state since it was placed.
  enabled_.remove_if([id](const App* listed) { return listed->id() == id; });
  disabled_.remove_if([id](const App* listed) { return listed->id() == id; });
  known_.erase(id);
  emit changed();
  save();
  log_debug_format(make_log_format("Remove recent app %1%") % id.value());
  return true;
}

void RecentApps::forget_apps() {
  if (known_.empty()) return;
  enabled_.clear();
  disabled_.clear();
  known_.clear();
  emit changed();
}

void RecentApps::for_each(const std::function<bool(App*)>& visit) const {
  for (App* app : enabled_) {
    if (!visit(app)) return;
  }
  for (App* app : disabled_) {
    if (!visit(app)) return;
  }
}

App* RecentApps::at(int index) const {
  if (index < 0) return nullptr;
  App* found = nullptr;
  int position = 0;
  for_each([&](App* app) {
    if (position++ == index) {
      found = app;
      return false;
    }
    return true;
  });
  return found;
}

void RecentApps::save() {
  QStringList ids;
  for_each([&](App* app) {
    ids.append(QString::number(app->id().value()));
    return true;
  });
  const QString text = ids.join(QLatin1Char(','));
  log_debug("[RecentApps] save: " + text.toStdString());
  if (setting_) setting_->set_value(text);
}
