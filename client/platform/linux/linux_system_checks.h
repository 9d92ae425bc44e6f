#pragma once

#include <string>

#include "client/platform/system_checks.h"

// This system's answers: last-access times are off when the root file system is mounted
// "noatime"; the performance counters, the game-capture settings and peer-to-peer update delivery
// have no counterpart here. The prefetch service, where one is installed, is another facility's
// (PrefetchService), so the Windows one is not here.
class LinuxSystemChecks : public SystemChecks {
 public:
  // `mounts` is the mount table to read (/proc/self/mounts by default).
  explicit LinuxSystemChecks(std::string mounts = "/proc/self/mounts")
      : mounts_(std::move(mounts)) {}

  std::optional<bool> performance_counters_disabled() override { return std::nullopt; }
  std::optional<bool> file_last_access_disabled() override;
  bool has_game_capture_settings() override { return false; }
  bool has_prefetch_service() override { return false; }
  bool has_update_peering() override { return false; }
  bool update_peering_on() override { return false; }
  bool disable_update_peering(std::string& error) override;

 private:
  std::string mounts_;
};
