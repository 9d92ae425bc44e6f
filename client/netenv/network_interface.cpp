/*
 * Answers questions about one adapter record by walking its address list, and releases the probes
 * and lookups which that list owns. The online flag of each address is the shared state: the
 * interfaces model sets it, and the methods here derive the bind address, the families and the
 * public info from it. Cancelling or deleting helpers only empties their handles, so the addresses
 * themselves stay listed.
 */
#include "client/netenv/network_interface.h"

#include <QtEndian>

#include <cstring>

#include "client/netenv/connectivity_probe.h"
#include "client/netenv/ip_info.h"
#include "client/netenv/network_environment.h"

// unique_ptr calls this only for a non-null pointer. The object lives on until the event loop
// deletes it, so it is stopped first.
void ProbeRelease::operator()(ConnectivityProbe* probe) const {
  probe->stop();
  probe->deleteLater();
}

// Deferred deletion is needed because the model releases a lookup while handling that lookup's own
// finished signal.
void IpInfoRelease::operator()(IpInfo* lookup) const { lookup->deleteLater(); }

// Two passes, so an online IPv4 address wins even when an online IPv6 address is listed before it.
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

bool NetworkInterface::onlineFamilies(bool& ipv4, bool& ipv6) const {
  ipv4 = false;
  ipv6 = false;
  for (const InterfaceAddress& entry : addresses) {
    if (!entry.online) continue;
    if (entry.address.protocol() == QAbstractSocket::IPv4Protocol) ipv4 = true;
    if (entry.address.protocol() == QAbstractSocket::IPv6Protocol) ipv6 = true;
  }
  return ipv4 || ipv6;
}

OnlineAddresses NetworkInterface::firstOnlineAddresses() const {
  OnlineAddresses result;
  bool haveV4 = false;
  bool haveV6 = false;
  for (const InterfaceAddress& entry : addresses) {
    if (!entry.online) continue;
    if (!haveV4 && entry.address.protocol() == QAbstractSocket::IPv4Protocol) {
      // toIPv4Address() returns host order: the number 0x01020304 has to lie in memory as the
      // bytes 01 02 03 04.
      result.ipv4 = qToBigEndian(entry.address.toIPv4Address());
      haveV4 = true;
    } else if (!haveV6 && entry.address.protocol() == QAbstractSocket::IPv6Protocol) {
      const Q_IPV6ADDR bytes = entry.address.toIPv6Address();
      std::memcpy(result.ipv6.data(), bytes.c, 16);
      // A scope id that is empty or not a decimal number becomes 0.
      result.ipv6ScopeId = entry.address.scopeId().toUInt();
      haveV6 = true;
    }
  }
  return result;
}

namespace {

// Takes the first address of the family whether online or not, unlike the methods above.
QString firstAddressText(const std::vector<InterfaceAddress>& addresses,
                         QAbstractSocket::NetworkLayerProtocol family) {
  for (const InterfaceAddress& entry : addresses) {
    if (entry.address.protocol() == family)
      return QHostAddress(entry.address.toString()).toString();
  }
  return {};
}

}  // namespace

// The model compares these objects to detect changes, so a field added here also decides when
// interfaceChanged is emitted. The metric and both priorities are those of its last list update.
QJsonObject NetworkInterface::toJson(bool forMultiInternet, bool multiInternetOn) const {
  QJsonObject object;
  object.insert(QStringLiteral("index"), index);
  object.insert(QStringLiteral("name"), name);
  object.insert(QStringLiteral("device"), device);
  object.insert(QStringLiteral("macAddress"), macAddress);
  object.insert(QStringLiteral("publicIPv4"), publicIPv4);
  object.insert(QStringLiteral("publicIPv6"), publicIPv6);
  object.insert(QStringLiteral("isp"), isp);
  object.insert(QStringLiteral("metric"), metric);
  object.insert(QStringLiteral("miEnabled"), miEnabledFlag);
  object.insert(QStringLiteral("miActive"), multiInternetOn && isMultiInternetUsable());
  object.insert(QStringLiteral("ipv4"), firstAddressText(addresses, QAbstractSocket::IPv4Protocol));
  object.insert(QStringLiteral("ipv6"), firstAddressText(addresses, QAbstractSocket::IPv6Protocol));
  object.insert(QStringLiteral("priority"), forMultiInternet ? miPriority : priority);
  return object;
}

void NetworkInterface::clearOfflinePublicInfo() {
  bool ipv4 = false;
  bool ipv6 = false;
  onlineFamilies(ipv4, ipv6);
  if (!ipv4) publicIPv4.clear();
  if (!ipv6) publicIPv6.clear();
  // Provider and place are shared by both families, so they stay while either public address
  // remains.
  if (publicIPv4.isEmpty() && publicIPv6.isEmpty()) {
    isp.clear();
    city.clear();
    country.clear();
  }
}

void NetworkInterface::cancelIpInfoLookups() {
  for (InterfaceAddress& entry : addresses) entry.ipInfo.reset();
}

void NetworkInterface::startProbes() {
  for (InterfaceAddress& entry : addresses) {
    if (entry.probe) entry.probe->start();
  }
}

void NetworkInterface::stopProbes() {
  for (InterfaceAddress& entry : addresses) {
    if (entry.probe) entry.probe->stop();
  }
}

void NetworkInterface::deleteProbes() {
  for (InterfaceAddress& entry : addresses) entry.probe.reset();
}
