#pragma once

#include <mutex>

#include "client/platform/system_memory.h"

// Memory figures and cleanups in memory, as a test sets them; the cleanups are counted and each
// one gives back the bytes a test says, or fails with its code.
class SimSystemMemory : public SystemMemory {
 public:
  std::optional<Status> status(uint32_t* error) override {
    std::lock_guard lock(mutex);
    if (error) *error = status_error;
    if (status_error != 0) return std::nullopt;
    return Status{total, available};
  }
  uint64_t total_working_set() override {
    std::lock_guard lock(mutex);
    ++scans;
    return working_set;
  }
  uint32_t trim_process_working_sets(const std::unordered_set<std::wstring>& exceptions,
                                     const std::atomic<bool>& abort) override {
    std::lock_guard lock(mutex);
    ++process_trims;
    last_exceptions = exceptions;
    if (abort.load()) return 0;
    if (trim_error == 0) available += freed_by_trim;
    return trim_error;
  }
  uint32_t trim_system_working_set() override { return system_call(); }
  uint32_t flush_modified_page_list() override { return system_call(); }
  uint32_t combine_pages() override { return system_call(); }

  std::mutex mutex;
  uint64_t total = 16ull << 30;
  uint64_t available = 8ull << 30;
  uint32_t status_error = 0;
  uint64_t working_set = 0;
  uint64_t freed_by_trim = 0;
  uint32_t trim_error = 0;
  uint32_t system_error = 0;
  int scans = 0;
  int process_trims = 0;
  int system_calls = 0;
  std::unordered_set<std::wstring> last_exceptions;

 private:
  uint32_t system_call() {
    std::lock_guard lock(mutex);
    ++system_calls;
    return system_error;
  }
};
