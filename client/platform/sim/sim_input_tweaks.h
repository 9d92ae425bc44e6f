#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "client/platform/filter_keys.h"
#include "client/platform/sim/sim_answers.h"
#include "client/platform/timer_resolution.h"

// A timer resolution in memory: 156250 (15.625 ms) until requested otherwise; statuses and the
// throttling control are the test's to set. Every call is counted.
class SimTimerResolution : public TimerResolution {
 public:
  bool available() override { return is_available; }
  bool has_throttling_control() override { return throttling_control; }
  bool keep_resolution_while_hidden() override {
    ++throttling_calls;
    return throttling_accepted;
  }
  std::int32_t query(std::uint32_t* minimum, std::uint32_t* maximum,
                     std::uint32_t* current) override {
    std::lock_guard lock(mutex);
    ++queries;
    *minimum = 156250;
    *maximum = 5000;
    *current = resolution;
    return query_status;
  }
  std::int32_t request(std::uint32_t value, std::uint32_t* actual) override {
    std::lock_guard lock(mutex);
    requests.push_back(value);
    if (request_status == 0) resolution = value;
    *actual = resolution;
    return request_status;
  }

  std::mutex mutex;
  bool is_available = true;
  bool throttling_control = true;
  bool throttling_accepted = true;
  std::int32_t query_status = 0;
  std::int32_t request_status = 0;
  std::uint32_t resolution = 156250;
  int queries = 0;
  std::atomic<int> throttling_calls{0};
  std::vector<std::uint32_t> requests;
};

// Filter-keys settings in memory; errors are the test's to set. As the display server's keyboard
// (XKB) by default, whose settings the window's own connection reads and writes; as a desktop's
// stored settings (`desktop_settings`), which a tool of the desktop reads and writes, and which
// pass the guard against waiting on the window's thread as the system's runs of that tool do.
class SimFilterKeys : public FilterKeys, public SimAnsweredLater {
 public:
  bool persistent() override { return desktop_settings; }
  std::uint32_t get(FilterKeysSettings* out) override {
    wait_for_turn("SimFilterKeys::get", guard());
    std::lock_guard lock(mutex);
    ++gets;
    if (get_error == 0) *out = current;
    return get_error;
  }
  std::uint32_t set(const FilterKeysSettings& settings) override {
    wait_for_turn("SimFilterKeys::set", guard());
    std::lock_guard lock(mutex);
    ++sets;
    if (set_error == 0) current = settings;
    return set_error;
  }

  Guard guard() const { return desktop_settings ? Guard::check_here : Guard::checked_by_interface; }

  bool desktop_settings = false;
  std::mutex mutex;
  FilterKeysSettings current{0x7E, 1000, 500, 500, 0};
  std::uint32_t get_error = 0;
  std::uint32_t set_error = 0;
  int gets = 0;
  int sets = 0;
};
