#include "libvelquor/base/buffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace libvelquor {

namespace {

constexpr const char* kNotOwned = "The buffer does not own data";

}  // namespace

Buffer::Buffer(std::size_t capacity) { reserve(capacity); }

Buffer Buffer::borrow(uint8_t* data, std::size_t size, std::size_t capacity) noexcept {
  Buffer buffer;
  buffer.data_ = data;
  buffer.size_ = size <= capacity ? size : capacity;
  buffer.capacity_ = capacity;
  buffer.memory_ = Memory::borrowed;
  return buffer;
}

Buffer::Buffer(Buffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      memory_(std::exchange(other.memory_, Memory::owned)) {}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    memory_ = std::exchange(other.memory_, Memory::owned);
  }
  return *this;
}

Buffer::~Buffer() { release(); }

void Buffer::release() noexcept {
  if (memory_ == Memory::owned) std::free(data_);
}

Buffer Buffer::clone() const {
  Buffer copy(size_);
  copy.append(data_, size_);
  return copy;
}

void Buffer::use_storage(uint8_t* storage, std::size_t capacity) noexcept {
  if (data_ != nullptr || size_ != 0) return;
  data_ = storage;
  capacity_ = capacity;
  memory_ = Memory::storage;
}

void Buffer::reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  // Grow geometrically so that repeated appends stay linear.
  std::size_t new_capacity = capacity_ > SIZE_MAX / 2 ? SIZE_MAX : capacity_ * 2;
  if (new_capacity < capacity) new_capacity = capacity;
  reserve_exact(new_capacity);
}

void Buffer::reserve_exact(std::size_t capacity) {
  if (const Error error = try_reserve_exact(capacity)) {
    if (error.code() == VELQUOR_E_NO_MEMORY) throw std::bad_alloc();
    throw std::logic_error(error.message());
  }
}

Error Buffer::try_reserve_exact(std::size_t capacity) noexcept {
  if (capacity <= capacity_) return Error::success();
  switch (memory_) {
    case Memory::borrowed:
      return Error::fixed(VELQUOR_E_BUFFER_TOO_SMALL, kNotOwned);
    case Memory::storage: {
      // Leaves the outside storage for memory of its own, bytes and all.
      auto* grown = static_cast<uint8_t*>(std::malloc(capacity));
      if (grown == nullptr) return Error::from_code(VELQUOR_E_NO_MEMORY);
      if (size_ != 0) std::memcpy(grown, data_, size_);
      data_ = grown;
      memory_ = Memory::owned;
      break;
    }
    case Memory::owned: {
      void* grown = std::realloc(data_, capacity);
      if (grown == nullptr) return Error::from_code(VELQUOR_E_NO_MEMORY);
      data_ = static_cast<uint8_t*>(grown);
      break;
    }
  }
  capacity_ = capacity;
  return Error::success();
}

void Buffer::append(const void* bytes, std::size_t count) {
  if (count == 0) return;
  if (count > SIZE_MAX - size_) throw std::bad_alloc();
  reserve(size_ + count);
  std::memcpy(data_ + size_, bytes, count);
  size_ += count;
}

void Buffer::resize(std::size_t size) {
  reserve(size);
  size_ = size;
}

}  // namespace libvelquor
