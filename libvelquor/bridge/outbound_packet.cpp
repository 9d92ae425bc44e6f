#include "libvelquor/bridge/outbound_packet.h"

#include <new>

namespace libvelquor {

namespace {

// Allocates what allocate_shared asks for (its control block with the packet inside) plus
// `extra` bytes behind it, and reports where those bytes start. One allocation holds both, and
// the last owner's release frees both.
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
    auto* block = static_cast<uint8_t*>(::operator new(head + extra));
    if (trailing != nullptr) *trailing = block + head;
    return reinterpret_cast<T*>(block);
  }
  void deallocate(T* pointer, std::size_t) noexcept { ::operator delete(pointer); }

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
