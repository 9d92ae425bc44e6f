#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scanner_helper {

// One object of a KeyValues text (the format of the Steam client's files): its name, its
// attributes (a later key replaces an earlier one) and its child objects in file order.
struct KeyValuesObject {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<KeyValuesObject> children;

  const std::string* attribute(const std::string& key) const {
    const auto it = attributes.find(key);
    return it == attributes.end() ? nullptr : &it->second;
  }
};

// Reads a KeyValues text: quoted or bare tokens, nested objects in braces, "//" comments and
// bracketed platform conditions ("[$WIN32]", "[!$LINUX]"), judged for this system. Escapes in
// quoted tokens are replaced (\\ \" \n \t). "#include" and "#base" directives are skipped, never
// followed: a file must not make its reader open others. With one top-level object the result
// is that object; otherwise an unnamed object holding everything. Nothing and a message in
// `error` for malformed text (unterminated string or object, stray brace, key without value,
// nesting deeper than 64).
std::optional<KeyValuesObject> parse_key_values(std::string_view text, std::string* error);

}  // namespace scanner_helper
