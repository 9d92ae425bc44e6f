#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/platform/power_plans.h"

template <typename T>
class Setting;

// The program's own power scheme, "Ultimate Performance (Velquor)", made from the system's
// Ultimate Performance scheme with wake timers off, and the way back to the scheme the user had.
// Failures are logged and change nothing else; none is reported to the caller, who reads the
// state through isUltimatePlanActive. GUI thread.
//
// The scheme that was active before the program's one is kept in a setting, so that switching
// the program's scheme off after a restart of the program still goes back to it.
//
// Where the system holds power profiles instead of keeping schemes (the power profiles daemon),
// the program's scheme is the performance profile held for it: savePlan keeps nothing, enablePlan
// takes the hold, restorePlan ends it, and the daemon gives back the profile the user had. The
// user's own choice of a profile, "performance" too, is never read as the program's, and a hold
// that the user's choice has ended is not taken again by a restore. A hold ends with the program.
// Wake timers have no setting there: that is said once.
class PowerConfig {
 public:
  static constexpr char kPlanName[] = "Ultimate Performance (Velquor)";
  static constexpr char kTemplateScheme[] = "{e9a42b02-d5df-448d-aa00-03f14749eb61}";
  static constexpr char kBalancedScheme[] = "{381b4222-f694-41f0-9685-ff5bb260df2e}";
  static constexpr char kSleepSubgroup[] = "238c9fa8-0aad-41ed-83f4-97be242c8f20";
  static constexpr char kWakeTimers[] = "bd3b718a-0680-4d9d-8ab2-e1d2b4ac806d";
  static constexpr int kLastWakeLimitMs = 5000;

  explicit PowerConfig(PowerPlans& plans);
  // Waits for a wake report under way.
  ~PowerConfig();

  // Where the saved scheme is kept (null: in memory only); its stored value is read at once.
  void setSavedPlanSetting(Setting<QString>* saved);
  // Where the user's choice of the held performance profile is kept (null: in memory only).
  void setHeldProfileSetting(Setting<bool>* held);
  // Where the system holds profiles: whether the user's choice, kept from an earlier run, wants
  // the hold that ended with that run taken again.
  bool holdWanted();

  bool isAvailable();
  bool isUltimatePlanActive();
  void applyPlanSettings();
  void savePlan();
  // `mayAsk` false where the caller cannot wait for the user (the window's thread).
  void enablePlan(bool mayAsk = true);
  void restorePlan();
  void disableWakeTimers(const QString& scheme);
  // Why the program's scheme cannot be had here, where the system holds profiles (none
  // otherwise); the daemon's profiles in `profiles`.
  PowerPlans::HoldAbsence holdAbsence(QStringList* profiles = nullptr);
  // Why the last enablePlan or restorePlan of a held profile did not take; empty when it did.
  const std::string& lastFailure() const { return lastFailure_; }
  // Called on the platform's thread when what the calls above answer may have changed by itself
  // (a held profile's daemon came or went, the user picked a profile).
  void setChangeHandler(std::function<void()> handler);
  // Ends a wait of enablePlan or restorePlan for the system under way (the program is ending).
  void cancelWaits();
  // Logs what woke the computer, or once that this system cannot tell; waits for the report.
  void logLastWake();
  // The same on a worker, after a resume (one at a time). GUI thread.
  void logLastWakeSoon();

  const std::optional<QString>& appliedPlan() const { return appliedPlan_; }
  const std::optional<QString>& savedPlan() const { return savedPlan_; }

 private:
  void setSavedPlan(std::optional<QString> plan);
  bool activate(const QString& scheme);
  bool holdsProfiles();
  void sayNoWakeTimers();
  void setHeldChoice(bool held);

  PowerPlans& plans_;
  Setting<QString>* savedSetting_ = nullptr;
  Setting<bool>* heldSetting_ = nullptr;
  std::optional<QString> appliedPlan_;
  std::optional<QString> savedPlan_;
  bool savedInEarlierRun_ = false;
  std::atomic<bool> wakeUnavailableLogged_{false};
  bool wakeTimersSaid_ = false;
  // The performance profile held for the program, where the system holds profiles.
  std::optional<std::uint32_t> hold_;
  std::string lastFailure_;
  QFuture<void> wakeJob_;
};
