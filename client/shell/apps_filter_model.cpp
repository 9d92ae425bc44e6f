#include "client/shell/apps_filter_model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/log/log.h"
#include "client/shell/app_controller_host.h"
#include "client/shell/apps_model.h"
#include "client/shell/register_qml_types.h"

namespace {

int compareLocaleAware(const QString& left, const QString& right) {
  return QString::localeAwareCompare(left, right);
}

QString roleText(const QModelIndex& index, int role) {
  const QVariant value = index.data(role);
  if (value.typeId() == QMetaType::Bool) {
    return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  }
  return value.toString();
}

}  // namespace

AppsFilterModel::AppsFilterModel(QObject* parent)
    : AppsFilterModel(
          [] {
            AppControllerHost* host = shell_qml_services().host;
            return host ? host->appsModel() : nullptr;
          }(),
          parent, false) {}

AppsFilterModel::AppsFilterModel(AppsModel* source, QObject* parent)
    : AppsFilterModel(source, parent, true) {}

AppsFilterModel::AppsFilterModel(AppsModel* source, QObject* parent, bool sortNow)
    : QSortFilterProxyModel(parent) {
  setSourceModel(source);
  setSortRole(AppsModel::Name);
  if (sortNow) sort(0, Qt::AscendingOrder);
  connect(this, &QSortFilterProxyModel::sortRoleChanged, this, &AppsFilterModel::checkSortRole);
}

// An order QML asked for (sortAscending) has sorted the rows already.
void AppsFilterModel::componentComplete() {
  if (sortColumn() < 0) sort(0, Qt::AscendingOrder);
}

AppsFilterModel::~AppsFilterModel() = default;

void AppsFilterModel::setSourceModel(QAbstractItemModel* model) {
  if (connections_) connections_->deleteLater();
  connections_ = new QObject(this);
  apps_ = qobject_cast<AppsModel*>(model);
  if (apps_) apps_->followDefaultLocale();
  QSortFilterProxyModel::setSourceModel(model);
  if (model) {
    connect(model, &QAbstractItemModel::rowsInserted, connections_, [this] { invalidateFilter(); });
    connect(model, &QAbstractItemModel::rowsRemoved, connections_, [this] { invalidateFilter(); });
    connect(model, &QAbstractItemModel::modelReset, connections_, [this] { invalidateFilter(); });
  }
  invalidateFilter();
}

void AppsFilterModel::checkSortRole() {
  const int role = sortRole();
  if (role >= AppsModel::Id && role <= AppsModel::GamePing) return;
  if (log_exists()) {
    log_error("AppsFilterModel: invalid sort role " + std::to_string(role) + ", resetting to Name");
  }
  setSortRole(AppsModel::Name);
}

void AppsFilterModel::setSortAscending(bool value) {
  sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
  emit sortAscendingChanged(value);
}

// The setters announce every write; the rows are filtered again only when the value changes.
void AppsFilterModel::setFilter(const QString& value) {
  if (value != filter_) {
    const QString before = std::exchange(filter_, value);
    refilter(before, filter_);
  }
  emit filterChanged(value);
}

void AppsFilterModel::setCategory(const QString& value) {
  if (value != category_) {
    const QString before = std::exchange(category_, value);
    refilter(before, category_);
  }
  emit categoryChanged(value);
}

void AppsFilterModel::setGamePingOnly(bool value) {
  gamePingOnly_ = value;
  invalidateFilter();
  emit gamePingOnlyChanged(value);
}

void AppsFilterModel::resetGamePingOnly() {
  if (gamePingOnly_) setProperty("gamePingOnly", false);
}

void AppsFilterModel::setFilterSearchTags(bool value) {
  if (value != filterSearchTags_) {
    filterSearchTags_ = value;
    // Only a search reads the tags.
    if (!filter_.isEmpty()) invalidateFilter();
  }
  emit filterSearchTagsChanged(value);
}

void AppsFilterModel::resetFilterSearchTags() {
  if (!filterSearchTags_) setProperty("filterSearchTags", true);
}

void AppsFilterModel::loadMockedData() {
  if (auto* apps = qobject_cast<AppsModel*>(sourceModel())) apps->loadMockedData();
}

// Filters again after the search text or the category went from `before` to `after`, in two
// steps, the rows that leave before those that come, each told to views as removed or inserted
// rows: told in one go, an item view makes items for the rows that come before it lets go of
// those of the rows that leave, so that a search that replaced the games in view made a grid's
// worth of tiles while as many went unused. A text that holds the one before only hides rows, and
// one that the text before holds only shows rows: those take one step. Each row is judged once.
void AppsFilterModel::refilter(const QString& before, const QString& after) {
  const QAbstractItemModel* source = sourceModel();
  if (!source || after.contains(before, Qt::CaseInsensitive) ||
      before.contains(after, Qt::CaseInsensitive)) {
    invalidateFilter();
    return;
  }
  const int sourceRows = source->rowCount();
  shownBefore_.assign(static_cast<size_t>(sourceRows), 0);
  accepted_.assign(static_cast<size_t>(sourceRows), 0);
  const int shown = rowCount();
  for (int row = 0; row < shown; ++row) {
    const int sourceRow = mapToSource(index(row, 0)).row();
    if (sourceRow >= 0 && sourceRow < sourceRows) shownBefore_[static_cast<size_t>(sourceRow)] = 1;
  }
  step_ = Step::Leaving;
  invalidateFilter();
  bool comes = false;
  for (int row = 0; row < sourceRows && !comes; ++row)
    comes = accepted_[static_cast<size_t>(row)] && !shownBefore_[static_cast<size_t>(row)];
  if (comes) {
    step_ = Step::None;
    if (rowCount() < shown) emit rowsHidden();
    step_ = Step::Coming;
    invalidateFilter();
  }
  step_ = Step::None;
  shownBefore_.clear();
  accepted_.clear();
}

