#pragma once

#include <QStringList>

#include "client/platform/power_plans.h"

// Power schemes in memory: by default the balanced scheme is active and can be read.
class SimPowerPlans : public PowerPlans {
 public:
  std::optional<PowerScheme> active_scheme(std::string* error) override {
    if (!readable) {
      if (error) *error = "simulated failure";
      return std::nullopt;
    }
    return active;
  }
  bool disable_wake_timers(const QString& scheme_id, std::string* error) override {
    if (!readable) {
      if (error) *error = "simulated failure";
      return false;
    }
    wake_timers_disabled << scheme_id;
    return true;
  }

  bool readable = true;
  PowerScheme active{QStringLiteral("{381b4222-f694-41f0-9685-ff5bb260df2e}"),
                     QStringLiteral("Balanced")};
  // Schemes whose wake timers were switched off, in order.
  QStringList wake_timers_disabled;
};
