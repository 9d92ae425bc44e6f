#include "client/platform/performance_counters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

wchar_t ascii_lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; }

}  // namespace

bool counter_names_equal(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](wchar_t x, wchar_t y) { return ascii_lower(x) == ascii_lower(y); });
}

bool parse_counter_path(const std::wstring& path, CounterPath* parsed) {
  // A leading "\\machine" is not supported: only this machine's counters are read.
  if (path.size() < 4 || path[0] != L'\\' || path[1] == L'\\') return false;
  const auto counter_start = path.rfind(L'\\');
  if (counter_start == 0 || counter_start + 1 >= path.size()) return false;
  CounterPath result;
  result.counter = path.substr(counter_start + 1);
  std::wstring object = path.substr(1, counter_start - 1);
  const auto open = object.find(L'(');
  if (open != std::wstring::npos) {
    // The instance runs to the last ")", which must end the object part.
    if (object.back() != L')' || open == 0) return false;
    result.instance = object.substr(open + 1, object.size() - open - 2);
    if (result.instance.empty()) return false;
    result.has_instance = true;
    object.resize(open);
  } else if (object.find(L')') != std::wstring::npos) {
    return false;
  }
  if (object.empty() || object.find(L'\\') != std::wstring::npos) return false;
  result.object = std::move(object);
  *parsed = std::move(result);
  return true;
}

std::uint64_t format_counter_value(double value, std::uint32_t format, bool percentage) {
  if (!std::isfinite(value)) value = 0;
  if (percentage && !(format & PerformanceCounters::kFormatNoCap100)) value = std::min(value, 100.0);
  std::uint64_t field = 0;
  if (format & PerformanceCounters::kFormatDouble) {
    static_assert(sizeof(double) == sizeof(field));
    std::memcpy(&field, &value, sizeof(field));
  } else if (format & PerformanceCounters::kFormatLarge) {
    constexpr double kLimit = 9.2e18;
    const auto large = static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
    std::memcpy(&field, &large, sizeof(large));
  } else {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    const auto small = static_cast<std::int32_t>(std::clamp(value, kLow, kHigh));
    std::uint32_t bits = 0;
    std::memcpy(&bits, &small, sizeof(bits));
    field = bits;
  }
  return field;
}
