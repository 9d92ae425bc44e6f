#pragma once

#include <QString>

#include "client/platform/machine_identity.h"

// The processor identification from CPUID, the root file system's disk from sysfs. This system
// keeps no registry of antivirus products: that name is empty. The firewall is the one that runs
// its rules: firewalld where its daemon runs (its name on the system bus), else ufw where its
// configuration switches it on (ENABLED=yes in /etc/ufw/ufw.conf); none otherwise.
class LinuxMachineIdentity : public MachineIdentity {
 public:
  // How long the bus may take to tell whether firewalld runs.
  static constexpr int kBusQueryLimitMs = 1000;

  // The system bus or the bus at `bus_address`, and the configuration below `etc` (tests give
  // their own).
  explicit LinuxMachineIdentity(QString bus_address = QString(),
                                QString etc = QStringLiteral("/etc"))
      : bus_address_(std::move(bus_address)), etc_(std::move(etc)) {}

  std::string processor_id() override;
  QString antivirus_product_name() override { return {}; }
  QString firewall_product_name() override;
  std::string system_volume() override;
  std::string disk_serial(const std::string& volume) override;
  QByteArray cpuid_signature() override;
  uint64_t total_physical_memory() override;
  uint32_t hardware_threads() override;

 private:
  QString bus_address_;
  QString etc_;
};

// The serial of the disk behind a block device, looked up below `sys_root` ("/sys") and
// `by_id_root` ("/dev/disk/by-id"): the disk's device/serial, else its device/wwid, else the
// name of its by-id link without the bus prefix and partition suffix. Exposed for tests.
std::string disk_serial_in(const std::string& sys_root, const std::string& by_id_root,
                           const std::string& volume);
