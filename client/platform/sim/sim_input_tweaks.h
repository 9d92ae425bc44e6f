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

// Filter-keys settings in memory; errors are the test's to set.
class SimFilterKeys : public FilterKeys, public SimAnsweredLater {
 public:
  std::uint32_t get(FilterKeysSettings* out) override {
    wait_for_turn("SimFilterKeys::get", Guard::check_here);
    std::lock_guard lock(mutex);
    ++gets;
    if (get_error == 0) *out = current;
    return get_error;
  }
  std::uint32_t set(const FilterKeysSettings& settings) override {
    wait_for_turn("SimFilterKeys::set", Guard::check_here);
    std::lock_guard lock(mutex);
    ++sets;
    if (set_error == 0) current = settings;
    return set_error;
  }

  std::mutex mutex;
  FilterKeysSettings current{0x7E, 1000, 500, 500, 0};
  std::uint32_t get_error = 0;
  std::uint32_t set_error = 0;
  int gets = 0;
  int sets = 0;
};
