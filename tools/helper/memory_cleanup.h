#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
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

// The system's write-back of what was written (sync), on a thread of its own: it may wait on a
// slow or stuck disk for as long as the disk takes, and the helper's one thread serves every
// other command meanwhile. One at a time: a run asked for while one goes on waits for that one.
class WriteBack {
 public:
  explicit WriteBack(std::function<void()> sync);
  // The one the helper's cleanups share.
  static std::shared_ptr<WriteBack> system();

  // Starts a write-back unless one runs, and waits for it at most `wait`: true where none runs
  // any more.
  bool run(std::chrono::milliseconds wait);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// The memory cleanups that need privileges, each answering what the kernel did.
class MemoryCleanup {
 public:
  // How long a cache drop waits for the write-back before it drops what is clean by then.
  static constexpr std::chrono::milliseconds kSyncWait{2000};

  // `proc_root` is where /proc is (a test gives a folder of its own for the system-wide files,
  // and a write-back of its own with its wait).
  explicit MemoryCleanup(std::string proc_root = "/proc",
                         std::shared_ptr<WriteBack> write_back = WriteBack::system(),
                         std::chrono::milliseconds sync_wait = kSyncWait)
      : proc_root_(std::move(proc_root)),
        write_back_(std::move(write_back)),
        sync_wait_(sync_wait) {}

  // Asks the kernel to page out the private regions of a process of `owner` (process_madvise
  // with MADV_PAGEOUT through a pidfd); `bytes` is what its resident set shrank by meanwhile.
  // Refused for any other user's process; failed when the kernel took no advice.
  Status page_out(pid_t pid, uid_t owner, std::uint64_t& bytes, int& detail) const;
  // Drops the page cache (vm/drop_caches 1) and compacts memory (vm/compact_memory). The drop
  // waits for the write-back at most the sync wait: what is still dirty then is not dropped, and
  // `pending` says so.
  Status drop_caches(int& detail, bool& pending) const;
  Status compact_memory(int& detail) const;

 private:
  Status write_control(const char* name, int& detail) const;

  std::string proc_root_;
  std::shared_ptr<WriteBack> write_back_;
  std::chrono::milliseconds sync_wait_;
};

}  // namespace velquor_helper
