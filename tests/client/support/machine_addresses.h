#pragma once

#include <QHostAddress>
#include <QNetworkInterface>

// An IPv4 address of this machine outside loopback (null where it has none): a socket bound to
// it reaches a peer on loopback as one of an outside interface would.
inline QHostAddress ipv4_address_outside_loopback() {
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
      return address;
    }
  }
  return {};
}
