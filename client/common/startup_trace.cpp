#include "client/common/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point trace_origin() {
  static const Clock::time_point origin = Clock::now();
  return origin;
}

}  // namespace

bool startup_trace_enabled() {
  static const bool enabled = [] {
    const char* value = std::getenv("VELQUOR_STARTUP_TRACE");
    return value && *value && std::strcmp(value, "0") != 0;
  }();
  return enabled;
}

void startup_trace(const char* step) {
  if (!startup_trace_enabled()) return;
  const Clock::time_point origin = trace_origin();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
  std::fprintf(stderr, "startup +%.1f ms: %s\n", ms, step);
}
