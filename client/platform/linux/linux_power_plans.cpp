#include "client/platform/linux/linux_power_plans.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <thread>

#include "client/platform/linux/dbus_refusals.h"

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kPerformance = QStringLiteral("performance");
// The program's name in the daemon's list of holds, as its desktop entry names it.
const QString kApplicationId = QStringLiteral("com.velquor.Velquor");

template <typename T>
T unavailable(std::string* error, T result) {
  if (error) *error = LinuxPowerPlans::kUnavailable;
  return result;
}

// The "Profile" of each entry of the daemon's "Profiles" (an array of dictionaries).
QStringList profile_names(const QVariant& value) {
  QStringList names;
  const QDBusArgument list = value.value<QDBusArgument>();
  if (list.currentType() != QDBusArgument::ArrayType) return names;
  list.beginArray();
  while (!list.atEnd()) {
    QVariantMap entry;
    list >> entry;
    const QString name = entry.value(QStringLiteral("Profile")).toString();
    if (!name.isEmpty()) names << name;
  }
  list.endArray();
  return names;
}

// Why a call to the daemon failed, in the words of its error answer.
std::string refusal_text(const QDBusMessage& reply) {
  switch (dbus_refusal(reply.errorName())) {
    case DbusRefusal::service_absent:
      return "the power profiles daemon is not running";
    case DbusRefusal::timed_out:
      return "the power profiles daemon did not answer in time";
    case DbusRefusal::no_agent:
      return "the system wants an administrator's password, and there is no agent to ask for it";
    case DbusRefusal::denied:
      return "the system did not authorise it";
    case DbusRefusal::other:
      break;
  }
  const QString message = reply.errorMessage();
  return (message.isEmpty() ? reply.errorName()
                            : reply.errorName() + QStringLiteral(": ") + message)
      .toStdString();
}

std::atomic<unsigned> connection_count{0};

}  // namespace

LinuxPowerPlans::LinuxPowerPlans(QString sys_root, QString proc_root, QString bus_address)
    : sys_root_(std::move(sys_root)),
      proc_root_(std::move(proc_root)),
      connection_name_(bus_address.isEmpty()
                           ? QString()
                           : QStringLiteral("velquor-power-profiles-%1").arg(++connection_count)),
      bus_(bus_address.isEmpty() ? QDBusConnection::systemBus()
                                 : QDBusConnection::connectToBus(bus_address, connection_name_)) {
  if (!bus_.isConnected()) {
    absence_ = HoldAbsence::no_system_bus;
    return;
  }
  watcher_ =
      new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          &LinuxPowerPlans::onOwnerChanged);
  bus_.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
               SLOT(onPropertiesChanged(QDBusMessage)));
  bus_.connect(kService, kPath, kService, QStringLiteral("ProfileReleased"), this,
               SLOT(onProfileReleased(uint)));
  refresh();
}

LinuxPowerPlans::~LinuxPowerPlans() {
  // The daemon ends the holds of a connection that goes.
  if (!connection_name_.isEmpty()) QDBusConnection::disconnectFromBus(connection_name_);
}

void LinuxPowerPlans::refresh() {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("GetAll"));
  call << kService;
  const unsigned question = ++question_;
  auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending, question] {
    pending->deleteLater();
    if (question != question_) return;
    const QDBusMessage reply = pending->reply();
    {
      std::lock_guard lock(mutex_);
      if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().first());
        profiles_ = profile_names(properties.value(QStringLiteral("Profiles")));
        absence_ = profiles_.contains(kPerformance) ? HoldAbsence::none
                                                    : HoldAbsence::no_performance_profile;
      } else {
        profiles_.clear();
        absence_ = HoldAbsence::daemon_not_running;
      }
    }
    changed();
  });
}

void LinuxPowerPlans::changed() {
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
  }
  if (handler) handler();
}

void LinuxPowerPlans::onOwnerChanged(const QString&, const QString&, const QString& new_owner) {
  {
    // Holds belong to the daemon that gave them: a new one (or none) knows none of them.
    std::lock_guard lock(mutex_);
    for (auto it = holds_.begin(); it != holds_.end();) {
      it = it->second == new_owner ? std::next(it) : holds_.erase(it);
    }
    if (new_owner.isEmpty()) {
      profiles_.clear();
      absence_ = HoldAbsence::daemon_not_running;
    }
  }
  if (new_owner.isEmpty()) {
    ++question_;
    changed();
    return;
  }
  refresh();
}

void LinuxPowerPlans::onPropertiesChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  if (arguments.size() < 3) return;
  const QVariantMap properties = qdbus_cast<QVariantMap>(arguments.at(1));
  const QStringList invalidated = arguments.at(2).toStringList();
  const QString profiles = QStringLiteral("Profiles");
  if (properties.contains(profiles) || invalidated.contains(profiles)) refresh();
}

void LinuxPowerPlans::onProfileReleased(uint hold) {
  {
    std::lock_guard lock(mutex_);
    if (holds_.erase(hold) == 0) return;
  }
  changed();
}

void LinuxPowerPlans::on_holds_changed(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

PowerPlans::HoldAbsence LinuxPowerPlans::performance_hold_absence(QStringList* profiles) {
  std::lock_guard lock(mutex_);
  if (profiles) *profiles = profiles_;
  return absence_;
}

std::optional<std::uint32_t> LinuxPowerPlans::hold_profile(const QString& reason, bool may_ask,
                                                           std::string* error) {
  if (!bus_.isConnected()) {
    if (error) *error = "there is no system message bus";
    return std::nullopt;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("HoldProfile"));
  call << kPerformance << reason << kApplicationId;
  call.setInteractiveAuthorizationAllowed(may_ask);
  const QDBusMessage reply = answer(call, may_ask ? kAskingTimeLimit : kQuickTimeLimit);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    if (error) *error = refusal_text(reply);
    return std::nullopt;
  }
  const std::uint32_t hold = reply.arguments().first().toUInt();
  std::lock_guard lock(mutex_);
  holds_[hold] = reply.service();
  return hold;
}

bool LinuxPowerPlans::release_profile(std::uint32_t hold, std::string* error) {
  {
    std::lock_guard lock(mutex_);
    if (holds_.find(hold) == holds_.end()) return true;  // ended already
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("ReleaseProfile"));
  call << hold;
  const QDBusMessage reply = answer(call, kQuickTimeLimit);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    // A daemon that knows the hold no longer has ended it.
    if (dbus_refusal(reply.errorName()) != DbusRefusal::service_absent &&
        reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.InvalidArgs")) {
      if (error) *error = refusal_text(reply);
      return false;
    }
  }
  std::lock_guard lock(mutex_);
  holds_.erase(hold);
  return true;
}

QDBusMessage LinuxPowerPlans::answer(const QDBusMessage& call, std::chrono::milliseconds limit) {
  // The program's end stops the wait (a password question may stay open for minutes).
  QDBusMessage reply = waits_.call(bus_, call, limit);
  if (reply.errorName() == DbusWaits::kCalledOff) {
    return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                 QStringLiteral("the program is ending"));
  }
  return reply;
}

bool LinuxPowerPlans::hold_in_force(std::uint32_t hold) {
  std::lock_guard lock(mutex_);
  return holds_.find(hold) != holds_.end();
}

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
