#pragma once

class PowerPlans;

// The program's power plan, over the system's power schemes.
class PowerConfig {
 public:
  explicit PowerConfig(PowerPlans& plans);

  // True when the active power scheme can be read.
  bool isAvailable();
  // True when the active scheme is the program's own plan (by its friendly name).
  bool isUltimatePlanActive();
  // Writes the plan's settings (wake timers off for mains and battery) into the active scheme.
  void applyPlanSettings();

 private:
  PowerPlans& plans_;
};
