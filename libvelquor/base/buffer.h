#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "libvelquor/base/error.h"

namespace libvelquor {

// The library's one owning byte buffer. Its memory is one of three kinds:
//   owned     allocated by the buffer, grows by reallocation;
//   borrowed  fixed memory owned elsewhere (`borrow`): growing past it is a logic error;
//   storage   memory owned elsewhere that the buffer starts out in (`use_storage`) and leaves for
//             memory of its own once it must grow (an outbound packet's bytes inside the packet's
//             own allocation).
// Move-only; `clone` makes an owned copy. Views of bytes are std::span (BufferView below).
class Buffer {
 public:
  Buffer() noexcept = default;
  // An owned, empty buffer with room for `capacity` bytes.
  explicit Buffer(std::size_t capacity);
  // A view of `capacity` bytes owned elsewhere, of which `size` are in use.
  static Buffer borrow(uint8_t* data, std::size_t size, std::size_t capacity) noexcept;

  Buffer(Buffer&& other) noexcept;
  Buffer& operator=(Buffer&& other) noexcept;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer();

  // An owned copy of the bytes in use.
  Buffer clone() const;
  // Starts out over `capacity` bytes at `storage`, which outlive the buffer, and moves to memory
  // of its own when it must grow past them. Only on an empty buffer without memory (else ignored).
  void use_storage(uint8_t* storage, std::size_t capacity) noexcept;

  uint8_t* data() noexcept { return data_; }
  const uint8_t* data() const noexcept { return data_; }
  std::size_t size() const noexcept { return size_; }
  std::size_t capacity() const noexcept { return capacity_; }
  // Whether the memory is the buffer's own (not borrowed, not outside storage).
  bool owns_data() const noexcept { return memory_ == Memory::owned; }
  bool empty() const noexcept { return size_ == 0; }
  uint8_t* begin() noexcept { return data_; }
  uint8_t* end() noexcept { return data_ + size_; }
  const uint8_t* begin() const noexcept { return data_; }
  const uint8_t* end() const noexcept { return data_ + size_; }
  uint8_t& operator[](std::size_t index) noexcept { return data_[index]; }
  uint8_t operator[](std::size_t index) const noexcept { return data_[index]; }
  std::span<const uint8_t> view() const noexcept { return {data_, size_}; }
  std::span<uint8_t> span() noexcept { return {data_, size_}; }

  // Makes room for `capacity` bytes, growing geometrically so that repeated appends stay linear.
  // Raises std::bad_alloc when allocation fails and std::logic_error "The buffer does not own
  // data" for a borrowed buffer that is too small.
  void reserve(std::size_t capacity);
  // The same, growing to exactly `capacity` bytes: for owners that size their memory up front.
  void reserve_exact(std::size_t capacity);
  // reserve_exact reporting its failure instead of raising it: VELQUOR_E_BUFFER_TOO_SMALL "The
  // buffer does not own data" or VELQUOR_E_NO_MEMORY; the buffer is unchanged then.
  Error try_reserve_exact(std::size_t capacity) noexcept;
  // Appends bytes, growing as reserve() does.
  void append(const void* bytes, std::size_t count);
  void append(std::span<const uint8_t> bytes) { append(bytes.data(), bytes.size()); }
  void push_back(uint8_t byte) { append(&byte, 1); }
  // Sets the size, growing as reserve() does; new bytes are not initialised.
  void resize(std::size_t size);
  void clear() noexcept { size_ = 0; }

 private:
  enum class Memory : uint8_t { owned, borrowed, storage };

  void release() noexcept;

  uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  Memory memory_ = Memory::owned;
};

// A read-only view of bytes, never kept beyond the call that received them. A null data pointer
// means "absent" (a field that is not in a packet); a present but empty value has a non-null
// pointer and size 0.
using BufferView = std::span<const uint8_t>;

inline BufferView byte_view(const void* data, std::size_t size) noexcept {
  return {static_cast<const uint8_t*>(data), size};
}
inline bool is_present(BufferView view) noexcept { return view.data() != nullptr; }
inline std::string_view as_string(BufferView view) noexcept {
  return view.data() ? std::string_view(reinterpret_cast<const char*>(view.data()), view.size())
                     : std::string_view();
}
// The bytes from `offset` on, at most `count` of them; empty (not absent) past the end.
inline BufferView subview(BufferView view, std::size_t offset,
                          std::size_t count = static_cast<std::size_t>(-1)) noexcept {
  if (offset > view.size()) offset = view.size();
  const std::size_t rest = view.size() - offset;
  return {view.data() + offset, count < rest ? count : rest};
}

}  // namespace libvelquor
