#pragma once

#include <QString>

#include <vector>

#include "client/platform/desktop_notifications.h"

// Records the notifications; `available` false: no notification service.
class SimDesktopNotifications : public DesktopNotifications {
 public:
  struct Shown {
    QString title;
    QString message;
    int timeout_ms = 0;
  };

  bool show(const QString& title, const QString& message, int timeout_ms) override {
    if (!available) return false;
    shown.push_back({title, message, timeout_ms});
    return true;
  }

  bool available = true;
  std::vector<Shown> shown;
};
