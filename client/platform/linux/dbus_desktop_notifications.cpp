#include "client/platform/linux/dbus_desktop_notifications.h"

#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kServer = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

QDBusConnection DbusDesktopNotifications::connection() const {
  return bus_ ? *bus_ : QDBusConnection::sessionBus();
}

void DbusDesktopNotifications::ask_bus(const QString& question, const QVariantList& arguments,
                                       std::function<void(const QDBusMessage&)> answered) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), question);
  call.setArguments(arguments);
  auto* watcher =
      new QDBusPendingCallWatcher(connection().asyncCall(call, kQuestionLimitMs), &context_);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_,
                   [watcher, answered = std::move(answered)] {
                     watcher->deleteLater();
                     answered(watcher->reply());
                   });
}

void DbusDesktopNotifications::show(const QString& title, const QString& message, int timeout_ms,
                                    std::function<void()> not_shown) {
  if (!connection().isConnected()) {
    if (not_shown) not_shown();
    return;
  }
  const auto notify = [this, title, message, timeout_ms] {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kServer, QStringLiteral("/org/freedesktop/Notifications"),
                                       kServer, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout
    call << QStringLiteral("Velquor") << 0u << QStringLiteral("velquor") << title << message
         << QStringList() << QVariantMap() << timeout_ms;
    connection().send(call);
  };
  const auto first = [](const QDBusMessage& answer) {
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
               ? answer.arguments().first()
               : QVariant();
  };
  // Without a notification server (running, or started on demand) nothing would be shown.
  ask_bus(QStringLiteral("NameHasOwner"), {kServer},
          [this, notify, first, not_shown](const QDBusMessage& owned) {
            if (first(owned).toBool()) {
              notify();
              return;
            }
            ask_bus(QStringLiteral("ListActivatableNames"), {},
                    [notify, first, not_shown](const QDBusMessage& activatable) {
                      if (first(activatable).toStringList().contains(kServer)) {
                        notify();
                      } else if (not_shown) {
                        not_shown();
                      }
                    });
          });
}
