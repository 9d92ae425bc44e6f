#pragma once

namespace libvelquor {

// Lowers the calling thread to the lowest priority of the normal scheduling class (niceness 19),
// for background work such as unpacking downloaded pings. Affects only this thread. Returns 0 or
// the errno of the refused change.
int set_current_thread_lowest_priority();

}  // namespace libvelquor
