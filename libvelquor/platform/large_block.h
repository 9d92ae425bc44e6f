#pragma once

#include <cstddef>

namespace libvelquor {

// Size and alignment of a large block: the size of a huge page on this system's common
// configurations.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// Memory for large arrays that are filled once and then only read (a catalogue's address
// ranges): `bytes` rounded up to whole large blocks, aligned to kLargeBlockBytes, with the advice
// that the kernel may back it with huge pages, so that filling fresh memory takes one page fault
// per block instead of one per small page. Where huge pages are off, it is ordinary memory. The
// contents are undefined. Null for zero bytes or when memory runs out.
void* allocate_large_block(std::size_t bytes) noexcept;

// Returns a block of allocate_large_block; null is ignored.
void release_large_block(void* block) noexcept;

}  // namespace libvelquor
