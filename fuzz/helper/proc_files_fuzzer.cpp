// What velquor-helper reads, as root, from files that a process of the user shapes: the mount
// table (mount points the user made, with escapes), /proc/<pid>/cgroup, /proc/<pid>/stat (a name
// the program chose, parentheses and spaces included) and /proc/<pid>/maps (file names the user
// chose). Every reader takes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/helper/cgroup_tree.h"
#include "tools/helper/memory_cleanup.h"
#include "tools/helper/proc_stat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velquor_helper;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto mount = find_cgroup2_mount(text)) {
    if (mount->mount_point.empty() || mount->mount_point.front() != '/') std::abort();
  }
  if (const auto group = unified_cgroup_of(text)) {
    if (group->empty() || group->front() != '/') std::abort();
  }
  (void)stat_flags(text);
  for (const MemoryRegion& region : private_regions(text)) {
    if (region.length == 0) std::abort();
  }
  return 0;
}
