#pragma once

// Kept at the path the program includes; the header lives in the base layer.
#include "libvelquor/base/types.h"  // IWYU pragma: export
