#include "client/netenv/game_page_network_interfaces_model.h"

#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"

GamePageNetworkInterfacesModel::GamePageNetworkInterfacesModel(NetworkInterfacesModel* source,
                                                               QObject* parent)
    : QAbstractListModel(parent), source_(source) {
  if (source_) {
    connect(source_, &NetworkInterfacesModel::miInterfacesModelChanged, this,
            &GamePageNetworkInterfacesModel::refresh);
  }
  refresh();
}

int GamePageNetworkInterfacesModel::rowCount(const QModelIndex&) const {
  return static_cast<int>(rows_.size());
}

QVariant GamePageNetworkInterfacesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.column() < 0 ||
      index.row() >= static_cast<int>(rows_.size()) || role != kConnectionNameRole) {
    return {};
  }
  const Entry& entry = rows_[static_cast<std::size_t>(index.row())];
  if (std::holds_alternative<All>(entry)) return tr("All");
  if (const std::shared_ptr<NetworkInterface> iface =
          std::get<std::weak_ptr<NetworkInterface>>(entry).lock()) {
    return iface->name;
  }
  return {};
}

QHash<int, QByteArray> GamePageNetworkInterfacesModel::roleNames() const {
  return {{kConnectionNameRole, QByteArrayLiteral("connectionName")}};
}

const GamePageNetworkInterfacesModel::Entry* GamePageNetworkInterfacesModel::entryAt(
    int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(row)];
}

void GamePageNetworkInterfacesModel::refresh() {
  beginResetModel();
  rows_.clear();
  rows_.emplace_back(All::Interfaces);
  if (source_) {
    for (const std::shared_ptr<NetworkInterface>& iface : source_->miInterfaces()) {
      if (iface && iface->isMultiInternetUsable()) {
        rows_.emplace_back(std::weak_ptr<NetworkInterface>(iface));
      }
    }
  }
  endResetModel();
}
