/*
 * Answers every probe from plain members without a lock, so the test must not change them while a
 * probe runs.
 */
#pragma once

#include <QStringList>

#include "client/platform/driver_inventory.h"

// Services, devices and drivers as the test sets them; counts the probes.
class SimDriverInventory : public DriverInventory {
 public:
  bool is_service_running(const QString& name) override {
    ++probes;
    return running_services.contains(name);
  }
  bool can_open_device(const QString& path) override {
    ++probes;
    return openable_devices.contains(path);
  }
  std::optional<std::vector<QString>> loaded_driver_names() override {
    ++probes;
    // No value means that the list could not be read; an empty list says that no driver is loaded.
    if (!drivers_listable) return std::nullopt;
    return std::vector<QString>(loaded_drivers.begin(), loaded_drivers.end());
  }

  QStringList running_services;
  QStringList openable_devices;
  QStringList loaded_drivers;
  bool drivers_listable = true;
  int probes = 0;
};
