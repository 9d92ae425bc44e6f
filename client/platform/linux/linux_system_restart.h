#pragma once

#include <QStringList>

#include <mutex>

#include "client/platform/system_restart.h"

// No restart is ever pending for the program: nothing it uses waits for one. The program never
// restarts this machine and starts no helper with raised rights: both requests are only
// recorded, and both report failure.
class LinuxSystemRestart : public SystemRestart {
 public:
  bool reboot_pending() override;
  bool start_reboot_marker(const QString& program) override;
  bool restart_computer() override;

  // "start <program>" and "restart", in order.
  QStringList recorded() const;

 private:
  mutable std::mutex mutex_;
  QStringList recorded_;
};
