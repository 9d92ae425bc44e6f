#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <functional>
#include <optional>

#include "client/platform/desktop_notifications.h"

// The session bus's notification service (org.freedesktop.Notifications), or the one of `bus`
// (tests). Nothing waits for the bus: whether a notification server runs, or can be started, is
// asked without waiting and answered on the event loop of the thread that made this object (the
// GUI thread), and the notification itself is sent without waiting for its reply. A bus that
// hangs holds nothing; its answer, once it comes, still shows the notification.
class DbusDesktopNotifications : public DesktopNotifications {
 public:
  // How long the bus may take to tell whether a notification server is there.
  static constexpr int kQuestionLimitMs = 5000;

  DbusDesktopNotifications() = default;
  explicit DbusDesktopNotifications(QDBusConnection bus) : bus_(std::move(bus)) {}

  void show(const QString& title, const QString& message, int timeout_ms,
            std::function<void()> not_shown) override;

 private:
  QDBusConnection connection() const;
  // Asks the bus itself; `answered` runs with its answer (an error past the limit) on the event
  // loop of `context_`'s thread, unless this object has gone by then.
  void ask_bus(const QString& question, const QVariantList& arguments,
               std::function<void(const QDBusMessage&)> answered);

  std::optional<QDBusConnection> bus_;
  // The questions under way are its children: they go with this object.
  QObject context_;
};
