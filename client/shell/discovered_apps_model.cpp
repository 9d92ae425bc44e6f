/*
 * Serves a flat list of weakly held apps to item views: setApps swaps the whole list in, data
 * resolves a row's pointer at every read, and forEachApp walks the same vector for C++ callers.
 * App values are not cached here, so a row shows what its app holds at the moment of the read.
 */
#include "client/shell/discovered_apps_model.h"

#include "client/apps/app.h"
#include "client/log/log.h"

namespace {
constexpr char kNullApp[] = "[DiscoveredAppsModel] Discovered app is null pointer";
}  // namespace

DiscoveredAppsModel::DiscoveredAppsModel(QObject* parent) : QAbstractListModel(parent) {}

DiscoveredAppsModel::~DiscoveredAppsModel() = default;

int DiscoveredAppsModel::rowCount(const QModelIndex&) const {
  return static_cast<int>(apps_.size());
}

QHash<int, QByteArray> DiscoveredAppsModel::roleNames() const {
  return {{Id, "id"},   {Name, "name"}, {Icon, "icon"}, {Provider, "provider"},
          {Uri, "uri"}, {Ping, "ping"}};
}

QVariant DiscoveredAppsModel::data(const QModelIndex& index, int role) const {
  // With three rows, row 3 is turned away here, before the vector is indexed without a bounds
  // check.
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  // A QPointer turns null when its App is destroyed, while the row itself stays in the list.
  const App* app = apps_[static_cast<std::size_t>(index.row())].data();
  if (!app) {
    if (log_exists()) log_warning(kNullApp);
    return {};
  }
  const auto& found = app->installed_game();
  if (!found) {
    if (log_exists()) log_warning("[DiscoveredAppsModel] Discovered app has no discovery info");
    return {};
  }
  switch (role) {
    case Id:
      return app->id().value();
    case Name:
      return app->name();
    case Icon:
      return QStringLiteral("image://cache/") + app->icon_url();
    case Provider:
      return static_cast<uint>(found->type);
    case Uri:
      return found->uri ? QString::fromStdString(*found->uri) : QString();
    case Ping:
      return app->boosted_ping();
    default:
      return {};
  }
}

void DiscoveredAppsModel::setApps(std::vector<QPointer<App>> apps) {
  // The vector changes only between these two calls: views drop their old indexes on a reset and
  // then ask for the row count again.
  beginResetModel();
  apps_ = std::move(apps);
  endResetModel();
}

void DiscoveredAppsModel::forEachApp(const std::function<void(const QPointer<App>&)>& visit) const {
  for (const QPointer<App>& app : apps_) {
    if (!app) {
      if (log_exists()) log_warning(kNullApp);
      continue;
    }
    visit(app);
  }
}
