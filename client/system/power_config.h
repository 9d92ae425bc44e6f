#pragma once

#include <QFuture>
#include <QString>

#include <atomic>
#include <optional>

class PowerPlans;
template <typename T>
class Setting;

// The program's own power scheme, "Ultimate Performance (Velquor)", made from the system's
// Ultimate Performance scheme with wake timers off, and the way back to the scheme the user had.
// Failures are logged and change nothing else; none is reported to the caller, who reads the
// state through isUltimatePlanActive. GUI thread.
//
// The scheme that was active before the program's one is kept in a setting, so that switching
// the program's scheme off after a restart of the program still goes back to it.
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

  bool isAvailable();
  bool isUltimatePlanActive();
  void applyPlanSettings();
  void savePlan();
  void enablePlan();
  void restorePlan();
  void disableWakeTimers(const QString& scheme);
  // Logs what woke the computer, or once that this system cannot tell; waits for the report.
  void logLastWake();
  // The same on a worker, after a resume (one at a time). GUI thread.
  void logLastWakeSoon();

  const std::optional<QString>& appliedPlan() const { return appliedPlan_; }
  const std::optional<QString>& savedPlan() const { return savedPlan_; }

 private:
  void setSavedPlan(std::optional<QString> plan);
  bool activate(const QString& scheme);

  PowerPlans& plans_;
  Setting<QString>* savedSetting_ = nullptr;
  std::optional<QString> appliedPlan_;
  std::optional<QString> savedPlan_;
  bool savedInEarlierRun_ = false;
  std::atomic<bool> wakeUnavailableLogged_{false};
  QFuture<void> wakeJob_;
};
