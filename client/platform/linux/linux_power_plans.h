#pragma once

#include "client/platform/power_plans.h"

// There is no power-scheme interface on this system: every operation fails and says so.
class LinuxPowerPlans : public PowerPlans {
 public:
  static constexpr char kUnavailable[] = "no power-scheme interface on this system";

  std::optional<PowerScheme> active_scheme(std::string* error) override;
  std::vector<QString> scheme_ids(std::string* error) override;
  std::optional<QString> friendly_name(const QString&) override { return std::nullopt; }
  bool set_friendly_name(const QString&, const QString&, std::string* error) override;
  std::optional<QString> duplicate_scheme(const QString&, std::string* error) override;
  bool set_active(const QString&, std::string* error) override;
  bool write_value(const QString&, const QString&, const QString&, bool, std::uint32_t,
                   std::string* error) override;
  std::optional<QString> last_wake_report(std::chrono::milliseconds) override {
    return std::nullopt;
  }
};
