#pragma once

#include <QString>

#include "client/platform/software_updates.h"

// The system from /etc/os-release. Programs on this system are updated by its package manager:
// the program takes no installers, and a hand-over is refused.
class LinuxSoftwareUpdates : public SoftwareUpdates {
 public:
  explicit LinuxSoftwareUpdates(QString os_release_path = QStringLiteral("/etc/os-release"));

  OsDescription os_description() override;
  bool installs_updates() override { return false; }
  bool launch_installer(const QString& path, const QStringList& arguments) override;

  // The fields of an os-release text (KEY=value lines, values optionally quoted).
  static OsDescription parse_os_release(const QString& text);

 private:
  QString os_release_path_;
};
