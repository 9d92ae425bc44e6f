#include "client/netenv/network_interface.h"

QHostAddress NetworkInterface::bindAddress() const {
  for (const InterfaceAddress& entry : addresses) {
    if (entry.online && entry.address.protocol() == QAbstractSocket::IPv4Protocol) {
      return QHostAddress(entry.address.toString());
    }
  }
  for (const InterfaceAddress& entry : addresses) {
    if (entry.online && entry.address.protocol() == QAbstractSocket::IPv6Protocol) {
      return QHostAddress(entry.address.toString());
    }
  }
  return {};
}

bool NetworkInterface::isOnline() const {
  for (const InterfaceAddress& entry : addresses) {
    if (entry.online) return true;
  }
  return false;
}
