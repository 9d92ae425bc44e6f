#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/common/window_waits.h"

// One power scheme of the system.
struct PowerScheme {
  QString id;
  QString name;
};

// The system's power schemes, named by their identifiers ("{...}" GUID texts). Every operation
// reports failure by its result and the reason in `error`; none throws.
//
// A system may instead keep power profiles that programs hold (a daemon's "power-saver",
// "balanced" and "performance"): then the scheme calls fail, and a program switches to the
// performance profile by holding it. A hold lasts until it is released, until the user picks a
// profile (which ends every hold) or until the holder ends; the daemon then gives back the profile
// the user had, so nothing of the user's own choice is saved or set by the program.
class PowerPlans {
 public:
  // Why the performance profile cannot be held here.
  enum class HoldAbsence {
    none,
    // This system keeps schemes, not held profiles.
    not_held_profiles,
    // The daemon has not answered yet.
    asking,
    no_system_bus,
    daemon_not_running,
    // The daemon runs, and its profiles have no "performance" (a machine whose drivers offer
    // none).
    no_performance_profile,
  };

  virtual ~PowerPlans() = default;

  // The active scheme; nothing (and the reason in `error`) when it cannot be read.
  virtual std::optional<PowerScheme> active_scheme(std::string* error) = 0;
  // Every scheme's identifier, in the system's order.
  virtual std::vector<QString> scheme_ids(std::string* error) = 0;
  // A scheme's friendly name; nothing when it cannot be read.
  virtual std::optional<QString> friendly_name(const QString& scheme_id) = 0;
  virtual bool set_friendly_name(const QString& scheme_id, const QString& name,
                                 std::string* error) = 0;
  // A new scheme copied from `template_id`; its identifier.
  virtual std::optional<QString> duplicate_scheme(const QString& template_id,
                                                  std::string* error) = 0;
  virtual bool set_active(const QString& scheme_id, std::string* error) = 0;
  // Writes one setting of a scheme for mains (`ac`) or battery power.
  virtual bool write_value(const QString& scheme_id, const QString& subgroup,
                           const QString& setting, bool ac, std::uint32_t value,
                           std::string* error) = 0;
  // What last woke the computer, as the system reports it; nothing when the report did not come
  // within `limit`, or when this system cannot tell (then `unavailable` says why).
  virtual std::optional<QString> last_wake_report(std::chrono::milliseconds limit,
                                                  std::string* unavailable) = 0;

  // --- held profiles ---

  // Whether the performance profile can be held now; the daemon's profiles in `profiles`.
  virtual HoldAbsence performance_hold_absence(QStringList* profiles) {
    (void)profiles;
    return HoldAbsence::not_held_profiles;
  }
  // Holds the performance profile for the program, with `reason` for the user to read: the
  // hold's number, or nothing and why. Where `may_ask` is false the caller cannot wait for the
  // user: nothing is asked, and the daemon's answer is waited for briefly. Both this and
  // release_hold wait for the daemon, and pass the guard against waiting on the window's thread
  // first, named for the caller's `site`.
  std::optional<std::uint32_t> hold_performance(const QString& reason, bool may_ask,
                                                std::string* error,
                                                WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("PowerPlans::hold_performance", site);
    return hold_profile(reason, may_ask, error);
  }
  // Ends the program's hold; false, and why, when the daemon refused.
  bool release_hold(std::uint32_t hold, std::string* error, WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("PowerPlans::release_hold", site);
    return release_profile(hold, error);
  }
  // Whether the hold is still in force (the user's pick of a profile, or the daemon's restart,
  // ended it).
  virtual bool hold_in_force(std::uint32_t hold) {
    (void)hold;
    return false;
  }
  // Ends at once the waits of hold_performance and release_hold under way (the program is ending);
  // later calls wait again.
  virtual void cancel_waits() {}
  // Called on the object's own thread whenever the answers of the calls above may have changed
  // (the daemon came or went, a hold ended); replaces the handler given before.
  virtual void on_holds_changed(std::function<void()> handler) { (void)handler; }

 protected:
  // hold_performance() and release_hold() past the guard.
  virtual std::optional<std::uint32_t> hold_profile(const QString& reason, bool may_ask,
                                                    std::string* error) {
    (void)reason;
    (void)may_ask;
    if (error) *error = "this system holds no power profiles";
    return std::nullopt;
  }
  virtual bool release_profile(std::uint32_t hold, std::string* error) {
    (void)hold;
    if (error) *error = "this system holds no power profiles";
    return false;
  }
};
