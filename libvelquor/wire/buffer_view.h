#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace libvelquor {

// Non-owning view of received bytes; never kept beyond the call that received them.
// A null `data` means "absent" (e.g. a field that is not in a packet); a present but empty value
// has a non-null `data` and size 0.
struct BufferView {
  const uint8_t* data = nullptr;
  std::size_t size = 0;

  constexpr BufferView() noexcept = default;
  constexpr BufferView(const uint8_t* bytes, std::size_t count) noexcept
      : data(bytes), size(count) {}
  BufferView(const char* bytes, std::size_t count) noexcept
      : data(reinterpret_cast<const uint8_t*>(bytes)), size(count) {}

  constexpr bool present() const noexcept { return data != nullptr; }
  constexpr bool empty() const noexcept { return size == 0; }
  constexpr const uint8_t* begin() const noexcept { return data; }
  constexpr const uint8_t* end() const noexcept { return data + size; }
  constexpr uint8_t operator[](std::size_t index) const noexcept { return data[index]; }

  std::string_view as_string() const noexcept {
    return data ? std::string_view(reinterpret_cast<const char*>(data), size) : std::string_view();
  }
  // The bytes from `offset` on (an empty view when `offset` is past the end).
  constexpr BufferView subview(std::size_t offset) const noexcept {
    return offset <= size ? BufferView(data + offset, size - offset) : BufferView(data + size, 0);
  }
  constexpr BufferView subview(std::size_t offset, std::size_t count) const noexcept {
    const BufferView rest = subview(offset);
    return BufferView(rest.data, count < rest.size ? count : rest.size);
  }
};

}  // namespace libvelquor
