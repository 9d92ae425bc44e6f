#pragma once

namespace libvelquor {

// Lowers the calling thread to the lowest priority of the normal scheduling class (niceness 19),
// for background work such as unpacking downloaded pings. Affects only this thread. Returns 0 or
// the errno of the refused change.
int set_current_thread_lowest_priority();
// Sets the calling thread's niceness (0 normal, 19 lowest) alone. Returns 0 or the errno.
int set_current_thread_niceness(int niceness);

}  // namespace libvelquor
