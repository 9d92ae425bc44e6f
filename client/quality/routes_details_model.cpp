#include "client/quality/routes_details_model.h"

#include <chrono>

#include "client/common/elapsed_duration.h"
#include "client/host/socket.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netmap/bridge_server.h"
#include "client/pingers/rtt_samples_aggregator.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/network_map/network_interface.h"

namespace {

constexpr int kSmoothingWindow = 20;

// The index of the library socket's network interface, when the socket lives and has one.
std::optional<int> interface_index_of(const Socket& socket) {
  const std::shared_ptr<libvelquor::BridgePoolSocket> live = socket.socket.lock();
  if (!live) return std::nullopt;
  const auto& iface = live->get_network_interface();
  if (!iface) return std::nullopt;
  return static_cast<int>(iface->id.value());
}

}  // namespace

RoutesDetailsModel::RoutesDetailsModel(NetworkInterfacesModel* interfaces, QObject* parent)
    : QAbstractTableModel(parent), networkInterfaces_(interfaces) {
  roleNames_.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
  roleNames_.insert(Established, QByteArrayLiteral("established"));
  connect(this, &RoutesDetailsModel::networkInterfaceListIndexChanged, this,
          &RoutesDetailsModel::rebuildPingSeries, Qt::DirectConnection);
}

RoutesDetailsModel::~RoutesDetailsModel() = default;

int RoutesDetailsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(routeSockets_.size());
}

int RoutesDetailsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant RoutesDetailsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.column() < 0 ||
      index.row() >= static_cast<int>(routeSockets_.size())) {
    return {};
  }
  const Socket& socket = *routeSockets_[static_cast<std::size_t>(index.row())];
  const RouteRow& row = routeRows_[static_cast<std::size_t>(index.row())];
  if (role == Established) return !socket.closed;
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case 0:
      return row.serverName;
    case 1:
      return socket.closed ? tr("Lost") : tr("Established");
    case 2:
      return row.protocol;
    case 3:
      return row.interfaceName;
    case 4:
      return row.duration;
    case 5:
      return QVariant::fromValue<qulonglong>(row.bytesSent);
    case 6:
      return QVariant::fromValue<qulonglong>(row.bytesReceived);
    case 7:
      return row.jitter;
    case 8:
      return row.averagePing;
    case 9:
      return row.minPing;
    case 10:
      return row.maxPing;
    case 11:
      return row.lastPing;
    case 12:
      return QStringLiteral("0%");
    default:
      return {};
  }
}

QHash<int, QByteArray> RoutesDetailsModel::roleNames() const { return roleNames_; }

QStringList RoutesDetailsModel::networkInterfaces() const {
  QStringList items{tr("All")};
  for (const InterfaceEntry& entry : interfaces_) items.append(entry.name);
  return items;
}

void RoutesDetailsModel::setNetworkInterfaceListIndex(int index) {
  if (networkInterfaceListIndex_ == index) return;
  networkInterfaceListIndex_ = index;
  emit networkInterfaceListIndexChanged(index);
}

RTT_SamplesGenerator* RoutesDetailsModel::pingSeries() const {
  return aggregator_ ? aggregator_->minSeries() : nullptr;
}

RTT_SamplesGenerator* RoutesDetailsModel::smaPingSeries() const {
  return aggregator_ ? aggregator_->averageSeries() : nullptr;
}

QString RoutesDetailsModel::getRouteName(int pos) const {
  return data(index(pos, 0), Qt::DisplayRole).toString();
}

RTT_SamplesGenerator* RoutesDetailsModel::getRouteSeries(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(routeSockets_.size())) return nullptr;
  return routeSockets_[static_cast<std::size_t>(pos)]->rtt_generator;
}

QString RoutesDetailsModel::routeProtocolText(const Socket& socket) {
  QString text;
  switch (socket.protocol) {
    case 1:
      text = QStringLiteral("ICMP");
      break;
    case 2:
      text = QStringLiteral("TCP");
      break;
    case 4:
      text = QStringLiteral("UDP");
      break;
    default:
      break;
  }
  if (socket.ip_version == 6) text += QLatin1Char('6');
  return text;
}

