/*
 * Splits a stat line into views without copying: read_proc_stat separates the name from the rest,
 * field walks that rest, and proc_stat_number converts what it finds. The string from
 * proc_file_start must therefore outlive the ProcStatLine made from it.
 */
#include "client/platform/linux/proc_stat_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>

namespace {

constexpr std::string_view kBlanks = " \n";

}  // namespace

std::string_view ProcStatLine::field(int number) const {
  std::string_view rest = after_name;
  // Each round drops one field: in " S 1 7", field(4) passes "S" and returns "1". A number below 3
  // never enters the loop and gives an empty view.
  for (int at = 3; at <= number; ++at) {
    const std::size_t start = rest.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    rest.remove_prefix(start);
    // npos is the largest size_t, so min ends a last field without a trailing blank at the end of
    // the text.
    const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
    if (at == number) return rest.substr(0, end);
    rest.remove_prefix(end);
  }
  return {};
}

bool ProcStatLine::kernel_thread() const {
  constexpr std::uint64_t kKernelThread = 0x00200000;  // PF_KTHREAD
  const std::optional<std::uint64_t> flags = proc_stat_number(field(9));
  return flags && (*flags & kKernelThread) != 0;
}

std::optional<ProcStatLine> read_proc_stat(std::string_view line) {
  const std::size_t open = line.find('(');
  const std::size_t close = line.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  // "7 (a) b) S" has its parentheses at 2 and 7, giving the name "a) b" and the rest " S".
  return ProcStatLine{line.substr(open + 1, close - open - 1), line.substr(close + 1)};
}

std::optional<std::uint64_t> proc_stat_number(std::string_view field) {
  std::uint64_t value = 0;
  const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops quietly at the first non-digit, so "12x" is refused only by comparing stop
  // with the end.
  if (field.empty() || error != std::errc() || stop != field.data() + field.size()) {
    return std::nullopt;
  }
  return value;
}

std::string proc_file_start(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char text[256];
  const ssize_t n = ::read(fd, text, sizeof(text));
  ::close(fd);
  return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}
