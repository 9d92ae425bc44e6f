#pragma once

#include <QHash>
#include <QHostAddress>
#include <QNetworkInterface>

#include "client/netbase/packet_headers.h"

// Every local IP address of the host with the hardware address of the interface that holds it,
// so that an adapter of the packet-filter driver (known by hardware address) can be found for a
// socket (known by IP address).
class HardwareAddressCache {
 public:
  // Rebuilds the map from the host's interfaces; logs each entry when `log`.
  void refresh(bool log);
  // The same from a given interface list.
  void refresh(const QList<QNetworkInterface>& interfaces, bool log);
  // Writes the hardware address of `address` to `mac` when it is a local address.
  bool find(const QHostAddress& address, MacAddress& mac) const;
  qsizetype size() const { return local_addresses_.size(); }

 private:
  QHash<QHostAddress, MacAddress> local_addresses_;
};
