#include "client/app/core_network_environment.h"

#include "client/app/client_core.h"
#include "client/routing/network_map_controller.h"
#include "client/settings/disk_storage.h"

CoreNetworkEnvironment::CoreNetworkEnvironment(ClientCore& core, DiskStorage& storage,
                                               NetworkMapController* network_map)
    : QObject(&core), core_(core), storage_(storage), network_map_(network_map) {}

bool CoreNetworkEnvironment::webServiceHostPort(QString& host, int& port) const {
  core_.webServiceHostPort(host, port);
  return true;
}

bool CoreNetworkEnvironment::isMultiInternetEnabled() const {
  return core_.isMultiInternetEnabled();
}

QString CoreNetworkEnvironment::macAddressSelection() const {
  return storage_.replication.mac_addrs.value();
}

void CoreNetworkEnvironment::setMacAddressSelection(const QString& text) {
  storage_.replication.mac_addrs.set_value(text);
}

std::shared_ptr<ClientBase> CoreNetworkEnvironment::clientBase() const {
  return core_.clientBase();
}

NetworkInterfacesModel* CoreNetworkEnvironment::interfacesModel() const {
  return core_.networkInterfaces();
}

QObject* CoreNetworkEnvironment::networkMapController() const { return network_map_; }

bool CoreNetworkEnvironment::scheduleRoutePings() {
  if (!network_map_) return false;
  network_map_->schedule_ping_for_explicit_optimization(
      RoutesOptimizationReason::NetworkInterfacesChanged, libvelquor::Continents{}, 1);
  return true;
}
