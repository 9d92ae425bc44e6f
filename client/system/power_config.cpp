#include "client/system/power_config.h"

#include <string>

#include "client/common/program_constants.h"
#include "client/log/log.h"
#include "client/platform/power_plans.h"

PowerConfig::PowerConfig(PowerPlans& plans) : plans_(plans) {}

bool PowerConfig::isAvailable() {
  std::string error;
  if (plans_.active_scheme(&error)) return true;
  if (log_exists()) log_info_format(make_log_format("[PowerConfig] Unavailable: %1%") % error);
  return false;
}

bool PowerConfig::isUltimatePlanActive() {
  std::string error;
  const auto scheme = plans_.active_scheme(&error);
  if (!scheme) {
    if (log_exists()) log_error("[PowerConfig] Getting active scheme failed");
    return false;
  }
  return scheme->name == kPowerPlanName;
}

void PowerConfig::applyPlanSettings() {
  std::string error;
  const auto scheme = plans_.active_scheme(&error);
  if (!scheme) {
    if (log_exists()) log_error("[PowerConfig] Failed to read active scheme in applyPlanSettings");
    return;
  }
  if (!plans_.disable_wake_timers(scheme->id, &error) && log_exists()) {
    log_error("[PowerConfig] Setting power plan failed: " + error);
  }
}
