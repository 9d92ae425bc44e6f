// Any bytes as a path and a pattern (the games mapping's and the manifests' texts): the keys and
// the suffix match never read outside what they were given, a key matches itself when it has no
// '*', and equal keys hash alike.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/discovery/normalized_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t split = text.find('\n');
  const std::string_view left = text.substr(0, split);
  const std::string_view right =
      split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
  const scanner_helper::NormalizedPath path(left);
  const scanner_helper::NormalizedPath pattern(right);
  (void)scanner_helper::path_matches_suffix(path, pattern);
  (void)path.parent();
  (void)(path / right);
  if (!path.text().empty() && path.text().find('*') == std::string::npos &&
      !scanner_helper::path_matches_suffix(path, path)) {
    __builtin_trap();
  }
  const scanner_helper::NormalizedPath again(left);
  if (!(again == path) ||
      scanner_helper::NormalizedPathHash()(again) != scanner_helper::NormalizedPathHash()(path)) {
    __builtin_trap();
  }
  return 0;
}
