#pragma once

#include "client/platform/power_plans.h"

// There is no power-scheme interface on this system: every operation fails and says so. What
// woke the machine is the kernel's wakeup interrupt (/sys/power/pm_wakeup_irq, with its name from
// /proc/interrupts), where the kernel records one; logind tells only that the machine resumed.
class LinuxPowerPlans : public PowerPlans {
 public:
  static constexpr char kUnavailable[] = "no power-scheme interface on this system";

  // The kernel's files below `sys_root` and `proc_root` (tests give folders of their own).
  explicit LinuxPowerPlans(QString sys_root = QStringLiteral("/sys"),
                           QString proc_root = QStringLiteral("/proc"))
      : sys_root_(std::move(sys_root)), proc_root_(std::move(proc_root)) {}

  std::optional<PowerScheme> active_scheme(std::string* error) override;
  std::vector<QString> scheme_ids(std::string* error) override;
  std::optional<QString> friendly_name(const QString&) override { return std::nullopt; }
  bool set_friendly_name(const QString&, const QString&, std::string* error) override;
  std::optional<QString> duplicate_scheme(const QString&, std::string* error) override;
  bool set_active(const QString&, std::string* error) override;
  bool write_value(const QString&, const QString&, const QString&, bool, std::uint32_t,
                   std::string* error) override;
  std::optional<QString> last_wake_report(std::chrono::milliseconds,
                                          std::string* unavailable) override;

 private:
  QString sys_root_;
  QString proc_root_;
};
