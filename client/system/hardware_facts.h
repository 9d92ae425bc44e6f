#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

class HardwareInfo;
class SystemManagement;

struct CpuCoreCounts {
  std::uint32_t cores = 0;
  std::uint32_t logicalProcessors = 0;
};

// Cores and logical processors from the management service; throws its errors.
CpuCoreCounts get_cpu_core_counts(SystemManagement& management);
// The processor's identifier from the management service; empty on any failure.
std::string get_processor_id(SystemManagement& management);
// 64 bytes of the processor's identification, the same on every core.
QByteArray cpuid_signature(HardwareInfo& hardware);
std::uint64_t get_total_physical_memory(HardwareInfo& hardware);
