#pragma once

#include <QString>
#include <QStringList>

#include "client/platform/command_runner.h"

// Installation of the packet-filter driver by its installer program.
class DriverInstaller {
 public:
  virtual ~DriverInstaller() = default;

  // Runs the installer (absolute path) with its arguments and waits for it. `started` false
  // (with the reason in `error`) when it could not run at all.
  virtual CommandResult install_packet_filter_driver(const QString& program,
                                                     const QStringList& arguments) = 0;
};
