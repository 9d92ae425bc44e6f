#pragma once

#include <atomic>

#include "client/platform/system_checks.h"

// Answers what the test set (a system with game-capture settings and a prefetch service unless
// told otherwise); records the switch-off of peer-to-peer update delivery (which then
// reads as off) and fails it on request.
class SimSystemChecks : public SystemChecks {
 public:
  std::optional<bool> performance_counters_disabled() override { return counters_disabled; }
  std::optional<bool> file_last_access_disabled() override { return last_access_disabled; }
  bool has_game_capture_settings() override { return game_capture_settings; }
  bool has_prefetch_service() override { return prefetch_service; }
  bool has_update_peering() override { return peering_exists; }
  bool update_peering_on() override { return peering_on; }
  bool disable_update_peering(std::string& error) override {
    ++peering_switch_offs;
    if (fail_switch_off) {
      error = "refused";
      return false;
    }
    peering_on = false;
    return true;
  }

  std::optional<bool> counters_disabled = false;
  std::optional<bool> last_access_disabled = false;
  // The simulated system is one that has both.
  std::atomic<bool> game_capture_settings{true};
  std::atomic<bool> prefetch_service{true};
  bool peering_exists = true;
  bool peering_on = false;
  bool fail_switch_off = false;
  std::atomic<int> peering_switch_offs{0};
};
