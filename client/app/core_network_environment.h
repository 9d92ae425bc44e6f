#pragma once

#include <QObject>

#include "client/netenv/network_environment.h"

class ClientCore;
class DiskStorage;

// What the network environment reads of the running core: installed while the core lives.
class CoreNetworkEnvironment : public QObject, public NetworkEnvironment {
 public:
  CoreNetworkEnvironment(ClientCore& core, DiskStorage& storage);
  ~CoreNetworkEnvironment() override;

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
};
