/*
 * Holds a copy of the registry's apps as list rows and serves them to views by role. A rebuild
 * reads the registry into the rows, while an id-to-row hash and a set of enabled ids are filled
 * beside them; later updates find their row through the hash. Switching an app from a view goes to
 * the app itself, and the row follows when updateAppEnabled is called. The has-enabled-apps flag
 * is derived from the set.
 */
#include "client/shell/apps_model.h"

#include <QLocale>
#include <QPointer>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/log/log.h"

AppsModel::AppsModel(std::function<AppsRegistry*()> registry, QObject* parent)
    : QAbstractListModel(parent), registry_(std::move(registry)) {
  // data() refuses a role that has no entry here, so a new role needs both an entry and a case
  // there.
  roleNames_ = {{Id, "id"},
                {Name, "name"},
                {Category, "category"},
                {Tags, "tags"},
                {Icon, "icon"},
                {CreatedAt, "createdAt"},
                {Installed, "installed"},
                {Enabled, "enabled"},
                {GamePing, "gamePing"}};
}

AppsModel::~AppsModel() = default;

// Keys of a matching locale are kept. After a reset the next nameOrder() call builds a new order,
// and references taken from it earlier are no longer valid.
void AppsModel::followDefaultLocale() const {
  if (names_ && !names_->collates_as(QLocale())) names_.reset();
}

int AppsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant AppsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size()) return {};
  const auto name = roleNames_.constFind(role);
  if (name == roleNames_.cend()) {
    if (log_exists()) log_error("AppsModel::data: unknown role " + std::to_string(role));
    return {};
  }
  const Row& row = rows_[index.row()];
  switch (role) {
    case Id:
      return row.id;
    case Name:
      return row.name;
    case Category:
      return row.category;
    case Tags:
      return row.tags;
    case Icon:
      return row.icon;
    case CreatedAt:
      return row.createdAt;
    case Installed:
      return row.installed;
    case Enabled:
      return row.enabled;
    case GamePing:
      return row.gamePing;
    default:
      return {};
  }
}

// The row is not changed here and no dataChanged is emitted: updateAppEnabled does both once the
// app's state has changed. Enabling can fail and passes on the app's answer, while disabling
// reports success.
bool AppsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  AppsRegistry* registry = registry_ ? registry_() : nullptr;
  if (!registry || role != Enabled || !value.canConvert<bool>()) return false;
  if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size()) return false;
  App* app = registry->find_app(libvelquor::AppID(static_cast<int32_t>(rows_[index.row()].id)));
  if (!app) return false;
  if (value.toBool()) return app->enable();
  app->disable();
  return true;
}

void AppsModel::resetApps(const AppsRegistry& registry) {
  beginResetModel();
  rows_.clear();
  rowIndex_.clear();
  enabled_.clear();
  for (const auto& [id, app] : registry.apps()) {
    if (app) appendApp(*app);
  }
  endResetModel();
  settleHasEnabledApps();
}

void AppsModel::appendApp(const App& app) {
  const int32_t id = app.id().value();
  Row row;
  row.id = id;
  row.name = app.name();
  row.category = app.category();
  row.tags = app.tags();
  row.icon = QStringLiteral("image://appicon/%1").arg(id);
  row.createdAt = static_cast<qint64>(app.created_at());
  row.installed = app.is_installed();
  row.enabled = app.is_enabled();
  row.gamePing = app.has_game_ping();
  if (app.is_enabled()) {
    enabled_.insert(id);
    if (!hasEnabledApps_) {
      hasEnabledApps_ = true;
      emit hasEnabledAppsChanged(true);
    }
  }
  // Must come before the push: with three rows present the new one gets index 3, which is the size
  // before it is added.
  rowIndex_.insert(id, static_cast<int>(rows_.size()));
  rows_.push_back(row);
}

void AppsModel::updateAppEnabled(const App& app) {
  const int32_t id = app.id().value();
  const bool enabled = app.is_enabled();
  const auto row = rowIndex_.constFind(id);
  if (row != rowIndex_.cend()) {
    Row& object = rows_[row.value()];
    if (object.enabled != enabled) {
      object.enabled = enabled;
      const QModelIndex changed = index(row.value());
      emit dataChanged(changed, changed, {Enabled});
    }
  }
  // The set follows even when the app has no row, so the flag does not depend on the row being
  // found.
  if (enabled) {
    enabled_.insert(id);
  } else {
    enabled_.remove(id);
  }
  settleHasEnabledApps();
}

void AppsModel::updateInstalled() {
  AppsRegistry* registry = registry_ ? registry_() : nullptr;
  if (!registry) return;
  // One signal covers the span from the first to the last changed row: changes in rows 3 and 7
  // announce 3 to 7, unchanged rows between them included.
  int first = -1;
  int last = -1;
  for (int row = 0; row < rows_.size(); ++row) {
    Row& object = rows_[row];
    const App* app = registry->find_app(libvelquor::AppID(static_cast<int32_t>(object.id)));
    if (!app) continue;
    if (object.installed == app->is_installed()) continue;
    object.installed = app->is_installed();
    if (first < 0) first = row;
    last = row;
  }
  if (first >= 0) emit dataChanged(index(first), index(last), {Installed, Enabled});
}

void AppsModel::settleHasEnabledApps() {
  const bool value = !enabled_.isEmpty();
  // Signals just when the set becomes empty or stops being so: going from two enabled apps to one
  // is silent, from one to none emits false.
  if (value == hasEnabledApps_) return;
  hasEnabledApps_ = value;
  emit hasEnabledAppsChanged(value);
}
