#pragma once

#include <QObject>

#include <memory>
#include <vector>

#include "client/netenv/network_interface.h"

// The machine's network interfaces, in the order the system lists them.
class NetworkInterfacesModel : public QObject {
  Q_OBJECT

 public:
  explicit NetworkInterfacesModel(QObject* parent = nullptr);

  const std::vector<std::shared_ptr<NetworkInterface>>& interfaces() const { return interfaces_; }
  // The first interface with an online address; empty when there is none.
  std::shared_ptr<NetworkInterface> firstActiveInterface() const;

  // Reads the interfaces that are up and running, loopback left out; every address of such an
  // interface counts as online.
  void discover();
  void setInterfaces(std::vector<std::shared_ptr<NetworkInterface>> interfaces);

 signals:
  void interfacesChanged();

 private:
  std::vector<std::shared_ptr<NetworkInterface>> interfaces_;
};
