#pragma once

#include <optional>
#include <string_view>

namespace velquor_helper {

// The flags (the ninth field) of a process from the text of /proc/<pid>/stat, counted after the
// name in parentheses, which may hold spaces and parentheses of its own. Nothing when the text
// is no such line: empty (the process has gone), cut short, or a field that is no number.
std::optional<unsigned long> stat_flags(std::string_view stat);

}  // namespace velquor_helper
