#include "client/system/power_config.h"

#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <string>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/platform/power_plans.h"
#include "client/settings/setting.h"

namespace {

void log_error_line(const char* text) {
  if (log_exists()) log_error(text);
}

bool is_guid(const QString& text) { return !QUuid::fromString(text).isNull(); }

}  // namespace

PowerConfig::PowerConfig(PowerPlans& plans) : plans_(plans) {}

PowerConfig::~PowerConfig() { wait_for_job(wakeJob_); }

void PowerConfig::setSavedPlanSetting(Setting<QString>* saved) {
  savedSetting_ = saved;
  if (!saved) return;
  const QString stored = saved->value();
  if (is_guid(stored)) {
    savedPlan_ = stored;
    savedInEarlierRun_ = true;
  }
}

void PowerConfig::setHeldProfileSetting(Setting<bool>* held) { heldSetting_ = held; }

bool PowerConfig::holdWanted() {
  return heldSetting_ && heldSetting_->value() && holdsProfiles() && !isUltimatePlanActive();
}

void PowerConfig::setHeldChoice(bool held) {
  if (heldSetting_ && heldSetting_->value() != held) heldSetting_->set_value(held);
}

void PowerConfig::setSavedPlan(std::optional<QString> plan) {
  savedPlan_ = std::move(plan);
  savedInEarlierRun_ = false;
  if (savedSetting_) savedSetting_->set_value(savedPlan_.value_or(QString()));
}

bool PowerConfig::activate(const QString& scheme) {
  std::string error;
  return plans_.set_active(scheme, &error);
}

bool PowerConfig::holdsProfiles() {
  return plans_.performance_hold_absence(nullptr) != PowerPlans::HoldAbsence::not_held_profiles;
}

PowerPlans::HoldAbsence PowerConfig::holdAbsence(QStringList* profiles) {
  const PowerPlans::HoldAbsence absence = plans_.performance_hold_absence(profiles);
  return absence == PowerPlans::HoldAbsence::not_held_profiles ? PowerPlans::HoldAbsence::none
                                                               : absence;
}

void PowerConfig::setChangeHandler(std::function<void()> handler) {
  plans_.on_holds_changed(std::move(handler));
}

void PowerConfig::cancelWaits() { plans_.cancel_waits(); }

void PowerConfig::sayNoWakeTimers() {
  if (wakeTimersSaid_) return;
  wakeTimersSaid_ = true;
  if (log_exists()) {
    log_info(
        "[PowerConfig] Wake timers: not available on this system (the power profiles daemon "
        "has no such setting); the system's own stay as they are");
  }
}

bool PowerConfig::isAvailable() {
  std::string error;
  const PowerPlans::HoldAbsence absence = plans_.performance_hold_absence(nullptr);
  switch (absence) {
    case PowerPlans::HoldAbsence::asking:
      error = "the power profiles daemon has not answered yet";
      break;
    case PowerPlans::HoldAbsence::no_system_bus:
      error = "there is no system message bus to reach the power profiles daemon on";
      break;
    case PowerPlans::HoldAbsence::daemon_not_running:
      error = "the power profiles daemon is not running";
      break;
    case PowerPlans::HoldAbsence::no_performance_profile:
      error = "the power profiles daemon offers no performance profile";
      break;
    case PowerPlans::HoldAbsence::none:
      return true;
    case PowerPlans::HoldAbsence::not_held_profiles:
      if (plans_.active_scheme(&error)) return true;
      break;
  }
  if (log_exists()) log_debug_format(make_log_format("[PowerConfig] Unavailable: %1%") % error);
  return false;
}

bool PowerConfig::isUltimatePlanActive() {
  if (holdsProfiles()) {
    if (!hold_) return false;
    if (plans_.hold_in_force(*hold_)) return true;
    // The user's pick of a profile (or the daemon's restart) ended the hold: the next start does
    // not take it again over that choice.
    hold_.reset();
    setHeldChoice(false);
    return false;
  }
  std::string error;
  const auto scheme = plans_.active_scheme(&error);
  if (!scheme) {
    log_error_line("[PowerConfig] Getting active scheme failed");
    return false;
  }
  const std::optional<QString> name = plans_.friendly_name(scheme->id);
  return name && *name == QLatin1String(kPlanName);
}

void PowerConfig::applyPlanSettings() {
  if (!isUltimatePlanActive()) return;
  if (holdsProfiles()) {
    sayNoWakeTimers();
    return;
  }
  if (!appliedPlan_) {
    std::string error;
    const auto scheme = plans_.active_scheme(&error);
    if (!scheme || scheme->id.isEmpty()) {
      log_error_line("[PowerConfig] Failed to read active scheme in applyPlanSettings");
      return;
    }
    appliedPlan_ = scheme->id;
  }
  disableWakeTimers(*appliedPlan_);
}

void PowerConfig::disableWakeTimers(const QString& scheme) {
  std::string error;
  const QString subgroup = QLatin1String(kSleepSubgroup);
  const QString setting = QLatin1String(kWakeTimers);
  if (!plans_.write_value(scheme, subgroup, setting, true, 0, &error) && log_exists()) {
    log_warning("[PowerConfig] Failed to write AC wake timer setting");
  }
  if (!plans_.write_value(scheme, subgroup, setting, false, 0, &error) && log_exists()) {
    log_warning("[PowerConfig] Failed to write DC wake timer setting");
  }
}

