#pragma once

#include <QStringList>

#include "client/platform/system_restart.h"

// Records every request; a pending restart and the helper's start are what the test says.
class SimSystemRestart : public SystemRestart {
 public:
  bool reboot_pending() override {
    ++pending_checks;
    return pending;
  }
  bool start_reboot_marker(const QString& program) override {
    recorded.append(QStringLiteral("start ") + program);
    return marker_starts;
  }
  bool restart_computer() override {
    recorded.append(QStringLiteral("restart"));
    return restarts;
  }

  bool pending = false;
  bool marker_starts = true;
  bool restarts = true;
  int pending_checks = 0;
  QStringList recorded;
};
