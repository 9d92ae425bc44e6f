#include "client/platform/linux/linux_power_plans.h"

namespace {

template <typename T>
T unavailable(std::string* error, T result) {
  if (error) *error = LinuxPowerPlans::kUnavailable;
  return result;
}

}  // namespace

std::optional<PowerScheme> LinuxPowerPlans::active_scheme(std::string* error) {
  return unavailable<std::optional<PowerScheme>>(error, std::nullopt);
}

std::vector<QString> LinuxPowerPlans::scheme_ids(std::string* error) {
  return unavailable(error, std::vector<QString>{});
}

bool LinuxPowerPlans::set_friendly_name(const QString&, const QString&, std::string* error) {
  return unavailable(error, false);
}

std::optional<QString> LinuxPowerPlans::duplicate_scheme(const QString&, std::string* error) {
  return unavailable<std::optional<QString>>(error, std::nullopt);
}

bool LinuxPowerPlans::set_active(const QString&, std::string* error) {
  return unavailable(error, false);
}

bool LinuxPowerPlans::write_value(const QString&, const QString&, const QString&, bool,
                                  std::uint32_t, std::string* error) {
  return unavailable(error, false);
}
