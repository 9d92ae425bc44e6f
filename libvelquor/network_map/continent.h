#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "libvelquor/export.h"

// One bit per continent, so that a set of continents is the OR of their codes. 0 is no continent.
using VELQUOR_CONTINENT = uint8_t;

inline constexpr VELQUOR_CONTINENT VELQUOR_CONTINENT_NONE = 0;
inline constexpr VELQUOR_CONTINENT VELQUOR_CONTINENT_NORTH_AMERICA = 1;
inline constexpr VELQUOR_CONTINENT VELQUOR_CONTINENT_SOUTH_AMERICA = 2;
inline constexpr VELQUOR_CONTINENT VELQUOR_CONTINENT_EUROPE = 4;
inline constexpr VELQUOR_CONTINENT VELQUOR_CONTINENT_ASIA = 8;
inline constexpr VELQUOR_CONTINENT VELQUOR_CONTINENT_AFRICA = 16;
inline constexpr VELQUOR_CONTINENT VELQUOR_CONTINENT_OCEANIA = 32;

namespace libvelquor {

inline constexpr std::size_t kContinentCount = 6;

// Six per-continent flags in continent index order.
using Continents = std::array<bool, kContinentCount>;

// Index 0 to 5 of one continent code; throws std::logic_error "Unknown continent code." otherwise.
VELQUOR_API std::size_t continent_flag_to_index(VELQUOR_CONTINENT continent);

// Display name; throws std::logic_error "Unknown continent." for anything but one code.
VELQUOR_API const char* continent_name(VELQUOR_CONTINENT continent);

// Two-letter abbreviation, or an empty text for anything but one code.
VELQUOR_API const char* continent_abbreviation(VELQUOR_CONTINENT continent);

// The web API's Continent enumeration (1 to 6) as a code; 0 for any other value.
VELQUOR_API VELQUOR_CONTINENT continent_from_message_value(int value) noexcept;

// Continent of an upper-case two-letter country code; 0 when the code is unknown.
VELQUOR_API VELQUOR_CONTINENT continent_from_country_code(const std::string& country_code);
VELQUOR_API VELQUOR_CONTINENT continent_from_country_code(std::string_view country_code);

// Whether a bridge on `bridge` is worth pinging for a user on `user` who wants to reach the
// continents flagged in `wanted`, directly or as a way through.
VELQUOR_API bool is_bridge_continent_relevant(VELQUOR_CONTINENT user, VELQUOR_CONTINENT bridge,
                                              const Continents& wanted);

}  // namespace libvelquor