void RoutesDetailsModel::addRoute(const std::shared_ptr<Socket>& socket) {
  if (!socket) return;
  beginInsertRows(QModelIndex(), 0, 0);
  RouteRow row;
  if (socket->bridge_server) row.serverName = socket->bridge_server->name;
  NetworkInterfacesModel* interfaces = networkInterfaces_;
  if (const std::optional<int> index = interface_index_of(*socket); index && interfaces) {
    const std::shared_ptr<NetworkInterface> iface = interfaces->interfaceByIndex(*index);
    if (iface && !iface->name.isEmpty()) {
      row.interfaceName = iface->name;
      bool known = false;
      for (const InterfaceEntry& entry : interfaces_) known |= entry.index == *index;
      if (!known) {
        interfaces_.push_back({*index, iface->name});
        emit networkInterfacesChanged(networkInterfaces());
      }
    }
  }
  row.protocol = routeProtocolText(*socket);
  routeSockets_.insert(routeSockets_.begin(), socket);
  routeRows_.insert(routeRows_.begin(), std::move(row));
  if (aggregator_ && socket->rtt_generator && isRouteOnSelectedInterface(*socket)) {
    aggregator_->addSource(socket->rtt_generator);
  }
  updateChartRoutesIndexes();
  endInsertRows();
}

void RoutesDetailsModel::updateRouteRow(const Socket& socket, RouteRow& row) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - socket.created_at)
                           .count();
  row.duration = format_duration(elapsed / 1000);
  if (const std::shared_ptr<libvelquor::BridgePoolSocket> live = socket.socket.lock()) {
    row.bytesSent = live->get_bytes_sent();
    row.bytesReceived = live->get_bytes_received();
  }
  row.jitter = static_cast<int>(socket.jitter);
  if (socket.rtt_count != 0) {
    row.averagePing = static_cast<int>(static_cast<double>(socket.rtt_sum) /
                                       static_cast<double>(socket.rtt_count));
    row.minPing = socket.min_rtt;
    row.maxPing = socket.max_rtt;
  }
  if (socket.last_rtt) row.lastPing = *socket.last_rtt;
}

void RoutesDetailsModel::updateRoutes() {
  if (routeSockets_.empty()) return;
  for (std::size_t i = 0; i < routeSockets_.size(); ++i) {
    if (!routeSockets_[i]->closed) updateRouteRow(*routeSockets_[i], routeRows_[i]);
  }
  emit dataChanged(index(0, 4), index(static_cast<int>(routeSockets_.size()) - 1, kColumns - 1),
                   {});
}

void RoutesDetailsModel::onRouteClosed(const std::shared_ptr<Socket>& socket) {
  for (std::size_t i = 0; i < routeSockets_.size(); ++i) {
    if (routeSockets_[i] != socket) continue;
    updateRouteRow(*socket, routeRows_[i]);
    updateChartRoutesIndexes();
    const int row = static_cast<int>(i);
    emit dataChanged(index(row, 1), index(row, kColumns - 1), {});
    return;
  }
}

bool RoutesDetailsModel::isRouteOnSelectedInterface(const Socket& socket) const {
  if (selectedInterfaceIndex_ == 0) return true;
  const std::optional<int> index = interface_index_of(socket);
  return index && *index == selectedInterfaceIndex_;
}

void RoutesDetailsModel::updateChartRoutesIndexes() {
  QList<int> rows;
  for (std::size_t i = 0; i < routeSockets_.size(); ++i) {
    const Socket& socket = *routeSockets_[i];
    if (!socket.closed && isRouteOnSelectedInterface(socket)) rows.append(static_cast<int>(i));
  }
  if (rows == chartRoutesIndexes_) return;
  chartRoutesIndexes_ = rows;
  emit chartRoutesIndexesChanged(chartRoutesIndexes_);
}

void RoutesDetailsModel::rebuildPingSeries() {
  chartRoutesIndexes_.clear();
  selectedInterfaceIndex_ = 0;
  if (networkInterfaceListIndex_ > 0 &&
      networkInterfaceListIndex_ <= static_cast<int>(interfaces_.size())) {
    selectedInterfaceIndex_ =
        interfaces_[static_cast<std::size_t>(networkInterfaceListIndex_ - 1)].index;
  }
  if (aggregator_) {
    aggregator_->deleteLater();
    aggregator_ = nullptr;
  }
  std::vector<RTT_SamplesGenerator*> inputs;
  for (std::size_t i = 0; i < routeSockets_.size(); ++i) {
    const Socket& socket = *routeSockets_[i];
    if (socket.closed || !socket.rtt_generator || !isRouteOnSelectedInterface(socket)) continue;
    inputs.push_back(socket.rtt_generator);
    chartRoutesIndexes_.append(static_cast<int>(i));
  }
  aggregator_ = new RTT_SamplesAggregator(inputs, kSmoothingWindow, this);
  emit pingSeriesChanged(aggregator_->minSeries());
  emit smaPingSeriesChanged(aggregator_->averageSeries());
  emit chartRoutesIndexesChanged(chartRoutesIndexes_);
}
