#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libvelquor/base/buffer.h"

namespace bridge_test {

using Bytes = std::vector<uint8_t>;

// "01 04 00 00" -> bytes.
inline Bytes hex(const std::string& text) {
  Bytes out;
  std::string digits;
  for (char c : text) {
    if (c == ' ') continue;
    digits += c;
    if (digits.size() == 2) {
      out.push_back(static_cast<uint8_t>(std::stoul(digits, nullptr, 16)));
      digits.clear();
    }
  }
  return out;
}

inline std::string to_hex(const uint8_t* data, std::size_t size) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    if (i) out += ' ';
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}
inline std::string to_hex(const Bytes& bytes) { return to_hex(bytes.data(), bytes.size()); }
inline std::string to_hex(libvelquor::BufferView view) { return to_hex(view.data(), view.size()); }

inline libvelquor::BufferView view_of(const Bytes& bytes) {
  return libvelquor::BufferView(bytes.data(), bytes.size());
}

}  // namespace bridge_test
