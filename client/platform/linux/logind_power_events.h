#pragma once

#include <QObject>

#include "client/platform/power_events.h"

// logind's PrepareForSleep(false) on the system bus: the machine has resumed. Without a system
// bus (containers, tests) nothing is ever announced.
class LogindPowerEvents : public QObject, public PowerEvents {
  Q_OBJECT

 public:
  LogindPowerEvents();
  ~LogindPowerEvents() override;

  void on_resume(std::function<void()> handler) override;

 private:
  Q_SLOT void onPrepareForSleep(bool starting);

  std::function<void()> handler_;
  bool connected_ = false;
};
