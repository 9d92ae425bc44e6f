#pragma once

// The program's power plan.
class PowerConfig {
 public:
  // True when the power-scheme interface answers.
  static bool isAvailable();
  // True when the active scheme is the program's own plan.
  static bool isUltimatePlanActive();
  // Writes the plan's settings into the active scheme.
  static void applyPlanSettings();
};
