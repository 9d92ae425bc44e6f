#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

// The machine's physical memory and the working sets of its processes: the figures the RAM
// optimizer shows, and the cleanups it asks for. A cleanup the system does not offer answers
// kNotSupported ("not available on this system").
class SystemMemory {
 public:
  struct Status {
    uint64_t total_physical = 0;
    uint64_t available_physical = 0;
  };

  static constexpr uint32_t kNotSupported = 50;

  virtual ~SystemMemory() = default;

  // Nothing, with the system's error code, when the figures cannot be read.
  virtual std::optional<Status> status(uint32_t* error) = 0;
  // The resident memory of every process that can be read, in bytes.
  virtual uint64_t total_working_set() = 0;
  // Trims the working set of every process whose image path is not in `exceptions`, checking
  // `abort` before each; 0 or an error code.
  virtual uint32_t trim_process_working_sets(const std::unordered_set<std::wstring>& exceptions,
                                             const std::atomic<bool>& abort) = 0;
  // The system-wide cleanups: the system working set (file cache), the modified page list, and
  // the combining of identical pages; 0 or an error code.
  virtual uint32_t trim_system_working_set() = 0;
  virtual uint32_t flush_modified_page_list() = 0;
  virtual uint32_t combine_pages() = 0;
};
