#pragma once

#include "client/platform/memory_modules.h"

// The memory modules from udev's record of the DMI device (/sys/devices/virtual/dmi/id), which
// systemd's dmi_memory_id fills with the firmware's memory-device entries (MEMORY_DEVICE_<n>_...)
// and which every user may read: "E:MEMORY_DEVICE_0_MANUFACTURER=...", "..._PART_NUMBER=...",
// "..._PRESENT=0" for an empty slot.
class UdevMemoryModules : public MemoryModules {
 public:
  // udev's database folder (tests give their own).
  explicit UdevMemoryModules(QString udev_data = QStringLiteral("/run/udev/data"))
      : udev_data_(std::move(udev_data)) {}

  std::vector<Module> modules(Absence* absence) override;

  // The modules that a record's text lists, slot by slot.
  static std::vector<Module> parse(const QByteArray& record);

 private:
  QString udev_data_;
};
