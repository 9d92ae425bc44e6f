#pragma once

#include <cstdint>
#include <limits>

namespace libvelquor {

// One round-trip time in whole milliseconds. A missing ping is an empty std::optional<Ping>.
using Ping = int32_t;

// A value above every ping; server-measured pings larger than this are stored as this.
inline constexpr Ping kMaxPing = std::numeric_limits<Ping>::max();

// The pingers report a measurement without an answer as this value; below it counts as an answer.
inline constexpr Ping kNoAnswerPing = 1000;

}  // namespace libvelquor
