#include "client/netenv/connectivity_monitor.h"

#include <QTimer>

#include "client/log/log.h"
#include "client/platform/network_tables.h"

ConnectivityMonitor::ConnectivityMonitor(NetworkTables* tables, QObject* parent, int debounceMs)
    : QObject(parent), tables_(tables), debounce_(new QTimer(this)) {
  debounce_->setSingleShot(true);
  debounce_->setInterval(debounceMs);
  connect(debounce_, &QTimer::timeout, this, &ConnectivityMonitor::connectivityChanged);
}

ConnectivityMonitor::~ConnectivityMonitor() { stop(); }

bool ConnectivityMonitor::start() {
  if (running_) return true;
  if (!tables_ || !tables_->watchChanges()) {
    if (log_exists()) log_error("[NetworkMonitor] Failed to subscribe to network change events");
    return false;
  }
  connect(tables_, &NetworkTables::changed, this, &ConnectivityMonitor::onSystemChange,
          Qt::UniqueConnection);
  running_ = true;
  if (log_exists()) log_info("[NetworkMonitor] Connectivity monitor started");
  return true;
}

void ConnectivityMonitor::stop() {
  if (!running_) return;
  running_ = false;
  if (tables_) {
    disconnect(tables_, &NetworkTables::changed, this, &ConnectivityMonitor::onSystemChange);
    tables_->unwatchChanges();
  }
}

void ConnectivityMonitor::onSystemChange() {
  if (log_exists()) log_debug("[NetworkMonitor] Network tables changed");
  // Restarting the single-shot timer begins its second again: one signal per burst.
  debounce_->start();
}

QHash<int, InterfaceInternetConnectivity> ConnectivityMonitor::interfaceConnectivity() const {
  QHash<int, InterfaceInternetConnectivity> map;
  if (!running_ || !tables_) return map;
  const QHash<int, InterfaceInternet> report = tables_->internetReport();
  for (auto it = report.begin(); it != report.end(); ++it) {
    map.insert(it.key(), {it.value().ipv4, it.value().ipv6});
  }
  return map;
}
