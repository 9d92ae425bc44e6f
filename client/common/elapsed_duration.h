#pragma once

#include <QString>

#include <cstdint>

// The text of an elapsed time: "hh:mm:ss", or "mm:ss" under an hour; "1 day+" from 24 hours on.
// The game page's session time and the last app session show it.
QString format_elapsed_duration(int64_t seconds);

// The text of a running time: "N days, " when there is at least one whole day, then the hours of
// the day, minutes and seconds as "hh:mm:ss" (90061 -> "1 days, 01:01:01", 59 -> "00:00:59").
// Negative counts show as 0.
QString format_duration(int64_t seconds);
