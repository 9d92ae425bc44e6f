#include "client/shell/app_connections_model.h"

#include "client/log/log.h"
#include "client/shell/connections_model.h"

AppConnectionsModel::AppConnectionsModel(QObject* parent) : QAbstractTableModel(parent) {}

AppConnectionsModel::~AppConnectionsModel() = default;

int AppConnectionsModel::rowCount(const QModelIndex&) const { return rows_; }

int AppConnectionsModel::columnCount(const QModelIndex&) const {
  return source_ ? source_->columnCount(QModelIndex()) : 0;
}

QVariant AppConnectionsModel::data(const QModelIndex& index, int role) const {
  if (!source_ || !group_.isValid()) return {};
  return source_->data(source_->index(index.row(), index.column(), group_), role);
}

QObject* AppConnectionsModel::connectionsModel() const { return source_.data(); }

void AppConnectionsModel::setConnectionsModel(QObject* model) {
  if (source_) {
    if (log_exists()) log_error("App connections: changing model not supported");
    return;
  }
  auto* connections = qobject_cast<ConnectionsModel*>(model);
  if (!connections) return;
  source_ = connections;
  emit connectionsModelChanged(model);
  if (appId_ >= 0) rebind();
}

void AppConnectionsModel::setAppId(int id) {
  if (id == appId_) return;
  appId_ = id;
  emit appIdChanged(id);
  if (source_) rebind();
}

void AppConnectionsModel::resetAppId() {
  if (appId_ != -1) setProperty("appId", -1);
}

void AppConnectionsModel::rebind() {
  if (!source_) return;
  if (!connected_) {
    connected_ = true;
    connect(source_, &QAbstractItemModel::modelReset, this, &AppConnectionsModel::rebind);
    connect(source_, &QAbstractItemModel::rowsInserted, this, &AppConnectionsModel::onRowsInserted);
    connect(source_, &QAbstractItemModel::rowsRemoved, this, &AppConnectionsModel::onRowsRemoved);
    connect(source_, &QAbstractItemModel::dataChanged, this, &AppConnectionsModel::onDataChanged);
  }
  const QModelIndex found = findAppGroup(0, source_->rowCount(QModelIndex()) - 1);
  beginResetModel();
  group_ = found;
  rows_ = group_.isValid() ? source_->rowCount(group_) : 0;
  endResetModel();
  if (log_exists()) {
    log_debug_format(make_log_format("[AppConnectionsModel] initial rows is %1%") % rows_);
  }
}

QModelIndex AppConnectionsModel::findAppGroup(int first, int last) const {
  if (!source_ || appId_ < 0) return {};
  for (int row = first; row <= last; ++row) {
    const QVariant id = source_->data(source_->index(row, 0), ConnectionsModel::AppId);
    if (id.isValid() && id.toInt() == appId_) {
      if (log_exists()) {
        log_debug_format(make_log_format("[AppConnectionsModel] app found at index %1%") % row);
      }
      return source_->index(row, 0);
    }
  }
  return {};
}

void AppConnectionsModel::onRowsInserted(const QModelIndex& parent, int first, int last) {
  if (appId_ < 0) return;
  if (log_exists()) {
    log_debug_format(
        make_log_format(
            "[AppConnectionsModel] rows inserted parent_valid=%1%, app_index_valid=%2%") %
        (parent.isValid() ? 1 : 0) % (group_.isValid() ? 1 : 0));
  }
  if (!parent.isValid()) return;
  if (!group_.isValid()) {
    const QModelIndex found = findAppGroup(parent.row(), parent.row());
    if (found.isValid()) group_ = found;
  }
  if (QModelIndex(group_) != parent) return;
  const int n = last - first + 1;
  beginInsertRows(QModelIndex(), first, last);
  rows_ += n;
  endInsertRows();
  if (log_exists()) {
    log_debug_format(make_log_format("[AppConnectionsModel] insert %1% rows: now has %2% rows") %
                     n % rows_);
  }
}

void AppConnectionsModel::onRowsRemoved(const QModelIndex& parent, int first, int last) {
  if (appId_ < 0) return;
  if (!group_.isValid()) {
    // The game's own row went (its last connection closed): nothing of it is left to show.
    if (rows_ > 0 && !parent.isValid()) {
      beginResetModel();
      rows_ = 0;
      endResetModel();
    }
    return;
  }
  if (QModelIndex(group_) != parent) return;
  const int n = last - first + 1;
  beginRemoveRows(QModelIndex(), first, last);
  if (n < rows_) {
    rows_ -= n;
  } else {
    rows_ = 0;
    group_ = QPersistentModelIndex();
  }
  endRemoveRows();
  if (log_exists()) {
    log_debug_format(make_log_format("[AppConnectionsModel] remove %1% rows: now has %2% rows") %
                     n % rows_);
  }
}

void AppConnectionsModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles) {
  if (!topLeft.isValid() || !topLeft.parent().isValid()) return;
  if (topLeft.parent() != QModelIndex(group_) || topLeft.row() >= rows_) return;
  const int last = std::min(bottomRight.row(), rows_ - 1);
  if (last < 0 || last < topLeft.row()) return;
  if (log_exists()) {
    log_debug_format(make_log_format("[AppConnectionsModel] update rows %1% - %2%") %
                     topLeft.row() % last);
  }
  emit dataChanged(index(topLeft.row(), topLeft.column()), index(last, bottomRight.column()),
                   roles);
}
