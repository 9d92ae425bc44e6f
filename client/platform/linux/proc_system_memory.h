#pragma once

#include "client/platform/system_memory.h"

// Memory figures from /proc/meminfo (MemTotal, MemAvailable) and the resident sets of
// /proc/<pid>/statm. Working-set trimming, cache flushes and page combining have no counterpart
// a program may use here: they answer kNotSupported.
class ProcSystemMemory : public SystemMemory {
 public:
  std::optional<Status> status(uint32_t* error) override;
  uint64_t total_working_set() override;
  uint32_t trim_process_working_sets(const std::unordered_set<std::wstring>&,
                                     const std::atomic<bool>&) override {
    return kNotSupported;
  }
  uint32_t trim_system_working_set() override { return kNotSupported; }
  uint32_t flush_modified_page_list() override { return kNotSupported; }
  uint32_t combine_pages() override { return kNotSupported; }
};
