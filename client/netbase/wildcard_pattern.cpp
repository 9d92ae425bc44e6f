#include "client/netbase/wildcard_pattern.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

WildcardPattern::WildcardPattern(std::string text) : text_(std::move(text)) {
  const auto count = std::count(text_.begin(), text_.end(), '*');
  if (count > 1) throw std::logic_error("Multiple asterisk (*) is not supported: " + text_);
  const std::size_t star = text_.find('*');
  if (star == std::string::npos) {
    prefix_length_ = text_.size();
    suffix_begin_ = text_.size();
  } else {
    prefix_length_ = star;
    suffix_begin_ = star + 1;
    // An embedded NUL ends the suffix, as it would end a C string.
    const std::size_t end = text_.find('\0', suffix_begin_);
    suffix_length_ = (end == std::string::npos ? text_.size() : end) - suffix_begin_;
  }
}

bool WildcardPattern::matches(std::string_view text) const noexcept {
  return text.starts_with(prefix()) && text.ends_with(suffix());
}
