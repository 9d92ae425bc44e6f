#include "client/common/hidden_literals.h"

std::size_t reveal_hidden_literal(std::uint8_t* bytes, std::size_t length, std::uint64_t key) {
  for (std::size_t i = 0; i < length; ++i) {
    bytes[i] =
        static_cast<std::uint8_t>(bytes[i] ^ static_cast<std::uint8_t>(key >> (8 * (i % 8))));
  }
  return length;
}
