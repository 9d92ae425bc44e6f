/*
 * Splits a count of seconds by whole division and remainders, padding each field to two digits.
 */
#include "client/common/elapsed_duration.h"

QString format_elapsed_duration(int64_t seconds) {
  const int64_t hours = seconds / 3600;
  if (hours >= 24) return QStringLiteral("1 day+");
  const auto two = [](int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
  };
  QString text;
  // The hours appear only from 3600 on: 3599 gives "59:59", 3600 gives "01:00:00", and 86400 has
  // already returned "1 day+".
  if (hours > 0) text = two(hours) + QLatin1Char(':');
  return text + two(seconds % 3600 / 60) + QLatin1Char(':') + two(seconds % 60);
}

QString format_duration(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t days = seconds / 86400;
  // Taken after the days, so the hours stay within 0 to 23.
  const int64_t rest = seconds % 86400;
  QString text;
  if (days > 0) text = QString::number(days) + QStringLiteral(" days, ");
  return text + QStringLiteral("%1:%2:%3")
                    .arg(rest / 3600, 2, 10, QLatin1Char('0'))
                    .arg(rest % 3600 / 60, 2, 10, QLatin1Char('0'))
                    .arg(rest % 60, 2, 10, QLatin1Char('0'));
}
