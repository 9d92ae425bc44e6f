#include "client/discovery/text_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace scanner_helper {

std::optional<std::string> read_text_file(const std::filesystem::path& path, std::size_t limit) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > limit) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) return std::nullopt;
  return content;
}

}  // namespace scanner_helper
