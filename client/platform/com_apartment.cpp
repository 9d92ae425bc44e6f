#include "client/platform/com_apartment.h"

namespace {

// One flag per thread: threads never wait for each other.
thread_local bool thread_ready = false;

}  // namespace

void init_com_once_per_thread() {
  if (thread_ready) return;
  thread_ready = true;
}
