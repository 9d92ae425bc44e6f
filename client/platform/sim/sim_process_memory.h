#pragma once

#include <deque>

#include "client/platform/process_memory.h"

// Hands out the readings a test queued, one per call; the last one again when the queue is down
// to it. An empty queue is a failed reading. Releases of the free heap are counted and done.
class SimProcessMemory : public ProcessMemory {
 public:
  std::optional<ProcessMemoryCounters> read() override {
    if (readings.empty()) return std::nullopt;
    std::optional<ProcessMemoryCounters> reading = readings.front();
    if (readings.size() > 1) readings.pop_front();
    return reading;
  }

  void release_free_heap() override {
    ++heap_releases;
    ProcessMemory::release_free_heap();
  }

  std::deque<std::optional<ProcessMemoryCounters>> readings{ProcessMemoryCounters{}};
  int heap_releases = 0;
};
