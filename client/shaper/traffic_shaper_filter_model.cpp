/*
 * Puts a filtered, sorted face on the source list and keeps a few figures of its own beside it.
 * Source signals drive it: totals are copied and sent on when they differ, while the optimized
 * count and the custom-rule flag are worked out again through queued calls, once the source has
 * finished its change. The optimized count looks at the rows left after filtering, the custom-rule
 * flag at the whole source. Row choice rests on the search text and the view mode, which therefore
 * must be stored before the filter is invalidated. Rule changes pass straight to the source and
 * come back as its data changes.
 */
#include "client/shaper/traffic_shaper_filter_model.h"

#include <QMetaObject>

namespace {

// Sort position of a policy: primary first, then custom limits, then the default, then blocked.
int policy_position(int policy) {
  // A value outside the three cases lands at 0, beside the primary policy. Ascending order thus
  // gives 0, 1, 2, 3 whatever numbers the enum itself uses.
  switch (policy) {
    case TrafficShaperModel::CustomLimit:
      return 1;
    case TrafficShaperModel::SecondaryPrio:
      return 2;
    case TrafficShaperModel::Block:
      return 3;
    default:
      return 0;
  }
}

// Qt sends an empty role list when any role may have changed, so empty has to count as a match;
// otherwise such a change would leave the derived figures stale.
bool has_role(const QList<int>& roles, int role) { return roles.isEmpty() || roles.contains(role); }

}  // namespace

TrafficShaperFilterModel::TrafficShaperFilterModel(TrafficShaperModel* source)
    : QSortFilterProxyModel(source), source_(source) {
  setSourceModel(source_);
  setFilterRole(TrafficShaperModel::Name);
  setFilterCaseSensitivity(Qt::CaseInsensitive);
  setSortRole(TrafficShaperModel::Policy);
  // Sorting by column 0 turns the proxy's sorting on; until then it would keep the source's order.
  sort(0, Qt::AscendingOrder);

  connect(source_, &TrafficShaperModel::totDownloadSpeedChanged, this, [this](qulonglong value) {
    if (value == totDownloadSpeed_) return;
    totDownloadSpeed_ = value;
    emit totDownloadSpeedChanged(value);
  });
  connect(source_, &TrafficShaperModel::totUploadSpeedChanged, this, [this](qulonglong value) {
    if (value == totUploadSpeed_) return;
    totUploadSpeed_ = value;
    emit totUploadSpeedChanged(value);
  });
  connect(source_, &TrafficShaperModel::numBlockedRulesChanged, this, [this](int value) {
    if (value == numBlockedRules_) return;
    numBlockedRules_ = value;
    emit numBlockedRulesChanged(value);
  });
  // The source may have counted stored rules before the connection above existed, and that signal
  // will not come again, so the present count is read once.
  numBlockedRules_ = source_->numBlockedRules();
  if (numBlockedRules_ != 0) emit numBlockedRulesChanged(numBlockedRules_);

  connect(source_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            // Posted rather than called: the source announces a row's Optimized change before it
            // adjusts its own count. A direct recount at the first optimized row would still read
            // a source count of 0 and take the shortcut in updateNumOptimized.
            if (has_role(roles, TrafficShaperModel::Optimized)) postUpdateNumOptimized();
          });
  // Queued for the same reason: when a scan adds rows, the source raises its optimized count only
  // after the insertion has ended.
  connect(source_, &QAbstractItemModel::rowsInserted, this,
          &TrafficShaperFilterModel::updateNumOptimized, Qt::QueuedConnection);
  connect(source_, &QAbstractItemModel::rowsRemoved, this,
          &TrafficShaperFilterModel::updateNumOptimized, Qt::QueuedConnection);
  connect(source_, &QAbstractItemModel::modelReset, this,
          &TrafficShaperFilterModel::updateNumOptimized, Qt::QueuedConnection);
  updateNumOptimized();

  connect(source_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            // Speed and process-count changes arrive far more often than policy changes and end
            // here, without a scan of the list.
            if (!has_role(roles, TrafficShaperModel::Policy)) return;
            // The base moves the changed rows to their places itself when the list is sorted by
            // policy; only the view of own priorities filters by it. Invalidating the whole
            // mapping instead would tell the views that every row changed, and they would make
            // every row again.
            if (viewMode_ == TrafficShaperModel::ModeMyPriorities) invalidateFilter();
            // Needed in each view mode, since the flag depends on the source's rows and not on
            // those shown.
            postUpdateCustomRulesEnabled();
          });
  connect(source_, &QAbstractItemModel::rowsInserted, this,
          &TrafficShaperFilterModel::updateCustomRulesEnabled, Qt::QueuedConnection);
  connect(source_, &QAbstractItemModel::rowsRemoved, this,
          &TrafficShaperFilterModel::updateCustomRulesEnabled, Qt::QueuedConnection);
  // Rules stored before the page opened enable its reset button from the start.
  updateCustomRulesEnabled();
}

