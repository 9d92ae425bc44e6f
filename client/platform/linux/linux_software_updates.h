#pragma once

#include <QString>

#include "client/platform/software_updates.h"

// The system from /etc/os-release. Installers of the service are built for another system, so a
// hand-over is recorded in the program log and accepted, without running anything.
class LinuxSoftwareUpdates : public SoftwareUpdates {
 public:
  explicit LinuxSoftwareUpdates(QString os_release_path = QStringLiteral("/etc/os-release"));

  OsDescription os_description() override;
  bool launch_installer(const QString& path, const QStringList& arguments) override;

  // The fields of an os-release text (KEY=value lines, values optionally quoted).
  static OsDescription parse_os_release(const QString& text);

 private:
  QString os_release_path_;
};
