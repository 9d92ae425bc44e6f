#include "client/app/core_network_environment.h"

#include "client/app/client_core.h"
#include "client/routing/network_map_controller.h"
#include "client/settings/disk_storage.h"

CoreNetworkEnvironment::CoreNetworkEnvironment(ClientCore& core, DiskStorage& storage)
    : QObject(&core), core_(core), storage_(storage) {
  set_network_environment(this);
}

CoreNetworkEnvironment::~CoreNetworkEnvironment() {
  if (network_environment() == this) set_network_environment(nullptr);
}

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

QObject* CoreNetworkEnvironment::networkMapController() const {
  return NetworkMapController::instance();
}

bool CoreNetworkEnvironment::scheduleRoutePings() {
  NetworkMapController* controller = NetworkMapController::instance();
  if (!controller) return false;
  controller->schedule_ping_for_explicit_optimization(
      RoutesOptimizationReason::NetworkInterfacesChanged, libvelquor::Continents{}, 1);
  return true;
}
