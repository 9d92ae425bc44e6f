#pragma once

#include <QJsonValue>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

// A whole number of type `Int` from a JSON value, or nothing when the value is no number, has a
// fraction or lies outside `Int`'s range. JSON numbers are doubles: the range is checked before
// the conversion, which is undefined for a double outside the target's range (and a cast to a
// narrower type afterwards would cut 2^32·k + n down to n).
template <typename Int>
std::optional<Int> whole_number(const QJsonValue& value) {
  static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>);
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // Both bounds are powers of two, exact as doubles: [-2^(n-1), 2^(n-1)). NaN fails both.
  const double lowest = static_cast<double>(std::numeric_limits<Int>::min());
  if (!(number >= lowest && number < -lowest) || std::trunc(number) != number) return std::nullopt;
  return static_cast<Int>(number);
}
