#pragma once

#include <QObject>
#include <QStringList>

#include "client/platform/system_restart.h"

// Records every request; a pending restart, the helper's start and a restart's outcome (answered
// on the caller's next events) are what the test says.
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
  void restart_computer(QObject* context, RestartDone done) override {
    recorded.append(QStringLiteral("restart"));
    const RestartOutcome outcome = restarts ? RestartOutcome::started : refusal;
    QMetaObject::invokeMethod(
        context, [done, outcome] { done(outcome, "simulated"); }, Qt::QueuedConnection);
  }

  bool pending = false;
  bool marker_starts = true;
  bool restarts = true;
  RestartOutcome refusal = RestartOutcome::failed;
  int pending_checks = 0;
  QStringList recorded;
};
