#include "client/platform/socket_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

QString device_of_address(const QHostAddress& address) {
  if (address.isNull()) return {};
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  QString found;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || !entry->ifa_name) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family == AF_INET && address.protocol() == QAbstractSocket::IPv4Protocol) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      if (QHostAddress(reinterpret_cast<const sockaddr*>(in)).isEqual(address)) {
        found = QString::fromLocal8Bit(entry->ifa_name);
        break;
      }
    } else if (family == AF_INET6 && address.protocol() == QAbstractSocket::IPv6Protocol) {
      QHostAddress candidate(entry->ifa_addr);
      candidate.setScopeId(QString());
      QHostAddress wanted(address);
      wanted.setScopeId(QString());
      if (candidate == wanted) {
        found = QString::fromLocal8Bit(entry->ifa_name);
        break;
      }
    }
  }
  freeifaddrs(list);
  return found;
}

bool bind_socket_to_address_device(qintptr descriptor, const QHostAddress& address,
                                   QString* error) {
  const QString device = device_of_address(address);
  if (device.isEmpty()) return true;
  const QByteArray name = device.toLocal8Bit();
  if (setsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_BINDTODEVICE, name.constData(),
                 static_cast<socklen_t>(name.size())) != 0) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
}

bool is_loopback_host(const QString& host) {
  if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress literal(host);
  return !literal.isNull() && literal.isLoopback();
}
