#pragma once

#include <cstdint>
#include <string>

#include "client/platform/process_memory.h"

// "0.999 KB", "1.00 KB", "1.50 MB", "2.00 GB": a byte count in the unit that suits it.
std::string memory_size_text(uint64_t bytes);
// " (+2.00 KB)", " (-512.000 KB)", or empty when the value did not change.
std::string memory_difference_text(uint64_t previous, uint64_t current);
// " (+N)", " (-N)" or empty: the change of a plain count.
std::string count_difference_text(uint64_t previous, uint64_t current);
// The memory-usage lines of one reading against the previous one.
std::string memory_usage_text(const ProcessMemoryCounters& previous,
                              const ProcessMemoryCounters& current);
