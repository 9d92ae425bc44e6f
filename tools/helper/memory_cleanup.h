#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// A private mapping of a process (start, length), from /proc/<pid>/maps: what paging out may
// take. Shared mappings and the kernel's own ([vsyscall], [vvar], [vdso]) are left alone.
struct MemoryRegion {
  std::uintptr_t start = 0;
  std::size_t length = 0;
};
std::vector<MemoryRegion> private_regions(std::string_view maps);

// The memory cleanups that need privileges, each answering what the kernel did.
class MemoryCleanup {
 public:
  // `proc_root` is where /proc is (a test gives a folder of its own for the system-wide files).
  explicit MemoryCleanup(std::string proc_root = "/proc") : proc_root_(std::move(proc_root)) {}

  // Asks the kernel to page out the private regions of a process of `owner` (process_madvise
  // with MADV_PAGEOUT through a pidfd); `bytes` is what its resident set shrank by meanwhile.
  // Refused for any other user's process; failed when the kernel took no advice.
  Status page_out(pid_t pid, uid_t owner, std::uint64_t& bytes, int& detail) const;
  // Drops the page cache (vm/drop_caches 1) and compacts memory (vm/compact_memory).
  Status drop_caches(int& detail) const;
  Status compact_memory(int& detail) const;

 private:
  Status write_control(const char* name, int& detail) const;

  std::string proc_root_;
};

}  // namespace velquor_helper
