#pragma once

#include "client/platform/power_plans.h"

// There is no power-scheme interface on this system: every read fails and says so.
class LinuxPowerPlans : public PowerPlans {
 public:
  static constexpr char kUnavailable[] = "no power-scheme interface on this system";

  std::optional<PowerScheme> active_scheme(std::string* error) override;
  bool disable_wake_timers(const QString& scheme_id, std::string* error) override;
};
