#include "client/netmap/continent_codes.h"

#include <array>

#include "client/log/log.h"

namespace {

constexpr std::array<const char*, 6> kCodes = {"NA", "SA", "EU", "AS", "AF", "OC"};

}  // namespace

uint8_t continent_flag_from_code(std::string_view code) {
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (code == kCodes[i]) return static_cast<uint8_t>(1u << i);
  }
  return 0;
}

std::string continent_code_from_flag(uint8_t flag) {
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (flag == (1u << i)) return kCodes[i];
  }
  return {};
}

std::size_t continent_index(uint8_t flag) {
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (flag == (1u << i)) return i;
  }
  log_error_format(make_log_format("Invalid continent: %1%") % static_cast<char>(flag));
  return 0;
}

uint8_t continent_flag_from_index(std::size_t index) {
  return index < kCodes.size() ? static_cast<uint8_t>(1u << index) : uint8_t{0};
}
