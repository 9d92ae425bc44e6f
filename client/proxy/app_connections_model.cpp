/*
 * Presents an empty list: zero rows whatever the parent, and an invalid variant for each data
 * request.
 */
#include "client/proxy/app_connections_model.h"

AppConnectionsModel::AppConnectionsModel(QObject* parent) : QAbstractListModel(parent) {}

AppConnectionsModel::~AppConnectionsModel() = default;

int AppConnectionsModel::rowCount(const QModelIndex& parent) const {
  Q_UNUSED(parent);
  return 0;
}

QVariant AppConnectionsModel::data(const QModelIndex&, int) const { return {}; }
