#pragma once

#include <QDBusConnection>
#include <QStringList>

#include <chrono>
#include <mutex>

#include "client/platform/system_restart.h"

// No restart is ever pending for the program: nothing it uses waits for one. The program starts no
// helper with raised rights: that request is only recorded, and reports failure.
//
// The computer is restarted by logind (org.freedesktop.login1.Manager.Reboot) on the system bus,
// with interactive authorisation allowed: where polkit wants an administrator's password (another
// user logged in, say), the desktop's agent asks for it while the request waits, up to its time
// limit. The request does not block its caller.
class LinuxSystemRestart : public SystemRestart {
 public:
  static constexpr std::chrono::milliseconds kRestartTimeLimit{std::chrono::minutes(2)};

  // logind on the system bus, or on the bus at `bus_address` (tests).
  explicit LinuxSystemRestart(const QString& bus_address = QString());
  ~LinuxSystemRestart() override;

  bool reboot_pending() override;
  bool start_reboot_marker(const QString& program) override;
  void restart_computer(QObject* context, RestartDone done) override;

  // "start <program>", in order.
  QStringList recorded() const;

  void set_time_limit(std::chrono::milliseconds limit) { limit_ = limit; }

 private:
  std::chrono::milliseconds limit_ = kRestartTimeLimit;
  QString connection_name_;
  QDBusConnection bus_;
  mutable std::mutex mutex_;
  QStringList recorded_;
};