void PowerConfig::savePlan() {
  // The daemon keeps the user's profile and gives it back when the hold ends.
  if (holdsProfiles()) return;
  std::string error;
  const auto scheme = plans_.active_scheme(&error);
  if (!scheme) {
    log_error_line("[PowerConfig] Save power plan failed");
    return;
  }
  setSavedPlan(scheme->id);
}

void PowerConfig::enablePlan(bool mayAsk) {
  std::string error;
  if (holdsProfiles()) {
    lastFailure_.clear();
    if (isUltimatePlanActive()) return;
    hold_ = plans_.hold_performance(QStringLiteral("Ultimate performance mode is on in Velquor"),
                                    mayAsk, &error);
    if (!hold_) {
      lastFailure_ = error;
      if (log_exists()) log_error("[PowerConfig] Holding the performance profile failed: " + error);
      return;
    }
    setHeldChoice(true);
    sayNoWakeTimers();
    return;
  }
  for (const QString& id : plans_.scheme_ids(&error)) {
    const std::optional<QString> name = plans_.friendly_name(id);
    if (!name || *name != QLatin1String(kPlanName)) continue;
    appliedPlan_ = id;
    disableWakeTimers(id);
    if (!activate(id)) {
      log_error_line("[PowerConfig] Setting power plan failed");
      appliedPlan_.reset();
    }
    return;
  }
  const QString templateScheme = QLatin1String(kTemplateScheme);
  if (!is_guid(templateScheme)) {
    log_error_line("[PowerConfig] Enable power plan failed (1)");
    return;
  }
  const std::optional<QString> created = plans_.duplicate_scheme(templateScheme, &error);
  if (!created) {
    log_error_line("[PowerConfig] Enable power plan failed (2)");
    return;
  }
  if (!plans_.set_friendly_name(*created, QLatin1String(kPlanName), &error)) {
    log_error_line("[PowerConfig] Enable power plan failed (3)");
    return;
  }
  appliedPlan_ = *created;
  disableWakeTimers(*created);
  if (!activate(*created)) {
    log_error_line("[PowerConfig] Enable power plan failed (4)");
    appliedPlan_.reset();
  }
}

void PowerConfig::restorePlan() {
  std::string error;
  if (holdsProfiles()) {
    // Only the program's own hold ends; a hold the user's choice ended already leaves that
    // choice alone, and nothing is switched to.
    lastFailure_.clear();
    if (hold_ && !plans_.release_hold(*hold_, &error)) {
      lastFailure_ = error;
      if (log_exists()) {
        log_error("[PowerConfig] Releasing the performance profile failed: " + error);
      }
      return;
    }
    hold_.reset();
    setHeldChoice(false);
    return;
  }
  if (savedPlan_) {
    if (appliedPlan_) {
      const auto active = plans_.active_scheme(&error);
      if (!active) {
        log_error_line("[PowerConfig] Getting active scheme failed");
        return;
      }
      // The user has chosen another scheme since: it stays.
      if (active->id != *appliedPlan_) return;
    } else if (savedInEarlierRun_ && !isUltimatePlanActive()) {
      // Saved before the program restarted, and the program's scheme is no longer active.
      return;
    }
    if (!activate(*savedPlan_)) {
      log_error_line("[PowerConfig] Setting scheme failed");
      return;
    }
    appliedPlan_.reset();
    setSavedPlan(std::nullopt);
    return;
  }
  const QString balanced = QLatin1String(kBalancedScheme);
  if (!is_guid(balanced)) {
    log_error_line("[PowerConfig] UUID conversion failed");
    return;
  }
  if (!activate(balanced)) {
    log_error_line("[PowerConfig] Setting scheme failed");
    return;
  }
  appliedPlan_.reset();
  setSavedPlan(std::nullopt);
}

void PowerConfig::logLastWake() {
  std::string unavailable;
  const std::optional<QString> report =
      plans_.last_wake_report(std::chrono::milliseconds(kLastWakeLimitMs), &unavailable);
  if (!report) {
    if (!unavailable.empty()) {
      // A fact of this system, the same at every resume: said once.
      if (!wakeUnavailableLogged_.exchange(true) && log_exists()) {
        log_info("[PowerConfig] What woke the computer is not available on this system: " +
                 unavailable);
      }
      return;
    }
    if (log_exists()) {
      log_warning_format(
          make_log_format("[PowerConfig] The wake source did not come within %1% ms") %
          kLastWakeLimitMs);
    }
    return;
  }
  const QString text = report->trimmed();
  if (!text.isEmpty() && log_exists()) {
    log_info("[PowerConfig] Wake source:\n" + text.toStdString());
  }
}

void PowerConfig::logLastWakeSoon() {
  if (wakeJob_.isRunning()) return;
  wakeJob_ = QtConcurrent::run([this] { logLastWake(); });
}
