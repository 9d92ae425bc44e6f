#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scanner_helper {

// A path as a matching key: its text with every backslash made a slash and lower-cased, split
// into elements (an optional drive "c:", the root "/" when the text starts with a separator,
// then the names; a trailing separator adds an empty last element; runs of separators count as
// one). It also keeps the real path (backslashes made slashes, case kept): file checks use that
// one, since this system's file names are case-sensitive. Nothing is resolved or made absolute.
class NormalizedPath {
 public:
  NormalizedPath() = default;
  explicit NormalizedPath(const std::filesystem::path& path);
  // From UTF-8 text.
  explicit NormalizedPath(std::string_view utf8);

  // The real path (case kept) and the key's text.
  const std::filesystem::path& path() const { return real_; }
  const std::string& text() const { return text_; }
  const std::vector<std::string>& elements() const { return elements_; }
  bool empty() const { return text_.empty(); }
  // Whether the path, joined to a folder, stays inside it: no root, no drive, no "..".
  bool stays_inside() const;

  // The parent: the path without its last element and the separators before it.
  NormalizedPath parent() const;
  // The text after the last separator (empty when the text ends in one), case kept.
  std::string file_name() const;
  // Joins by the path rule: a right side with a root or a drive replaces the left side.
  NormalizedPath operator/(std::string_view utf8) const;

  bool operator==(const NormalizedPath& other) const { return elements_ == other.elements_; }

 private:
  std::filesystem::path real_;
  std::string text_;
  std::vector<std::string> elements_;
};

struct NormalizedPathHash {
  std::size_t operator()(const NormalizedPath& path) const;
};

// Whether the last elements of `path` match `pattern`, compared from the end; a '*' in a pattern
// element stands for any run of characters within that one element. An empty pattern never
// matches; an element with two or more '*' is logged and never matches.
bool path_matches_suffix(const NormalizedPath& path, const NormalizedPath& pattern);

// Whether the parent of `key` matches the parent of `pattern` and a file named as the pattern's
// file name exists in the key's (real) parent folder. File-system errors count as absent.
bool sibling_file_matches(const NormalizedPath& key, const NormalizedPath& pattern);

// The path's UTF-8 text, unchanged.
std::string path_to_utf8(const std::filesystem::path& path);

// "file://" with the path's absolute UTF-8 text, percent-encoded; empty for a relative path.
std::string to_file_uri(const std::filesystem::path& path);

}  // namespace scanner_helper
