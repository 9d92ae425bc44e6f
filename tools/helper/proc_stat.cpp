#include "tools/helper/proc_stat.h"

#include <charconv>

namespace velquor_helper {

std::optional<unsigned long> stat_flags(std::string_view stat) {
  const std::size_t close = stat.rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view rest = stat.substr(close + 1);
  // state ppid pgrp session tty tpgid flags: the flags are the seventh field after the name.
  std::string_view field;
  for (int i = 0; i < 7; ++i) {
    const std::size_t start = rest.find_first_not_of(" \n");
    if (start == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(" \n"), rest.size());
    field = rest.substr(0, end);
    rest.remove_prefix(end);
  }
  unsigned long flags = 0;
  const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), flags);
  if (error != std::errc() || stop != field.data() + field.size()) return std::nullopt;
  return flags;
}

}  // namespace velquor_helper
