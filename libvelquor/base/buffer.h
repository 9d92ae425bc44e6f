#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace libvelquor {

// A byte buffer that either owns its storage (grows by reallocation) or views storage owned
// elsewhere (growing past its capacity is a logic error). Move-only.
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

  uint8_t* data() noexcept { return data_; }
  const uint8_t* data() const noexcept { return data_; }
  std::size_t size() const noexcept { return size_; }
  std::size_t capacity() const noexcept { return capacity_; }
  bool owns_data() const noexcept { return owns_; }
  bool empty() const noexcept { return size_ == 0; }

  // Makes room for `capacity` bytes. Raises std::bad_alloc when reallocation fails and
  // std::logic_error "The buffer does not own data" for a borrowed buffer that is too small.
  void reserve(std::size_t capacity);
  // The same, reallocating to exactly `capacity` bytes: for owners that size their memory up front.
  void reserve_exact(std::size_t capacity);
  // Appends bytes, growing as reserve() does.
  void append(const void* bytes, std::size_t count);
  void push_back(uint8_t byte) { append(&byte, 1); }
  // Sets the size within the capacity (growing as reserve() does).
  void resize(std::size_t size);
  void clear() noexcept { size_ = 0; }

 private:
  uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool owns_ = true;
};

}  // namespace libvelquor
