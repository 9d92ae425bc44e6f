#pragma once

#include <cstdint>
#include <string>

namespace libvelquor::testing {

// Pieces of the protobuf wire format for tests that build bytes by hand.
inline std::string varint(uint64_t value) {
  std::string out;
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
  return out;
}

inline std::string tag(uint32_t field, uint32_t wire_type) {
  return varint(static_cast<uint64_t>(field) << 3 | wire_type);
}

}  // namespace libvelquor::testing
