// Any bytes as another process's /proc/<pid>/stat as the program's process table and socket
// tables read it (the parent, the start time and the kernel's name of the process, which the
// process chooses itself: spaces, parentheses and line ends included). Every field after the name
// is one word, a line that ends has no field after its end, and the helper's own reader of the
// same line finds the same flags (field 9): two readers written apart check each other.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/platform/linux/proc_stat_line.h"
#include "tools/helper/proc_stat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const std::optional<ProcStatLine> stat = read_proc_stat(line);
  if (!stat) return 0;
  if (stat->name.data() < line.data() || stat->name.data() + stat->name.size() > line.end()) {
    __builtin_trap();
  }
  bool ended = false;
  for (int number = 3; number <= 60; ++number) {
    const std::string_view field = stat->field(number);
    if (ended && !field.empty()) __builtin_trap();
    ended = field.empty();
    if (field.find_first_of(" \n") != std::string_view::npos) __builtin_trap();
  }
  const std::optional<std::uint64_t> flags = proc_stat_number(stat->field(9));
  const std::optional<unsigned long> helper_flags = velquor_helper::stat_flags(line);
  if (flags.has_value() != helper_flags.has_value() || (flags && *flags != *helper_flags)) {
    __builtin_trap();
  }
  (void)proc_stat_number(stat->field(4));
  (void)proc_stat_number(stat->field(22));
  return 0;
}
