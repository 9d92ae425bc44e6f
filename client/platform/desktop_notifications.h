#pragma once

#include <QString>

// Notifications on the user's desktop.
class DesktopNotifications {
 public:
  virtual ~DesktopNotifications() = default;

  // Shows a notification with the program's name and icon for about `timeout_ms`; does not wait
  // for the desktop's answer. False when no notification service can be reached.
  virtual bool show(const QString& title, const QString& message, int timeout_ms) = 0;
};
