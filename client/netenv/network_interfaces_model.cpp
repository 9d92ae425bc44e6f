#include "client/netenv/network_interfaces_model.h"

#include <QNetworkInterface>

NetworkInterfacesModel::NetworkInterfacesModel(QObject* parent) : QObject(parent) {}

std::shared_ptr<NetworkInterface> NetworkInterfacesModel::firstActiveInterface() const {
  for (const std::shared_ptr<NetworkInterface>& entry : interfaces_) {
    if (entry->isOnline()) return entry;
  }
  return nullptr;
}

void NetworkInterfacesModel::discover() {
  std::vector<std::shared_ptr<NetworkInterface>> found;
  for (const QNetworkInterface& system : QNetworkInterface::allInterfaces()) {
    const QNetworkInterface::InterfaceFlags flags = system.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
        flags.testFlag(QNetworkInterface::IsLoopBack)) {
      continue;
    }
    auto entry = std::make_shared<NetworkInterface>();
    entry->index = system.index();
    entry->name = system.humanReadableName();
    entry->macAddress = system.hardwareAddress();
    for (const QNetworkAddressEntry& address : system.addressEntries()) {
      entry->addresses.push_back({address.ip(), true});
    }
    found.push_back(std::move(entry));
  }
  setInterfaces(std::move(found));
}

void NetworkInterfacesModel::setInterfaces(
    std::vector<std::shared_ptr<NetworkInterface>> interfaces) {
  interfaces_ = std::move(interfaces);
  emit interfacesChanged();
}
