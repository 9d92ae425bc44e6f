// Any bytes as a Steam library or app manifest file: the KeyValues reader either refuses them
// with a message or gives a tree whose every name and value it read, never deeper than it allows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/discovery/key_values.h"

namespace {

int depth(const scanner_helper::KeyValuesObject& object) {
  int deepest = 0;
  for (const auto& child : object.children) deepest = std::max(deepest, depth(child));
  return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto tree = scanner_helper::parse_key_values(text, &error);
  if (!tree && error.empty()) __builtin_trap();
  if (tree && depth(*tree) > 66) __builtin_trap();
  return 0;
}
