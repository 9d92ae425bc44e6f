#pragma once

#include "client/platform/thread_priority.h"

// The calling thread's nice value (a per-thread value on Linux), as low as the system allows:
// -20 with the right to raise priorities, else the floor that RLIMIT_NICE grants.
class LinuxThreadPriority : public ThreadPriority {
 public:
  bool raise_current_thread(std::string* error) override;
};
