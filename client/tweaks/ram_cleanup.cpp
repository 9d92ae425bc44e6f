#include "client/tweaks/ram_cleanup.h"

#include "client/log/log.h"
#include "client/platform/system_memory.h"

RamCleanup::RamCleanup(SystemMemory& memory) : memory_(memory) {
  uint32_t error = 0;
  available_ = memory_.status(&error).has_value();
}

uint64_t RamCleanup::totalWorkingSetSize() const { return memory_.total_working_set(); }

bool RamCleanup::report(const char* what, uint32_t error) const {
  if (error == 0) return true;
  if (error == SystemMemory::kNotSupported) {
    log_warning_format(make_log_format("[RamCleanup] %1%: not available on this system") % what);
  } else {
    log_error_format(make_log_format("[RamCleanup] %1% failed: %2%") % what % error);
  }
  return false;
}

bool RamCleanup::optimizeProcessesWorkingSet(const std::unordered_set<std::wstring>& exceptions,
                                             const std::atomic<bool>& abort) {
  return report("Trimming process working sets",
                memory_.trim_process_working_sets(exceptions, abort));
}

bool RamCleanup::optimizeSystemWorkingSet() {
  return report("Trimming the system working set", memory_.trim_system_working_set());
}

bool RamCleanup::flushModifiedPageList() {
  return report("Flushing the modified page list", memory_.flush_modified_page_list());
}

bool RamCleanup::combinePages() { return report("Combining pages", memory_.combine_pages()); }
