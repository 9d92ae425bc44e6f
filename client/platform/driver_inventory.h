#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the system tells of its services and kernel drivers, for finding drivers of other
// products that conflict with the program's traffic handling.
class DriverInventory {
 public:
  virtual ~DriverInventory() = default;

  // The service exists and runs; false on any failure.
  virtual bool is_service_running(const QString& name) = 0;
  // The device opens for reading and writing without sharing; false on any failure.
  virtual bool can_open_device(const QString& path) = 0;
  // Base names of the loaded kernel drivers in the system's order; nothing when they cannot be
  // listed.
  virtual std::optional<std::vector<QString>> loaded_driver_names() = 0;
};
