/*
 * Clears systemd-resolved's cache with one D-Bus call, made only once the service is seen to have
 * an owner on the bus, so that a system without resolved answers not_available instead of an
 * error.
 */
#include "client/platform/linux/resolved_dns_cache.h"

#include <QDBusMessage>

namespace {

const QString kResolveService = QStringLiteral("org.freedesktop.resolve1");

}  // namespace

DnsCache::FlushResult ResolvedDnsCache::flush_now() {
  const QDBusConnection bus = bus_ ? *bus_ : QDBusConnection::systemBus();
  if (!waits_.has_owner(bus, kResolveService, kTimeLimit)) {
    // A false from has_owner does not tell a called-off wait from a missing service.
    if (waits_.called_off()) return {Outcome::failed, 0, "the program ends"};
    return {Outcome::not_available, 0, {}};
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      kResolveService, QStringLiteral("/org/freedesktop/resolve1"),
      QStringLiteral("org.freedesktop.resolve1.Manager"), QStringLiteral("FlushCaches"));
  const QDBusMessage reply = waits_.call(bus, call, kTimeLimit);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    return {Outcome::failed, 0,
            (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString()};
  }
  return {Outcome::cleared, 0, {}};
}
