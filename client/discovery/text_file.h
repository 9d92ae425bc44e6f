#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace scanner_helper {

// The whole content of a file of at most `limit` bytes; nothing when it cannot be read or is
// larger.
std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::size_t limit = 16 * 1024 * 1024);

}  // namespace scanner_helper
