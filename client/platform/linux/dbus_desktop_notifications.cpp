#include "client/platform/linux/dbus_desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

bool DbusDesktopNotifications::show(const QString& title, const QString& message,
                                    int timeout_ms) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return false;
  // Without a notification server (running, or started on demand) nothing would be shown.
  const QString server = QStringLiteral("org.freedesktop.Notifications");
  if (!bus.interface()->isServiceRegistered(server).value() &&
      !bus.interface()->activatableServiceNames().value().contains(server)) {
    return false;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout
  call << QStringLiteral("Velquor") << 0u << QStringLiteral("velquor") << title << message
       << QStringList() << QVariantMap() << timeout_ms;
  return bus.send(call);
}
