#pragma once

#include "client/platform/driver_installer.h"

// This system has no packet-filter driver to install.
class LinuxDriverInstaller : public DriverInstaller {
 public:
  CommandResult install_packet_filter_driver(const QString&, const QStringList&) override {
    CommandResult result;
    result.error =
        QStringLiteral("Installing the packet-filter driver is not available on this system");
    return result;
  }
};
