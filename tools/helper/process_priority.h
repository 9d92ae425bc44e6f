#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

class ProcessHandle;

// The scheduling priority (nice value) of a process, for its every thread: a user may lower the
// priority of their own processes, not raise it again, so the helper sets what the program asks
// for the served user's processes within PriorityBody's range.
//
// The nice value of the process's main thread; nothing when it is gone.
std::optional<int> process_nice(const ProcessHandle& process);
// Sets `nice` on every thread of the process. A thread's number is set only while its folder
// shows it as one of the process's, and counts as changed only where it still does afterwards.
Status set_process_nice(const ProcessHandle& process, int nice, int& detail);
// When the process started (the 22nd field of /proc/<pid>/stat, clock ticks since boot), which
// tells it from a later process that got its id; nothing when the text is no stat line.
std::optional<unsigned long long> stat_start_time(std::string_view stat);

}  // namespace velquor_helper
