#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QStringList>

#include <mutex>
#include <optional>

#include "tests/client/platform/stand_in_bus.h"

// The user's service manager (systemd's org.freedesktop.systemd1 on the session bus) as far as
// switching a unit goes: its units' file states and active states, LoadUnit, StartUnit, StopUnit,
// MaskUnitFiles, UnmaskUnitFiles and Reload, each recorded. A mask of the user's is taken back by
// the user's unmask; the administrator's (`admin_masked`) is not. A masked unit does not start.
class UserServicesStandIn : public QDBusVirtualObject {
 public:
  static inline const QString kService = QStringLiteral("org.freedesktop.systemd1");
  static inline const QString kPath = QStringLiteral("/org/freedesktop/systemd1");

  struct Unit {
    // The file state without a mask ("enabled", "static", "disabled").
    QString file_state = QStringLiteral("enabled");
    bool user_masked = false;
    bool admin_masked = false;
    bool active = false;
  };

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    std::lock_guard lock(mutex);
    const QList<QVariant> args = message.arguments();
    const QString member = message.member();
    if (member == QLatin1String("Get")) {
      // A unit object's property.
      const QString name = unit_of_path(message.path());
      if (!units.contains(name)) {
        connection.send(message.createErrorReply(QDBusError::UnknownObject, message.path()));
      } else {
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(
            units[name].active ? QStringLiteral("active") : QStringLiteral("inactive")))));
      }
      return true;
    }
    const QString name = args.value(0).toStringList().value(0, args.value(0).toString());
    calls << member + (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
    // Taken, never answered: a manager that hangs on it.
    if (member == hang) return true;
    if (member == QLatin1String("Reload")) {
      connection.send(message.createReply());
      return true;
    }
    if (!units.contains(name)) {
      connection.send(
          message.createErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"),
                                   QStringLiteral("Unit %1 not found.").arg(name)));
      return true;
    }
    Unit& unit = units[name];
    QDBusMessage reply;
    if (member == QLatin1String("GetUnitFileState")) {
      reply = message.createReply(unit.user_masked || unit.admin_masked ? QStringLiteral("masked")
                                                                        : unit.file_state);
    } else if (member == QLatin1String("LoadUnit")) {
      reply = message.createReply(QVariant::fromValue(QDBusObjectPath(path_of_unit(name))));
    } else if (member == QLatin1String("StopUnit")) {
      unit.active = unit.active && stop_takes_long;
      reply = message.createReply(QVariant::fromValue(QDBusObjectPath(kPath + "/job/1")));
    } else if (member == QLatin1String("StartUnit")) {
      if (unit.user_masked || unit.admin_masked) {
        reply = message.createErrorReply(QStringLiteral("org.freedesktop.systemd1.UnitMasked"),
                                         QStringLiteral("Unit %1 is masked.").arg(name));
      } else {
        unit.active = true;
        reply = message.createReply(QVariant::fromValue(QDBusObjectPath(kPath + "/job/2")));
      }
    } else if (member == QLatin1String("MaskUnitFiles") && refuse_mask) {
      reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                       QStringLiteral("Access denied"));
    } else if (member == QLatin1String("MaskUnitFiles")) {
      unit.user_masked = true;
      reply = message.createReply();
    } else if (member == QLatin1String("UnmaskUnitFiles")) {
      unit.user_masked = false;
      reply = message.createReply();
    } else {
      reply = message.createErrorReply(QDBusError::UnknownMethod, member);
    }
    connection.send(reply);
    return true;
  }

  // The manager's escaping of a unit's name in its object path.
  static QString path_of_unit(const QString& name) {
    QString escaped;
    for (const QChar c : name) {
      if (c.isLetterOrNumber()) {
        escaped += c;
      } else {
        escaped += QStringLiteral("_%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
      }
    }
    return kPath + QStringLiteral("/unit/") + escaped;
  }

  Unit unit(const QString& name) {
    std::lock_guard lock(mutex);
    return units.value(name);
  }

  std::mutex mutex;
  std::optional<QDBusConnection> bus;
  QMap<QString, Unit> units;
  QStringList calls;
  bool refuse_mask = false;
  // The method taken and never answered; none: every one is answered.
  QString hang;
  // StopUnit is answered and the unit stays active (a stop that takes its time).
  bool stop_takes_long = false;

 private:
  QString unit_of_path(const QString& path) const {
    for (auto it = units.begin(); it != units.end(); ++it) {
      if (path_of_unit(it.key()) == path) return it.key();
    }
    return {};
  }
};

using UserServicesOnPrivateBus = StandInOnPrivateBus<UserServicesStandIn>;
