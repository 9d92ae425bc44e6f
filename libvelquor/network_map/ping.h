#pragma once

// Kept at the path the program includes; the header lives in the base layer.
#include "libvelquor/base/ping.h"  // IWYU pragma: export
