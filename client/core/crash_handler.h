#pragma once

// Start-up reaches the crash-reporter set-up under this name too.
#include "client/core/crash_reporter.h"
