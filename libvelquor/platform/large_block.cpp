#include "libvelquor/platform/large_block.h"

#include <sys/mman.h>

#include <cstdlib>

namespace libvelquor {

void* allocate_large_block(std::size_t bytes) noexcept {
  if (bytes == 0 || bytes > ~std::size_t{0} - kLargeBlockBytes) return nullptr;
  const std::size_t rounded = (bytes + kLargeBlockBytes - 1) & ~(kLargeBlockBytes - 1);
  // From the C library's heap rather than a mapping of its own: a block released and allocated
  // again reuses pages that are already there, where a fresh mapping would be faulted in and
  // zeroed by the kernel each time.
  void* const block = std::aligned_alloc(kLargeBlockBytes, rounded);
  if (block == nullptr) return nullptr;
  // Only advice: refused (no transparent huge pages on this kernel), the memory is just as good.
  ::madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void release_large_block(void* block) noexcept { std::free(block); }

}  // namespace libvelquor
