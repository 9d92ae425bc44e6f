#pragma once

#include "client/platform/desktop_notifications.h"

// The session bus's notification service (org.freedesktop.Notifications); the call is sent
// without waiting for its reply. False where no notification server runs or can be started.
class DbusDesktopNotifications : public DesktopNotifications {
 public:
  bool show(const QString& title, const QString& message, int timeout_ms) override;
};
