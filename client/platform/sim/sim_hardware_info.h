#pragma once

#include "client/platform/hardware_info.h"

// A fixed machine with one wired adapter; tests change the members.
class SimHardwareInfo : public HardwareInfo {
 public:
  std::vector<NetworkAdapter> physical_network_adapters() override { return adapters; }
  QString cpu_name() override { return cpu; }
  std::uint64_t total_memory_bytes() override { return memory_bytes; }
  QByteArray cpuid_signature() override { return signature; }
  QString gpu_name() override { return gpu; }
  std::uint64_t gpu_memory_bytes() override { return gpu_memory; }

  std::vector<NetworkAdapter> adapters{{QStringLiteral("sim0"),
                                        QStringLiteral("Simulated Ethernet Adapter"),
                                        QStringLiteral("02:00:00:00:00:01")}};
  QString cpu = QStringLiteral("Simulated CPU");
  std::uint64_t memory_bytes = 8ULL << 30;
  QByteArray signature = QByteArray(64, '\x5a');
  QString gpu = QStringLiteral("Simulated Display Adapter");
  std::uint64_t gpu_memory = 2ULL << 30;
};
