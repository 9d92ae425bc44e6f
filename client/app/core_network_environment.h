#pragma once

#include <QObject>

#include "client/netenv/network_environment.h"

class ClientCore;
class DiskStorage;
class NetworkMapController;

// What the network environment reads of the running core; the core's child, handed to its
// interfaces model and the ping monitor. `network_map` (may be null) must outlive it.
class CoreNetworkEnvironment : public QObject, public NetworkEnvironment {
 public:
  CoreNetworkEnvironment(ClientCore& core, DiskStorage& storage, NetworkMapController* network_map);

  bool webServiceHostPort(QString& host, int& port) const override;
  bool isMultiInternetEnabled() const override;
  QString macAddressSelection() const override;
  void setMacAddressSelection(const QString& text) override;
  NetworkInterfacesModel* interfacesModel() const override;
  std::shared_ptr<ClientBase> clientBase() const override;
  QObject* networkMapController() const override;
  bool scheduleRoutePings() override;

 private:
  ClientCore& core_;
  DiskStorage& storage_;
  NetworkMapController* const network_map_;
};
