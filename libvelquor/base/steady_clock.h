#pragma once

#include <cstdint>

#include "libvelquor/export.h"

// Nanoseconds of the monotonic steady clock; the epoch is arbitrary.
VELQUOR_EXTERN_C int64_t velquor_steady_clock_now();
// Whole milliseconds since `since` (a value of velquor_steady_clock_now), truncated toward zero.
VELQUOR_EXTERN_C int64_t velquor_steady_clock_elapsed_ms(int64_t since);
