/*
 * Answers questions about the processor and the memory, either through a WMI session opened for
 * the call or straight from HardwareInfo. Of the two WMI readers, the core counts let exceptions
 * out, while the identifier turns them into an empty string.
 */
#include "client/system/hardware_facts.h"

#include <exception>

#include "client/platform/hardware_info.h"
#include "client/system/wmi.h"

namespace {

// %1 takes the property to fetch: NumberOfCores gives "SELECT NumberOfCores FROM Win32_Processor".
const QString kProcessorQuery = QStringLiteral("SELECT %1 FROM Win32_Processor");

}  // namespace

CpuCoreCounts get_cpu_core_counts(SystemManagement& management) {
  WmiSession session(management, QStringLiteral("ROOT\\CIMV2"));
  CpuCoreCounts counts;
  counts.cores = static_cast<std::uint32_t>(session.queryFirstInt(
      kProcessorQuery.arg(QStringLiteral("NumberOfCores")), QStringLiteral("NumberOfCores")));
  counts.logicalProcessors = static_cast<std::uint32_t>(
      session.queryFirstInt(kProcessorQuery.arg(QStringLiteral("NumberOfLogicalProcessors")),
                            QStringLiteral("NumberOfLogicalProcessors")));
  return counts;
}

std::string get_processor_id(SystemManagement& management) {
  // The session is opened inside the try, so failing to connect also yields the empty result.
  try {
    WmiSession session(management, QStringLiteral("ROOT\\CIMV2"));
    const QString id = session.queryFirstString(kProcessorQuery.arg(QStringLiteral("ProcessorId")),
                                                QStringLiteral("ProcessorId"));
    std::string narrow;
    for (const QChar c : id) narrow.push_back(static_cast<char>(c.unicode() & 0xFF));
    return narrow;
  } catch (const std::exception&) {
    return {};
  }
}

QByteArray cpuid_signature(HardwareInfo& hardware) { return hardware.cpuid_signature(); }

std::uint64_t get_total_physical_memory(HardwareInfo& hardware) {
  return hardware.total_memory_bytes();
}