void TrafficShaperFilterModel::setViewMode(TrafficShaperModel::ViewMode val) {
  if (val == viewMode_) return;
  viewMode_ = val;
  // filterAcceptsRow reads viewMode_ during this call, so the new mode is already stored; the
  // recount below needs the mapping this call leaves.
  invalidateFilter();
  // The shown rows changed: so may the count of optimized ones among them.
  updateNumOptimized();
  updateCustomRulesEnabled();
  emit viewModeChanged(val);
}

void TrafficShaperFilterModel::resetViewMode() {
  if (viewMode_ != TrafficShaperModel::ModeAll) setViewMode(TrafficShaperModel::ModeAll);
}

// The text is matched by filterAcceptsRow itself, and an empty one matches every name. The
// optimized count follows because it covers shown rows; the custom-rule flag does not depend on
// the search.
void TrafficShaperFilterModel::setSearch(const QString& text) {
  if (text == search_) return;
  search_ = text;
  invalidateFilter();
  updateNumOptimized();
  emit searchChanged(text);
}

void TrafficShaperFilterModel::setSortAscending(bool asc) {
  // The direction is kept by the base alone, and both sortAscending() and lessThan read it back
  // from there.
  sort(0, asc ? Qt::AscendingOrder : Qt::DescendingOrder);
  emit sortAscendingChanged(asc);
}

bool TrafficShaperFilterModel::setRule(QModelIndex index, int policy, uint dl_limit,
                                       uint ul_limit) {
  return source_->setRule(index, policy, dl_limit, ul_limit);
}

bool TrafficShaperFilterModel::resetRules() { return source_->resetRules(); }

QString TrafficShaperFilterModel::ruleRefusal() const { return source_->ruleRefusal(); }

// A row must pass both the name test and the mode test. With the search "edit" in
// ModeRunningProcesses, "Text Editor" is shown while it has at least one process and hidden at
// zero.
bool TrafficShaperFilterModel::filterAcceptsRow(int sourceRow,
                                                const QModelIndex& sourceParent) const {
  if (search_.isEmpty() && viewMode_ == TrafficShaperModel::ModeAll) return true;
  const QModelIndex index = source_->index(sourceRow, 0, sourceParent);
  const QString name = source_->data(index, TrafficShaperModel::Name).toString();
  const int policy = source_->data(index, TrafficShaperModel::Policy).toInt();
  const int processes = source_->data(index, TrafficShaperModel::NumProcesses).toInt();
  const bool nameMatches = search_.isEmpty() || name.contains(search_, Qt::CaseInsensitive);
  bool modeMatches = true;
  if (viewMode_ == TrafficShaperModel::ModeMyPriorities) {
    // Having a process plays no part here, so a stored rule of a program that is not running is
    // still listed.
    modeMatches = policy != TrafficShaperModel::SecondaryPrio;
  } else if (viewMode_ == TrafficShaperModel::ModeRunningProcesses) {
    modeMatches = processes > 0;
  }
  return nameMatches && modeMatches;
}

