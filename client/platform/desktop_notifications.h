#pragma once

#include <QString>

#include <functional>

// Notifications on the user's desktop.
class DesktopNotifications {
 public:
  virtual ~DesktopNotifications() = default;

  // Shows a notification with the program's name and icon for about `timeout_ms`. Returns at
  // once: it waits neither for the desktop's answer nor for the service that shows it.
  // `not_shown` runs on the calling thread, at once or later from its event loop, when no
  // notification service can be reached.
  virtual void show(const QString& title, const QString& message, int timeout_ms,
                    std::function<void()> not_shown) = 0;
};
