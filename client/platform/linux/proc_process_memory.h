#pragma once

#include "client/platform/process_memory.h"

// The counters from /proc/self/status and /proc/self/stat: the working set is the resident set
// (VmRSS, its peak VmHWM), the page-file usage the private data (VmData, its peak VmPeak), the
// non-paged pool the page tables (VmPTE); this system has no paged-pool quota (0). Page faults
// are the minor and major faults together.
class ProcProcessMemory : public ProcessMemory {
 public:
  std::optional<ProcessMemoryCounters> read() override;
};
