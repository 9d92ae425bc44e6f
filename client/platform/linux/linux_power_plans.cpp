#include "client/platform/linux/linux_power_plans.h"

std::optional<PowerScheme> LinuxPowerPlans::active_scheme(std::string* error) {
  if (error) *error = kUnavailable;
  return std::nullopt;
}

bool LinuxPowerPlans::disable_wake_timers(const QString&, std::string* error) {
  if (error) *error = kUnavailable;
  return false;
}
