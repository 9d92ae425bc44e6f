/*
 * Keeps power schemes in public members that a test can read or set directly. `names` decides
 * whether a scheme exists and `order` which ones are listed, so a scheme added by hand belongs in
 * both. Failures put one fixed text in the error string, if the caller gave one. Activating a
 * scheme and writing a value first wait for their turn through SimAnsweredLater; the other calls
 * do not.
 */
#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

#include "client/platform/power_plans.h"
#include "client/platform/sim/sim_answers.h"

// Power schemes in memory: Balanced, High performance and the Ultimate Performance template,
// Balanced active. Every change is recorded; tests make reads or activations fail.
class SimPowerPlans : public PowerPlans, public SimAnsweredLater {
 public:
  static constexpr char kBalanced[] = "{381b4222-f694-41f0-9685-ff5bb260df2e}";
  static constexpr char kHighPerformance[] = "{8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c}";
  static constexpr char kUltimateTemplate[] = "{e9a42b02-d5df-448d-aa00-03f14749eb61}";

  SimPowerPlans() {
    names.insert(kBalanced, QStringLiteral("Balanced"));
    names.insert(kHighPerformance, QStringLiteral("High performance"));
    names.insert(kUltimateTemplate, QStringLiteral("Ultimate Performance"));
    order << kBalanced << kHighPerformance << kUltimateTemplate;
    active = QString::fromLatin1(kBalanced);
  }

  std::optional<PowerScheme> active_scheme(std::string* error) override {
    if (!readable) return fail<std::optional<PowerScheme>>(error, std::nullopt);
    return PowerScheme{active, names.value(active)};
  }
  std::vector<QString> scheme_ids(std::string* error) override {
    if (!readable) return fail(error, std::vector<QString>{});
    return std::vector<QString>(order.begin(), order.end());
  }
  std::optional<QString> friendly_name(const QString& scheme_id) override {
    if (!readable || !names.contains(scheme_id)) return std::nullopt;
    return names.value(scheme_id);
  }
  bool set_friendly_name(const QString& scheme_id, const QString& name,
                         std::string* error) override {
    // Checked first because operator[] on the map would otherwise create the unknown scheme.
    if (!names.contains(scheme_id)) return fail(error, false);
    names[scheme_id] = name;
    return true;
  }
  std::optional<QString> duplicate_scheme(const QString& template_id, std::string* error) override {
    if (!names.contains(template_id)) return fail<std::optional<QString>>(error, std::nullopt);
    // Pads the running number to 12 decimal digits: the first copy is
    // {00000000-0000-4000-8000-000000000001}. The copy takes the template's name, goes to the end
    // of the list and is not activated.
    const QString id =
        QStringLiteral("{00000000-0000-4000-8000-%1}").arg(++created, 12, 10, QLatin1Char('0'));
    names.insert(id, names.value(template_id));
    order << id;
    return id;
  }
  bool set_active(const QString& scheme_id, std::string* error) override {
    // Waits before the checks, so refuse_activation and `names` count as they stand once the turn
    // has come.
    wait_for_turn("SimPowerPlans::set_active", Guard::checked_by_interface);
    if (refuse_activation || !names.contains(scheme_id)) return fail(error, false);
    active = scheme_id;
    activations << scheme_id;
    return true;
  }
  bool write_value(const QString& scheme_id, const QString& subgroup, const QString& setting,
                   bool ac, std::uint32_t value, std::string* error) override {
    wait_for_turn("SimPowerPlans::write_value", Guard::checked_by_interface);
    if (!names.contains(scheme_id)) return fail(error, false);
    // Only this text records the write; no value is kept per scheme. Writing 5 for AC power gives
    // an entry that ends in "ac=5".
    writes << QStringLiteral("%1 %2 %3 %4=%5")
                  .arg(scheme_id, subgroup, setting,
                       ac ? QStringLiteral("ac") : QStringLiteral("dc"))
                  .arg(value);
    return true;
  }
  std::optional<QString> last_wake_report(std::chrono::milliseconds,
                                          std::string* unavailable) override {
    // The reason is filled in only when there is no report; otherwise *unavailable keeps what it
    // held.
    if (!wake_report && unavailable) *unavailable = wake_unavailable;
    return wake_report;
  }

  bool readable = true;
  bool refuse_activation = false;
  QString active;
  QMap<QString, QString> names;
  // QMap iterates by key, so the listing order has to be kept separately.
  QStringList order;
  // Successful activations, oldest first, including those of a scheme that was already active.
  QStringList activations;
  QStringList writes;
  std::optional<QString> wake_report;
  // Without a report: why the simulated system cannot tell (empty: the report did not come).
  std::string wake_unavailable;
  int created = 0;

 private:
  // Callers that return an empty optional name T themselves, since std::nullopt alone would deduce
  // the wrong type.
  template <typename T>
  static T fail(std::string* error, T result) {
    if (error) *error = "simulated failure";
    return result;
  }
};
