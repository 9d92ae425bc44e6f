#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One power scheme of the system.
struct PowerScheme {
  QString id;
  QString name;
};

// The system's power schemes, named by their identifiers ("{...}" GUID texts). Every operation
// reports failure by its result and the reason in `error`; none throws.
class PowerPlans {
 public:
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
};
