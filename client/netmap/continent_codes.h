#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Two-letter continent codes and indexes of the one-byte continent flags (1 North America,
// 2 South America, 4 Europe, 8 Asia, 16 Africa, 32 Oceania).

// "NA" 1, "SA" 2, "EU" 4, "AS" 8, "AF" 16, "OC" 32 (exactly, case-sensitive); 0 otherwise.
uint8_t continent_flag_from_code(std::string_view code);
// The code of one flag; an empty text for any other value.
std::string continent_code_from_flag(uint8_t flag);
// 0 to 5; logs "Invalid continent: %1%" and gives 0 for any other value.
std::size_t continent_index(uint8_t flag);
// 1, 2, 4, 8, 16, 32 for 0 to 5; 0 otherwise.
uint8_t continent_flag_from_index(std::size_t index);
