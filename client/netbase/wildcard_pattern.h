#pragma once

#include <string>
#include <string_view>

// A file-name or path pattern with at most one asterisk: a text matches when it begins with the
// part before the asterisk and ends with the part after it (the two may overlap). Without an
// asterisk the pattern is a prefix. Comparison is exact (callers lower-case both sides); texts are
// UTF-8, so a match by bytes is a match by characters.
class WildcardPattern {
 public:
  // Throws std::logic_error "Multiple asterisk (*) is not supported: <text>" for a text with more
  // than one asterisk.
  explicit WildcardPattern(std::string text);

  WildcardPattern(const WildcardPattern& other) = default;
  WildcardPattern(WildcardPattern&& other) noexcept = default;
  WildcardPattern& operator=(const WildcardPattern& other) = default;
  WildcardPattern& operator=(WildcardPattern&& other) noexcept = default;

  bool matches(std::string_view text) const noexcept;

  const std::string& text() const noexcept { return text_; }
  // The parts before and after the asterisk; the suffix is empty without one.
  std::string_view prefix() const noexcept { return {text_.data(), prefix_length_}; }
  std::string_view suffix() const noexcept {
    return {text_.data() + suffix_begin_, suffix_length_};
  }

 private:
  // Offsets, not views, so that copies and moves stay valid whatever the string's storage.
  std::string text_;
  std::size_t prefix_length_ = 0;
  std::size_t suffix_begin_ = 0;
  std::size_t suffix_length_ = 0;
};
