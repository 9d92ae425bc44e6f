#include "client/capture/hardware_address_cache.h"

#include "client/log/log.h"

void HardwareAddressCache::refresh(bool log) { refresh(QNetworkInterface::allInterfaces(), log); }

void HardwareAddressCache::refresh(const QList<QNetworkInterface>& interfaces, bool log) {
  local_addresses_.clear();
  for (const QNetworkInterface& interface : interfaces) {
    MacAddress mac{};
    const QString text = interface.hardwareAddress();
    // Loopback and tunnels have no six-byte hardware address (this OS gives loopback an
    // all-zero one) and contribute nothing.
    if (!parse_mac_address(text.toStdString(), mac) || !is_mac_address_set(mac)) continue;
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      local_addresses_.insert(entry.ip(), mac);
      if (log) {
        log_debug(QStringLiteral("Cached address: %1 -> %2")
                      .arg(text, entry.ip().toString())
                      .toStdString());
      }
    }
  }
}

bool HardwareAddressCache::find(const QHostAddress& address, MacAddress& mac) const {
  const auto found = local_addresses_.constFind(address);
  if (found == local_addresses_.constEnd()) return false;
  mac = *found;
  return true;
}
