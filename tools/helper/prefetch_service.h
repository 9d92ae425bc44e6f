#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "tools/helper/command_bounds.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// The system's prefetch service: Debian's preload daemon (preload.service), switched with
// systemd's tool. The unit is the helper's own choice; nothing the program sends names one.
// A stop disables the unit (it starts no more at boot) and stops it, and records in `state_dir`
// what it changed; a give-back enables and starts again only what the record says was enabled
// and running, so a service the administrator had switched off stays off.
struct PrefetchPlaces {
  std::string systemctl = "/usr/bin/systemctl";
  // Root's folder for what the helper gives back later (kept across restarts, as the change is).
  std::string state_dir = "/var/lib/velquor-helper";
  // How long one command waits for the tool in all: what still runs then is ended (the tool
  // and whatever it started) and reaped, and the command answers the time bound.
  std::chrono::milliseconds tool_wait = kToolWait;
};

inline constexpr const char kPrefetchUnit[] = "preload.service";

// ok, or why not with `detail` (an error number) and `error` in words: unavailable where the
// service is not installed, not_ours for a give-back with nothing recorded, failed where the
// tool refused, busy (ETIMEDOUT) where it did not end within the places' tool wait. `may_change`
// is asked once, just before the service would be changed (a switch that finds nothing to change
// does not ask): a refusal it answers is the command's, and nothing is changed.
using ChangeGate = std::function<std::optional<BoundRefusal>()>;
Status switch_prefetch_service(const PrefetchPlaces& places, PrefetchAction action, int& detail,
                               std::string& error, const ChangeGate& may_change = {});

}  // namespace velquor_helper
