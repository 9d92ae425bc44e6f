#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>

#include "client/platform/linux/dbus_waits.h"
#include "client/platform/power_plans.h"

class QDBusMessage;
class QDBusServiceWatcher;

// Power profiles through the power profiles daemon on the system bus (net.hadess.PowerProfiles:
// "power-saver", "balanced" and, where the machine's drivers offer it, "performance"). This system
// keeps no power schemes: every scheme call fails and says so. The program's own scheme is the
// performance profile held for it (HoldProfile, ended by ReleaseProfile): the daemon ends the hold
// when the user picks a profile and when the program's bus connection goes, and gives back the
// profile the user had, so nothing of the user's choice is read, saved or set here.
//
// What the daemon offers is followed from its own announcements (its name on the bus, its
// properties, its ProfileReleased) on the thread that made this object, so that a question asked
// on the window's thread waits for nobody: until the daemon's first answer the profile reads as
// not known yet. A hold waits for the daemon's answer on the caller's thread.
//
// What woke the machine is the kernel's wakeup interrupt (/sys/power/pm_wakeup_irq, with its name
// from /proc/interrupts), where the kernel records one; logind tells only that the machine
// resumed.
class LinuxPowerPlans : public QObject, public PowerPlans {
  Q_OBJECT

 public:
  static constexpr char kUnavailable[] = "no power-scheme interface on this system";
  static inline const QString kService = QStringLiteral("net.hadess.PowerProfiles");
  static inline const QString kPath = QStringLiteral("/net/hadess/PowerProfiles");
  // How long a hold may wait for the daemon: with the user asked (polkit's agent), and without.
  static constexpr std::chrono::milliseconds kAskingTimeLimit{std::chrono::minutes(2)};
  static constexpr std::chrono::milliseconds kQuickTimeLimit{1000};

  // The kernel's files below `sys_root` and `proc_root`, the daemon on the system bus or on the
  // bus at `bus_address` (tests give their own).
  explicit LinuxPowerPlans(QString sys_root = QStringLiteral("/sys"),
                           QString proc_root = QStringLiteral("/proc"),
                           QString bus_address = QString());
  ~LinuxPowerPlans() override;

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

  HoldAbsence performance_hold_absence(QStringList* profiles) override;
  bool hold_in_force(std::uint32_t hold) override;
  void on_holds_changed(std::function<void()> handler) override;
  void cancel_waits() override { waits_.end_waits_under_way(); }

 protected:
  std::optional<std::uint32_t> hold_profile(const QString& reason, bool may_ask,
                                            std::string* error) override;
  bool release_profile(std::uint32_t hold, std::string* error) override;

 private:
  Q_SLOT void onOwnerChanged(const QString& name, const QString& old_owner,
                             const QString& new_owner);
  Q_SLOT void onPropertiesChanged(const QDBusMessage& message);
  Q_SLOT void onProfileReleased(uint hold);
  // Asks the daemon for its profiles; the answer comes on this object's thread.
  void refresh();
  void changed();
  // The daemon's answer to `call`, waited for on the calling thread up to `limit` or until the
  // waits under way are cancelled (then an error answer).
  QDBusMessage answer(const QDBusMessage& call, std::chrono::milliseconds limit);

  QString sys_root_;
  QString proc_root_;
  QString connection_name_;
  QDBusConnection bus_;
  QDBusServiceWatcher* watcher_ = nullptr;
  // Answers that came after a newer question are dropped.
  unsigned question_ = 0;
  DbusWaits waits_;

  std::mutex mutex_;
  HoldAbsence absence_ = HoldAbsence::asking;
  QStringList profiles_;
  // The program's holds in force, with the daemon (its unique bus name) that gave each.
  std::map<std::uint32_t, QString> holds_;
  std::function<void()> handler_;
};
