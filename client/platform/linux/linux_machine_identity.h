#pragma once

#include "client/platform/machine_identity.h"

// The processor identification from CPUID, the root file system's disk from sysfs; this system
// keeps no registry of antivirus or firewall products, so both names are empty.
class LinuxMachineIdentity : public MachineIdentity {
 public:
  std::string processor_id() override;
  QString antivirus_product_name() override { return {}; }
  QString firewall_product_name() override { return {}; }
  std::string system_volume() override;
  std::string disk_serial(const std::string& volume) override;
  QByteArray cpuid_signature() override;
  uint64_t total_physical_memory() override;
  uint32_t hardware_threads() override;
};

// The serial of the disk behind a block device, looked up below `sys_root` ("/sys") and
// `by_id_root` ("/dev/disk/by-id"): the disk's device/serial, else its device/wwid, else the
// name of its by-id link without the bus prefix and partition suffix. Exposed for tests.
std::string disk_serial_in(const std::string& sys_root, const std::string& by_id_root,
                           const std::string& volume);
