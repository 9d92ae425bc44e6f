#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

namespace libvelquor {

// The encoded bytes of one outbound packet: a byte vector that can start out over storage its
// owner allocated together with itself (see make_outbound_packet), so that a packet costs one heap
// allocation. Only growth past that storage moves the bytes to memory of their own.
class PacketBytes {
 public:
  using value_type = uint8_t;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = uint8_t&;
  using const_reference = const uint8_t&;
  using pointer = uint8_t*;
  using const_pointer = const uint8_t*;
  using iterator = uint8_t*;
  using const_iterator = const uint8_t*;

  PacketBytes() noexcept = default;
  PacketBytes(const PacketBytes& other) { assign(other.data_, other.size_); }
  PacketBytes& operator=(const PacketBytes& other) {
    if (this != &other) {
      size_ = 0;
      assign(other.data_, other.size_);
    }
    return *this;
  }
  ~PacketBytes() { release(); }

  // Uses `capacity` bytes at `storage`, which outlive this object, while they suffice. Only on an
  // empty object without storage of its own.
  void use_storage(uint8_t* storage, std::size_t capacity) noexcept {
    if (data_ != nullptr) return;
    data_ = storage;
    capacity_ = capacity;
  }

  uint8_t* data() noexcept { return data_; }
  const uint8_t* data() const noexcept { return data_; }
  std::size_t size() const noexcept { return size_; }
  std::size_t capacity() const noexcept { return capacity_; }
  bool empty() const noexcept { return size_ == 0; }
  static constexpr std::size_t max_size() noexcept {
    return std::numeric_limits<std::ptrdiff_t>::max();
  }

  uint8_t& operator[](std::size_t index) noexcept { return data_[index]; }
  const uint8_t& operator[](std::size_t index) const noexcept { return data_[index]; }
  iterator begin() noexcept { return data_; }
  iterator end() noexcept { return data_ + size_; }
  const_iterator begin() const noexcept { return data_; }
  const_iterator end() const noexcept { return data_ + size_; }
  const_iterator cbegin() const noexcept { return data_; }
  const_iterator cend() const noexcept { return data_ + size_; }

  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    if (capacity > max_size()) throw std::length_error("PacketBytes::reserve");
    auto* grown = static_cast<uint8_t*>(::operator new(capacity));
    if (size_ != 0) std::memcpy(grown, data_, size_);
    release();
    data_ = grown;
    capacity_ = capacity;
    owned_ = true;
  }
  // New bytes are zero, as in a vector.
  void resize(std::size_t size) {
    const std::size_t old_size = size_;
    resize_for_overwrite(size);
    if (size > old_size) std::memset(data_ + old_size, 0, size - old_size);
  }
  // New bytes are left as they are: for a caller that writes all of them next.
  void resize_for_overwrite(std::size_t size) {
    if (size > capacity_) grow_to(size);
    size_ = size;
  }
  void clear() noexcept { size_ = 0; }
  void push_back(uint8_t value) {
    if (size_ == capacity_) grow_to(size_ + 1);
    data_[size_++] = value;
  }
  void append(const void* bytes, std::size_t count) {
    if (count == 0) return;
    if (count > max_size() - size_) throw std::length_error("PacketBytes::append");
    if (size_ + count > capacity_) grow_to(size_ + count);
    std::memcpy(data_ + size_, bytes, count);
    size_ += count;
  }

  template <typename InputIterator>
  iterator insert(const_iterator position, InputIterator first, InputIterator last) {
    const std::size_t offset = static_cast<std::size_t>(position - data_);
    const std::size_t count = static_cast<std::size_t>(std::distance(first, last));
    if (count == 0) return data_ + offset;
    if (count > max_size() - size_) throw std::length_error("PacketBytes::insert");
    if (size_ + count > capacity_) grow_to(size_ + count);
    if (offset < size_) std::memmove(data_ + offset + count, data_ + offset, size_ - offset);
    uint8_t* out = data_ + offset;
    for (; first != last; ++first) *out++ = static_cast<uint8_t>(*first);
    size_ += count;
    return data_ + offset;
  }
  iterator insert(const_iterator position, std::initializer_list<uint8_t> values) {
    return insert(position, values.begin(), values.end());
  }

  friend bool operator==(const PacketBytes& a, const PacketBytes& b) noexcept {
    return equal(a.data_, a.size_, b.data_, b.size_);
  }
  friend bool operator==(const PacketBytes& a, const std::vector<uint8_t>& b) noexcept {
    return equal(a.data_, a.size_, b.data(), b.size());
  }

 private:
  static bool equal(const uint8_t* a, std::size_t a_size, const uint8_t* b,
                    std::size_t b_size) noexcept {
    return a_size == b_size && (a_size == 0 || std::memcmp(a, b, a_size) == 0);
  }
  void assign(const uint8_t* bytes, std::size_t count) {
    reserve(count);
    if (count != 0) std::memcpy(data_, bytes, count);
    size_ = count;
  }
  // Grows as a vector does, doubling, so that appending byte by byte stays linear.
  void grow_to(std::size_t needed) {
    const std::size_t doubled = capacity_ > max_size() / 2 ? max_size() : capacity_ * 2;
    reserve(needed > doubled ? needed : doubled);
  }
  void release() noexcept {
    if (owned_) ::operator delete(data_);
    owned_ = false;
  }

  uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool owned_ = false;
};

}  // namespace libvelquor
