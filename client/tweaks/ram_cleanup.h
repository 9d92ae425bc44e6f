#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_set>

class SystemMemory;

// The memory cleanups of the RAM optimizer over the platform's memory layer: the working sets of
// the processes (but the excepted ones), the system's working set, the modified page list and
// page combining. A cleanup the system does not offer fails with a log line saying so.
class RamCleanup {
 public:
  explicit RamCleanup(SystemMemory& memory);

  // Whether the memory figures can be read at all.
  bool isAvailable() const { return available_; }
  // The bytes all processes hold in their working sets.
  uint64_t totalWorkingSetSize() const;
  bool optimizeProcessesWorkingSet(const std::unordered_set<std::wstring>& exceptions,
                                   const std::atomic<bool>& abort);
  bool optimizeSystemWorkingSet();
  bool flushModifiedPageList();
  bool combinePages();

 private:
  bool report(const char* what, uint32_t error) const;

  SystemMemory& memory_;
  bool available_ = false;
};
