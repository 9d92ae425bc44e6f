#include "client/platform/linux/linux_power_plans.h"

#include <QFile>
#include <QStringList>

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

std::optional<QString> LinuxPowerPlans::last_wake_report(std::chrono::milliseconds,
                                                         std::string* unavailable) {
  QFile irq(sys_root_ + QStringLiteral("/power/pm_wakeup_irq"));
  if (!irq.exists()) {
    if (unavailable) {
      *unavailable = "this kernel records no wakeup interrupt (no /sys/power/pm_wakeup_irq)";
    }
    return std::nullopt;
  }
  // The kernel answers no data when no interrupt woke the machine since the last suspend.
  const QByteArray number = irq.open(QIODevice::ReadOnly) ? irq.readAll().trimmed() : QByteArray();
  bool ok = false;
  const int line = number.toInt(&ok);
  if (!ok) return QStringLiteral("no wakeup interrupt recorded by the kernel");
  // Its row of /proc/interrupts: "  9:  counts per CPU  chip  type  devices".
  QFile interrupts(proc_root_ + QStringLiteral("/interrupts"));
  QString devices;
  if (interrupts.open(QIODevice::ReadOnly)) {
    const QByteArray prefix = QByteArray::number(line) + ':';
    while (!interrupts.atEnd()) {
      const QStringList fields =
          QString::fromLatin1(interrupts.readLine()).simplified().split(QLatin1Char(' '));
      if (fields.isEmpty() || fields.first().toLatin1() != prefix) continue;
      devices = fields.last();
      break;
    }
  }
  return devices.isEmpty() ? QStringLiteral("interrupt %1").arg(line)
                           : QStringLiteral("interrupt %1 (%2)").arg(line).arg(devices);
}
