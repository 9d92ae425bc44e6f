#pragma once

#include <QString>

#include <optional>
#include <string>

// One power scheme of the system.
struct PowerScheme {
  QString id;
  QString name;
};

// The system's power schemes.
class PowerPlans {
 public:
  virtual ~PowerPlans() = default;

  // The active scheme; nothing (and the reason in `error`) when it cannot be read.
  virtual std::optional<PowerScheme> active_scheme(std::string* error) = 0;
  // Switches the scheme's wake timers off for mains and battery power.
  virtual bool disable_wake_timers(const QString& scheme_id, std::string* error) = 0;
};
