#pragma once

#include <optional>
#include <string>

// Settings of the system that disturb game traffic or the program's measurements, as the core
// checks them at start, and the one of them it changes: the delivery of system updates from
// other machines of the network (peer-to-peer), which loads the line a game uses. A check this
// system has no counterpart of answers "not available" (an empty answer).
class SystemChecks {
 public:
  virtual ~SystemChecks() = default;

  // Whether the system's performance counters are switched off.
  virtual std::optional<bool> performance_counters_disabled() = 0;
  // Whether the file system keeps no last-access times (a saving the program's tweaks expect).
  virtual std::optional<bool> file_last_access_disabled() = 0;
  // Whether this system has the game-capture settings (the game bar's captures and its
  // background recording) that the performance tweaks switch off.
  virtual bool has_game_capture_settings() = 0;
  // Whether this system has the memory prefetch service that the performance tweaks stop.
  virtual bool has_prefetch_service() = 0;
  // Whether this system delivers its updates peer-to-peer at all.
  virtual bool has_update_peering() = 0;
  // Whether that peer-to-peer delivery is on.
  virtual bool update_peering_on() = 0;
  // Switches the peer-to-peer delivery off; false with the reason in `error` when nothing was
  // written.
  virtual bool disable_update_peering(std::string& error) = 0;
};
