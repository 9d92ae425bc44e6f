#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/platform/network_tables.h"
#include "libvelquor/network_map/ids.h"

class ConnectivityProbe;
class IpInfo;

// Owning handles of the two helper objects an address may hold. Releasing a probe stops it and
// schedules it for deletion; releasing a lookup schedules it for deletion (both are Qt objects
// whose parent is the interfaces model, so they end with it too).
struct ProbeRelease {
  void operator()(ConnectivityProbe* probe) const;
};
struct IpInfoRelease {
  void operator()(IpInfo* lookup) const;
};
using ProbeHandle = std::unique_ptr<ConnectivityProbe, ProbeRelease>;
using IpInfoHandle = std::unique_ptr<IpInfo, IpInfoRelease>;

// One usable address of an interface. Movable, not copyable: it owns its fallback probe and its
// pending public-address lookup.
struct InterfaceAddress {
  // Family, bytes and (IPv6) scope id.
  QHostAddress address;
  // This address's family of the interface currently reaches the internet.
  bool online = false;
  // Present only while the system does not report this family online (or gives no report).
  ProbeHandle probe;
  // Present while the lookup is pending.
  IpInfoHandle ipInfo;
};

// The first online address of each family in the routing library's form; a family without one
// is the unspecified address.
struct OnlineAddresses {
  std::uint32_t ipv4 = 0;  // network byte order
  std::array<std::uint8_t, 16> ipv6 = {};
  std::uint32_t ipv6ScopeId = 0;
};

// One network adapter of the machine as the interfaces model knows it. A plain record, always
// handled by shared pointer; written by the model on the GUI thread only.
struct NetworkInterface {
  // Towards the routing library: the system's interface index.
  libvelquor::NetworkInterfaceID id;
  // The interface was among those handed to a network map that completed, and its public
  // addresses then.
  bool mapApplied = false;
  QString mapPublicIPv4;
  QString mapPublicIPv6;
  int index = 0;
  // 1-based positions among the multi-internet and the online interfaces, by metric.
  int miPriority = 0;
  int priority = 0;
  int metric = 0;
  // The connection name shown to the user.
  QString name;
  // The adapter's device name.
  QString device;
  // What carries its traffic, as the system tells it.
  InterfaceMedium medium = InterfaceMedium::unknown;
  // The key under which the multi-internet choice is stored.
  QString macAddress;
  QString publicIPv4;
  QString publicIPv6;
  QString isp;
  QString city;
  QString country;
  // Usable addresses in the order the system lists them.
  std::vector<InterfaceAddress> addresses;
  bool miEnabledFlag = false;

  // The first online IPv4 address, else the first online IPv6 address, else a null address.
  QHostAddress bindAddress() const;
  QString publicIp() const { return publicIPv4.isEmpty() ? publicIPv6 : publicIPv4; }
  bool isOnline() const;
  // Which families have an online address; true when either has.
  bool onlineFamilies(bool& ipv4, bool& ipv6) const;
  // Takes part in multi-internet routing now.
  bool isMultiInternetUsable() const { return miEnabledFlag && isOnline(); }
  // Offered in the multi-internet list.
  bool isMultiInternetListed() const { return miEnabledFlag || isOnline(); }
  bool miEnabled() const { return miEnabledFlag; }
  void setMiEnabled(bool enabled) { miEnabledFlag = enabled; }
  OnlineAddresses firstOnlineAddresses() const;
  // The object through which the pages see the interface; "priority" is miPriority for the
  // multi-internet list; "miActive" needs the application's multi-internet switch on.
  QJsonObject toJson(bool forMultiInternet, bool multiInternetOn) const;

  // Clears the public address of every family without an online address, and the provider and
  // place once both are gone.
  void clearOfflinePublicInfo();
  void cancelIpInfoLookups();
  void startProbes();
  void stopProbes();
  void deleteProbes();
};
