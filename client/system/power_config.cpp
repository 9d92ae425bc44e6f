#include "client/system/power_config.h"

#include "client/core/log.h"

// There is no power-scheme interface on this system: the plan never applies.
bool PowerConfig::isAvailable() {
  if (log_exists()) {
    log_info_format(make_log_format("[PowerConfig] Unavailable: %1%") %
                    "no power-scheme interface on this system");
  }
  return false;
}

bool PowerConfig::isUltimatePlanActive() { return false; }

void PowerConfig::applyPlanSettings() {}
