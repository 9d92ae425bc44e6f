/*
 * Keeps the requests in call order in `shown`; without a service it records nothing and calls
 * `not_shown`, when one is given, on the caller's thread before show() returns.
 */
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

  void show(const QString& title, const QString& message, int timeout_ms,
            std::function<void()> not_shown) override {
    if (!available) {
      if (not_shown) not_shown();
      return;
    }
    shown.push_back({title, message, timeout_ms});
  }

  bool available = true;
  std::vector<Shown> shown;
};
