#pragma once

#include <QString>

#include <cstdint>

// The text of an elapsed time: "hh:mm:ss", or "mm:ss" under an hour; "1 day+" from 24 hours on.
// The game page's session time and the last app session show it.
QString format_elapsed_duration(int64_t seconds);
