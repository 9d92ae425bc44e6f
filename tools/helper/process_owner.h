#pragma once

#include <sys/types.h>

namespace velquor_helper {

// Whether a process is entirely the served user's: its real, effective, saved and file-system
// uids all equal `uid`, and it is no kernel thread. What the helper does to a process it does
// only to one of these: anything else the user could not do to it alone.
bool process_of(pid_t pid, uid_t uid);

}  // namespace velquor_helper
