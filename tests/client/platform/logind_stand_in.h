#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <mutex>
#include <optional>

#include "tests/client/platform/stand_in_bus.h"

// What polkit answers logind for a restart: allowed, refused, wanted a password with no agent to
// ask for it, or never (the question stays open).
enum class RestartPolkit { allows, denies, no_agent, silent };

// logind's manager as far as a restart goes (org.freedesktop.login1.Manager.Reboot): it records
// each request, whether it let polkit ask the user, and answers as polkit decides. Nothing is
// restarted.
class LogindStandIn : public QDBusVirtualObject {
 public:
  static inline const QString kService = QStringLiteral("org.freedesktop.login1");
  static inline const QString kPath = QStringLiteral("/org/freedesktop/login1");

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    std::lock_guard lock(mutex);
    if (message.interface() != QLatin1String("org.freedesktop.login1.Manager") ||
        message.member() != QLatin1String("Reboot")) {
      connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
      return true;
    }
    ++reboots;
    interactive_argument = message.arguments().value(0).toBool();
    interactive_flag = message.isInteractiveAuthorizationAllowed();
    switch (polkit) {
      case RestartPolkit::allows:
        connection.send(message.createReply());
        break;
      case RestartPolkit::denies:
        connection.send(
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                     QStringLiteral("Access denied")));
        break;
      case RestartPolkit::no_agent:
        connection.send(message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"),
            QStringLiteral("Interactive authentication required.")));
        break;
      case RestartPolkit::silent:
        break;
    }
    return true;
  }

  std::mutex mutex;
  std::optional<QDBusConnection> bus;
  RestartPolkit polkit = RestartPolkit::allows;
  int reboots = 0;
  bool interactive_argument = false;
  bool interactive_flag = false;
};

using LogindOnPrivateBus = StandInOnPrivateBus<LogindStandIn>;
