#pragma once

#include <cstdint>
#include <string_view>

// A two-letter country code as two bytes; the first letter is the low byte.
struct VELQUOR_COUNTRY_CODE {
  uint16_t value = 0;

  constexpr char first() const noexcept { return static_cast<char>(value & 0xFF); }
  constexpr char second() const noexcept { return static_cast<char>(value >> 8); }

  // "US" -> {'U', 'S'}; any text that is not two characters long gives two zero bytes.
  static constexpr VELQUOR_COUNTRY_CODE from_text(std::string_view text) noexcept {
    if (text.size() != 2) return VELQUOR_COUNTRY_CODE{};
    return VELQUOR_COUNTRY_CODE{
        static_cast<uint16_t>(static_cast<uint8_t>(text[0]) |
                              (static_cast<uint16_t>(static_cast<uint8_t>(text[1])) << 8))};
  }

  friend constexpr bool operator==(VELQUOR_COUNTRY_CODE, VELQUOR_COUNTRY_CODE) = default;
};
