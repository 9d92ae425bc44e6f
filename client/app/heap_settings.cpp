#include "client/app/heap_settings.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Small enough for a decoded picture of 256 x 256 pixels. Not lower: blocks below it are taken
// and freed many times a frame (the software renderer's among them), and each would cost two
// system calls and the page faults of fresh pages (at 64 KiB the idle home page took more CPU
// in the runs measured).
constexpr int kOwnPagesFrom = 256 * 1024;

}  // namespace

void prepare_heap() {
#ifdef __GLIBC__
  if (std::getenv("MALLOC_MMAP_THRESHOLD_")) return;
  // A fixed limit also keeps the allocator from raising the trim threshold with it.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}
