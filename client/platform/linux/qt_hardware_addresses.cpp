/*
 * Finds the hardware address of the local interface that holds a given IP address, passing over
 * interfaces without a usable one; `mac` keeps its value when no interface matches.
 */
#include "client/platform/linux/qt_hardware_addresses.h"

#include <QNetworkInterface>

bool QtHardwareAddresses::find(const QHostAddress& address, MacAddress& mac) const {
  bool found = false;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    MacAddress candidate{};
    // This OS gives the loopback an all-zero hardware address, tunnels none.
    if (!parse_mac_address(interface.hardwareAddress().toStdString(), candidate) ||
        !is_mac_address_set(candidate)) {
      continue;
    }
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      if (entry.ip() != address) continue;
      mac = candidate;
      found = true;
    }
  }
  return found;
}
