/*
 * Prints start-up steps with wall and processor times, using two values fixed on first use:
 * whether tracing is on, and the origin of the wall times.
 */
#include "client/common/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point trace_origin() {
  // Initialised by the first call that gets here, even if several threads race for it.
  static const Clock::time_point origin = Clock::now();
  return origin;
}

// Processor time so far of `clock` (a thread's or the whole process's), in milliseconds.
double cpu_ms(clockid_t clock) {
  timespec spent{};
  // A clock that cannot be read shows as "-1.0 ms" in the line, and the step is still printed.
  if (clock_gettime(clock, &spent) != 0) return -1;
  return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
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
  // Taken before Clock::now() below, so that the first step cannot come out with a negative time.
  const Clock::time_point origin = trace_origin();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
  std::fprintf(stderr, "startup +%.1f ms: %s (CPU: this thread %.1f ms, the process %.1f ms)\n", ms,
               step, cpu_ms(CLOCK_THREAD_CPUTIME_ID), cpu_ms(CLOCK_PROCESS_CPUTIME_ID));
}
