/*
 * Presents an empty list: the row count is zero for every parent, so data returns an invalid
 * QVariant.
 */
#include "client/proxy/connections_model.h"

ConnectionsModel::ConnectionsModel(QObject* parent) : QAbstractListModel(parent) {}

ConnectionsModel::~ConnectionsModel() = default;

int ConnectionsModel::rowCount(const QModelIndex& parent) const {
  Q_UNUSED(parent);
  return 0;
}

QVariant ConnectionsModel::data(const QModelIndex&, int) const { return {}; }
