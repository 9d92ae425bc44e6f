#pragma once

#include "client/platform/timer_resolution.h"

// No process-wide timer resolution exists on this system (its timers are high-resolution
// already): the reducer is not available.
class UnavailableTimerResolution : public TimerResolution {
 public:
  bool available() override { return false; }
  bool has_throttling_control() override { return false; }
  bool keep_resolution_while_hidden() override { return false; }
  // STATUS_NOT_IMPLEMENTED
  std::int32_t query(std::uint32_t*, std::uint32_t*, std::uint32_t*) override {
    return static_cast<std::int32_t>(0xC0000002);
  }
  std::int32_t request(std::uint32_t, std::uint32_t*) override {
    return static_cast<std::int32_t>(0xC0000002);
  }
};
