#pragma once

#include <QHostAddress>
#include <QString>

#include <vector>

// One usable address of an interface and whether its family reaches the internet there.
struct InterfaceAddress {
  QHostAddress address;
  bool online = false;
};

// One network interface of the machine as the interfaces model knows it. Always handled by
// shared pointer.
struct NetworkInterface {
  // The operating system's interface index.
  int index = 0;
  // The name shown to the user.
  QString name;
  // The internet provider behind it, as the public-address lookup reported; empty when unknown.
  QString isp;
  QString macAddress;
  std::vector<InterfaceAddress> addresses;

  // The address probes through this interface bind to: its first online IPv4 address, else its
  // first online IPv6 address, else a null address.
  QHostAddress bindAddress() const;
  bool isOnline() const;
};
