#pragma once

#include "client/platform/filter_keys.h"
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

// The desktop's key-repeat accessibility settings are not reached from here: every call answers
// "not available on this system".
class UnavailableFilterKeys : public FilterKeys {
 public:
  std::uint32_t get(FilterKeysSettings*) override { return kNotSupported; }
  std::uint32_t set(const FilterKeysSettings&) override { return kNotSupported; }
};
