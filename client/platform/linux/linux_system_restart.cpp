#include "client/platform/linux/linux_system_restart.h"

#include <QFileInfo>

bool LinuxSystemRestart::reboot_pending() {
  return QFileInfo::exists(QStringLiteral("/run/reboot-required"));
}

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
