#pragma once

#include "client/platform/hardware_info.h"

// Reads the machine's adapters, processor and memory from sysfs and /proc.
class LinuxHardwareInfo : public HardwareInfo {
 public:
  std::vector<NetworkAdapter> physical_network_adapters() override;
  QString cpu_name() override;
  std::uint64_t total_memory_bytes() override;
  QByteArray cpuid_signature() override;
  // The first DRM card's driver and PCI ids (the kernel names no model), and its video memory
  // where the driver reports it.
  QString gpu_name() override;
  std::uint64_t gpu_memory_bytes() override;
};
