#pragma once

#include <cstdint>
#include <optional>

// The memory counters of the program's own process, in bytes (page faults counted).
struct ProcessMemoryCounters {
  std::uint64_t page_fault_count = 0;
  std::uint64_t peak_working_set = 0;
  std::uint64_t working_set = 0;
  std::uint64_t quota_peak_paged_pool = 0;
  std::uint64_t quota_paged_pool = 0;
  std::uint64_t quota_peak_non_paged_pool = 0;
  std::uint64_t quota_non_paged_pool = 0;
  std::uint64_t pagefile_usage = 0;
  std::uint64_t peak_pagefile_usage = 0;
};

class ProcessMemory {
 public:
  virtual ~ProcessMemory() = default;

  // A reading of the counters now; nothing when the system cannot tell.
  virtual std::optional<ProcessMemoryCounters> read() = 0;

  // Hands the pages of the heap's free blocks back to the system, in every arena of the
  // allocator; what the program holds stays where it is. It touches nothing but the process's
  // own heap, so the simulated layer does it for real too.
  virtual void release_free_heap();
};