// Both numbers are source rows, the numbering by which names_ keeps its keys; a proxy row would
// pick another row's key.
bool TrafficShaperFilterModel::nameLessThan(int left, int right) const {
  return names_.less(left, *source_->orderValues(left).name, right,
                     *source_->orderValues(right).name, source_->rowCount());
}

// The base passes source indexes, so their rows can go to orderValues directly.
bool TrafficShaperFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const int role = sortRole();
  const TrafficShaperModel::OrderValues a = source_->orderValues(left.row());
  const TrafficShaperModel::OrderValues b = source_->orderValues(right.row());
  // Optimized rows come first whichever way the list is sorted (the base swaps the arguments
  // for a descending order).
  if (a.optimized != b.optimized) {
    // Descending example: to learn whether optimized L precedes plain R, the base asks lessThan(R,
    // L). Here a is R, not optimized, so the result is true and L still comes first.
    return sortOrder() == Qt::AscendingOrder ? a.optimized : !a.optimized;
  }
  switch (role) {
    case Qt::DisplayRole:
    case TrafficShaperModel::Name:
      if (*a.name == *b.name) return false;
      return nameLessThan(left.row(), right.row());
    case TrafficShaperModel::Policy: {
      const int x = policy_position(a.policy);
      const int y = policy_position(b.policy);
      if (x != y) return x < y;
      // Equal policies fall back to the name, which gives rows of one group a definite order among
      // themselves.
      return nameLessThan(left.row(), right.row());
    }
    case TrafficShaperModel::DownloadSpeed:
    case TrafficShaperModel::UploadSpeed: {
      const bool download = role == TrafficShaperModel::DownloadSpeed;
      const auto x = static_cast<qint32>(download ? a.downloadSpeed : a.uploadSpeed);
      const auto y = static_cast<qint32>(download ? b.downloadSpeed : b.uploadSpeed);
      if (x != y) return x < y;
      return nameLessThan(left.row(), right.row());
    }
    default: {
      const QVariant x = sourceModel()->data(left, role);
      const QVariant y = sourceModel()->data(right, role);
      // Equal values of other roles are settled by name too; differing ones are left to the base's
      // comparison of the sort role.
      if (x == y) return nameLessThan(left.row(), right.row());
      return QSortFilterProxyModel::lessThan(left, right);
    }
  }
}

void TrafficShaperFilterModel::updateNumOptimized() {
  int count = 0;
  // With no optimized row in the source the shown count must be 0, so the walk is skipped.
  // Otherwise the proxy's own rows are counted: three optimized in the source with one passing the
  // search gives 1.
  if (source_->numOptimized() != 0) {
    for (int row = 0; row < rowCount(); ++row) {
      if (data(index(row, 0), TrafficShaperModel::Optimized).toBool()) ++count;
    }
  }
  if (count == numOptimized_) return;
  numOptimized_ = count;
  emit numOptimizedChanged(count);
}

// Walks the source up to the first row whose policy is not SecondaryPrio. Rows hidden by the
// search or the mode count as well, so filtering cannot switch the flag off.
void TrafficShaperFilterModel::updateCustomRulesEnabled() {
  bool found = false;
  if (sourceModel()) {
    for (int row = 0; row < sourceModel()->rowCount() && !found; ++row) {
      found =
          sourceModel()->data(sourceModel()->index(row, 0), TrafficShaperModel::Policy).toInt() !=
          TrafficShaperModel::SecondaryPrio;
    }
  }
  if (found == customRulesEnabled_) return;
  customRulesEnabled_ = found;
  emit customRulesEnabledChanged(found);
}

// Each call posts its own recount; several in a row are harmless, as a recount that finds the same
// number emits nothing.
void TrafficShaperFilterModel::postUpdateNumOptimized() {
  QMetaObject::invokeMethod(this, &TrafficShaperFilterModel::updateNumOptimized,
                            Qt::QueuedConnection);
}

void TrafficShaperFilterModel::postUpdateCustomRulesEnabled() {
  QMetaObject::invokeMethod(this, &TrafficShaperFilterModel::updateCustomRulesEnabled,
                            Qt::QueuedConnection);
}
