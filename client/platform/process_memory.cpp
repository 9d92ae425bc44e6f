#include "client/platform/process_memory.h"

#include <malloc.h>

void ProcessMemory::release_free_heap() {
#ifdef __GLIBC__
  // Every arena, not only the main heap's top: glibc trims the free blocks inside each one.
  malloc_trim(0);
#endif
}
