#pragma once

#include "client/platform/driver_inventory.h"

// Kernel modules from /proc/modules; this system has none of the services or devices that the
// program looks for, so those probes answer false.
class LinuxDriverInventory : public DriverInventory {
 public:
  explicit LinuxDriverInventory(QString modules = QStringLiteral("/proc/modules"))
      : modules_(std::move(modules)) {}

  bool is_service_running(const QString&) override { return false; }
  bool can_open_device(const QString&) override { return false; }
  std::optional<std::vector<QString>> loaded_driver_names() override;

 private:
  QString modules_;
};
