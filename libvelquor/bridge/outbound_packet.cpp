#include "libvelquor/bridge/outbound_packet.h"

#include <array>
#include <bit>
#include <new>
#include <vector>

namespace libvelquor {

namespace {

// Blocks of released packets, kept for the next packets made on the thread that released them: in
// a steady flow each new packet takes the memory of one that has gone (a confirmed data packet, a
// written confirmation), so no packet costs a heap allocation. Blocks come in size classes (a
// block of a class serves every request of up to its size); each class keeps its blocks last in,
// first out, and the cache as a whole holds at most kMaxBytes. Under AddressSanitizer every block
// goes back to the heap at once, so that a use after the packet's release is still caught.
class BlockCache {
 public:
  // Sizes up to kSmallLimit come in steps of kSmallStep, larger ones in four steps per power of
  // two (at most a quarter more than asked), up to kMaxBlock; larger blocks are not kept.
  static constexpr std::size_t kSmallStep = 128;
  static constexpr std::size_t kSmallLimit = 2048;
  static constexpr std::size_t kMaxBlock = 128 * 1024;
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

  // The size a block for `size` bytes is given: the size of its class.
  static std::size_t block_size(std::size_t size) noexcept {
    if (size <= kSmallLimit) return (size + kSmallStep - 1) & ~(kSmallStep - 1);
    if (size > kMaxBlock) return size;
    const std::size_t step = std::size_t{1} << (std::bit_width(size - 1) - 3);
    return (size + step - 1) & ~(step - 1);
  }

  ~BlockCache() {
    for (auto& blocks : classes_) {
      for (void* block : blocks) ::operator delete(block);
    }
    t_gone = true;
  }

  // The cache of this thread; null once the thread is ending and its cache is gone.
  static BlockCache* of_this_thread() noexcept {
#if !VELQUOR_KEEP_PACKET_BLOCKS
    return nullptr;
#else
    if (t_gone) return nullptr;
    thread_local BlockCache cache;
    return &cache;
#endif
  }

  // A block of `size` bytes (a class size from block_size) from the cache, null without one.
  void* take(std::size_t size) noexcept {
    const std::size_t index = class_of(size);
    if (index >= classes_.size() || classes_[index].empty()) return nullptr;
    void* block = classes_[index].back();
    classes_[index].pop_back();
    bytes_ -= size;
    return block;
  }

  // Keeps a released block of `size` bytes; false when the cache is full (the caller frees it).
  bool keep(void* block, std::size_t size) noexcept {
    const std::size_t index = class_of(size);
    if (index >= classes_.size() || bytes_ + size > kMaxBytes) return false;
    std::vector<void*>& blocks = classes_[index];
    if (blocks.size() == blocks.capacity()) {
      // The class's list grows before the block is kept: room made once, kept from then on.
      try {
        blocks.reserve(std::max<std::size_t>(16, blocks.capacity() * 2));
      } catch (const std::bad_alloc&) {
        return false;
      }
    }
    blocks.push_back(block);
    bytes_ += size;
    return true;
  }

 private:
  // 16 small classes, then four a power of two from 4 KiB to kMaxBlock.
  static constexpr std::size_t kSmallClasses = kSmallLimit / kSmallStep;
  static constexpr std::size_t kClasses =
      kSmallClasses + 4 * (std::bit_width(kMaxBlock) - std::bit_width(kSmallLimit));

  static std::size_t class_of(std::size_t size) noexcept {
    if (size <= kSmallLimit) return size / kSmallStep - 1;
    if (size > kMaxBlock) return kClasses;
    // `size` is a class size: (4 + quarter) steps of 2^(k - 2) for a power of two 2^k below it.
    const auto power = static_cast<std::size_t>(std::bit_width(size - 1) - 1);
    const std::size_t quarter = ((size - 1) >> (power - 2)) & 3;
    return kSmallClasses + 4 * (power - std::bit_width(kSmallLimit) + 1) + quarter;
  }

  static thread_local bool t_gone;

  std::array<std::vector<void*>, kClasses> classes_;
  std::size_t bytes_ = 0;
};

thread_local bool BlockCache::t_gone = false;

// Allocates what allocate_shared asks for (its control block with the packet inside) plus
// `extra` bytes behind it, and reports where those bytes start. One allocation holds both, and
// the last owner's release frees both (into the thread's block cache).
template <typename T>
struct TrailingBytesAllocator {
  using value_type = T;

  std::size_t extra = 0;
  // Where allocate() reports the trailing bytes; read by make_outbound_packet right after.
  uint8_t** trailing = nullptr;

  TrailingBytesAllocator(std::size_t extra_bytes, uint8_t** trailing_bytes) noexcept
      : extra(extra_bytes), trailing(trailing_bytes) {}
  template <typename U>
  TrailingBytesAllocator(const TrailingBytesAllocator<U>& other) noexcept
      : extra(other.extra), trailing(other.trailing) {}

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (count > (static_cast<std::size_t>(-1) - extra) / sizeof(T)) throw std::bad_alloc();
    const std::size_t head = count * sizeof(T);
    const std::size_t size = BlockCache::block_size(head + extra);
    void* block = nullptr;
    if (BlockCache* cache = BlockCache::of_this_thread()) block = cache->take(size);
    if (block == nullptr) block = ::operator new(size);
    if (trailing != nullptr) *trailing = static_cast<uint8_t*>(block) + head;
    return static_cast<T*>(block);
  }
  void deallocate(T* pointer, std::size_t count) noexcept {
    const std::size_t size = BlockCache::block_size(count * sizeof(T) + extra);
    BlockCache* cache = BlockCache::of_this_thread();
    if (cache == nullptr || !cache->keep(pointer, size)) ::operator delete(pointer);
  }

  template <typename U>
  bool operator==(const TrailingBytesAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace

std::shared_ptr<OutboundPacket> make_outbound_packet(std::size_t capacity) {
  uint8_t* storage = nullptr;
  auto packet = std::allocate_shared<OutboundPacket>(
      TrailingBytesAllocator<OutboundPacket>(capacity, &storage));
  if (storage != nullptr && capacity != 0) packet->bytes.use_storage(storage, capacity);
  return packet;
}

}  // namespace libvelquor