bool AppsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const size_t row = static_cast<size_t>(sourceRow);
  if (step_ != Step::None && !sourceParent.isValid() && row < accepted_.size()) {
    if (step_ == Step::Coming) return accepted_[row];
    const bool accepted = acceptsRow(sourceRow, sourceParent);
    accepted_[row] = accepted;
    return accepted && shownBefore_[row];
  }
  return acceptsRow(sourceRow, sourceParent);
}

bool AppsFilterModel::acceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (filter_.isEmpty() && category_.isEmpty() && !gamePingOnly_) return true;
  const QAbstractItemModel* source = sourceModel();
  if (!source) return false;
  if (apps_) {
    const AppsModel::FilterValues row = apps_->filterValues(sourceRow);
    if (!filter_.isEmpty() && !row.name->contains(filter_, Qt::CaseInsensitive) &&
        !(filterSearchTags_ && row.tags->contains(filter_, Qt::CaseInsensitive))) {
      return false;
    }
    if (!category_.isEmpty() && !row.category->contains(category_, Qt::CaseInsensitive))
      return false;
    return !gamePingOnly_ || row.gamePing;
  }
  const QModelIndex index = source->index(sourceRow, 0, sourceParent);
  if (!filter_.isEmpty()) {
    const bool byName =
        index.data(AppsModel::Name).toString().contains(filter_, Qt::CaseInsensitive);
    const bool byTags =
        filterSearchTags_ &&
        index.data(AppsModel::Tags).toString().contains(filter_, Qt::CaseInsensitive);
    if (!byName && !byTags) return false;
  }
  if (!category_.isEmpty() &&
      !index.data(AppsModel::Category).toString().contains(category_, Qt::CaseInsensitive)) {
    return false;
  }
  return !gamePingOnly_ || index.data(AppsModel::GamePing).toBool();
}

bool AppsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  int role = sortRole();
  if (apps_ && (role == AppsModel::Enabled || role == AppsModel::Name)) {
    const AppsModel::OrderValues a = apps_->orderValues(left.row());
    const AppsModel::OrderValues b = apps_->orderValues(right.row());
    if (role == AppsModel::Enabled) {
      if (a.installed != b.installed) return a.installed;
      if (a.enabled != b.enabled) return a.enabled;
    }
    return apps_->nameOrder().less(left.row(), *a.name, right.row(), *b.name, apps_->rowCount());
  }
  if (role == AppsModel::Enabled) {
    const bool leftInstalled = left.data(AppsModel::Installed).toBool();
    const bool rightInstalled = right.data(AppsModel::Installed).toBool();
    if (leftInstalled != rightInstalled) return leftInstalled;
    const bool leftEnabled = left.data(AppsModel::Enabled).toBool();
    const bool rightEnabled = right.data(AppsModel::Enabled).toBool();
    if (leftEnabled != rightEnabled) return leftEnabled;
    role = AppsModel::Name;
  }
  // Creation times are numbers: their decimal texts would put 9 after 10.
  if (role == AppsModel::CreatedAt) {
    return left.data(role).toLongLong() < right.data(role).toLongLong();
  }
  return compareLocaleAware(roleText(left, role), roleText(right, role)) < 0;
}

void AppsFilterModel::updateAlphabeticalIndexes() {
  alphabeticalIndex_.clear();
  if (!sourceModel()) return;
  // The rows this view holds are the accepted ones: it is filtered again on every change of the
  // filter's inputs and of the source's rows. Read from the apps model's rows where it is the
  // source, without a QVariant for each name.
  const int count = rowCount();
  QStringList copies;
  std::vector<const QString*> names;
  names.reserve(count);
  if (apps_) {
    for (int row = 0; row < count; ++row)
      names.push_back(apps_->orderValues(mapToSource(index(row, 0)).row()).name);
  } else {
    copies.reserve(count);
    for (int row = 0; row < count; ++row)
      copies.append(index(row, 0).data(AppsModel::Name).toString());
    for (const QString& name : copies) names.push_back(&name);
  }
  // An initial's position is that of its least name in the names' code order: the number of
  // names before that one. The least name of each initial first, then each name counted before
  // the least names it precedes, so that the names are never sorted, only the few least ones.
  QHash<QChar, const QString*> least;
  for (const QString* name : names) {
    if (name->isEmpty()) continue;
    const QString*& first = least[name->front().toUpper()];
    if (!first || *name < *first) first = name;
  }
  std::vector<const QString*> bounds;
  bounds.reserve(least.size());
  for (const QString* name : std::as_const(least)) bounds.push_back(name);
  std::sort(bounds.begin(), bounds.end(),
            [](const QString* left, const QString* right) { return *left < *right; });
  // between[i]: the names before the i-th least name and not before the one ahead of it, whose
  // running sum is each least name's position.
  std::vector<int> between(bounds.size() + 1, 0);
  for (const QString* name : names) {
    const auto after = std::upper_bound(
        bounds.begin(), bounds.end(), name,
        [](const QString* value, const QString* bound) { return *value < *bound; });
    ++between[after - bounds.begin()];
  }
  int position = 0;
  for (size_t i = 0; i < bounds.size(); ++i) {
    position += between[i];
    alphabeticalIndex_.insert(bounds[i]->front().toUpper(), position);
  }
}

int AppsFilterModel::getAlphabeticalIndex(QChar letter) const {
  return alphabeticalIndex_.value(letter, 0);
}
