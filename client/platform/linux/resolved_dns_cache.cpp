#include "client/platform/linux/resolved_dns_cache.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString kResolveService = QStringLiteral("org.freedesktop.resolve1");

}  // namespace

DnsCache::FlushResult ResolvedDnsCache::flush() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected() || !bus.interface()) return {Outcome::not_available, 0, {}};
  if (!bus.interface()->isServiceRegistered(kResolveService).value()) {
    return {Outcome::not_available, 0, {}};
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      kResolveService, QStringLiteral("/org/freedesktop/resolve1"),
      QStringLiteral("org.freedesktop.resolve1.Manager"), QStringLiteral("FlushCaches"));
  const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    return {Outcome::failed, 0,
            (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString()};
  }
  return {Outcome::cleared, 0, {}};
}
