#include "client/platform/linux/linux_system_restart.h"

// No facility of the program here waits for a restart: the packet-capture path opens its TAP
// devices at once, and the distribution's /run/reboot-required speaks of updated packages, not of
// anything a restart would make available to the program.
bool LinuxSystemRestart::reboot_pending() { return false; }

bool LinuxSystemRestart::start_reboot_marker(const QString& program) {
  std::lock_guard lock(mutex_);
  recorded_.append(QStringLiteral("start ") + program);
  return false;
}

bool LinuxSystemRestart::restart_computer() {
  std::lock_guard lock(mutex_);
  recorded_.append(QStringLiteral("restart"));
  return false;
}

QStringList LinuxSystemRestart::recorded() const {
  std::lock_guard lock(mutex_);
  return recorded_;
}
