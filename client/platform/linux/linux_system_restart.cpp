#include "client/platform/linux/linux_system_restart.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include <atomic>

#include "client/platform/linux/dbus_refusals.h"

namespace {

std::atomic<unsigned> connection_count{0};

// What logind's error answer to a restart says kept it.
RestartOutcome restart_refusal(const QString& error) {
  switch (dbus_refusal(error)) {
    case DbusRefusal::service_absent:
      return RestartOutcome::login_manager_not_running;
    case DbusRefusal::no_agent:
      return RestartOutcome::no_agent;
    case DbusRefusal::denied:
      return RestartOutcome::refused;
    case DbusRefusal::timed_out:
      return RestartOutcome::timed_out;
    case DbusRefusal::other:
      break;
  }
  return RestartOutcome::failed;
}

}  // namespace

LinuxSystemRestart::LinuxSystemRestart(const QString& bus_address)
    : connection_name_(bus_address.isEmpty()
                           ? QString()
                           : QStringLiteral("velquor-restart-%1").arg(++connection_count)),
      bus_(bus_address.isEmpty() ? QDBusConnection::systemBus()
                                 : QDBusConnection::connectToBus(bus_address, connection_name_)) {}

LinuxSystemRestart::~LinuxSystemRestart() {
  if (!connection_name_.isEmpty()) QDBusConnection::disconnectFromBus(connection_name_);
}

// No facility of the program here waits for a restart: the packet-capture path opens its TAP
// devices at once, and the distribution's /run/reboot-required speaks of updated packages, not of
// anything a restart would make available to the program.
bool LinuxSystemRestart::reboot_pending() { return false; }

bool LinuxSystemRestart::start_reboot_marker(const QString& program) {
  std::lock_guard lock(mutex_);
  recorded_.append(QStringLiteral("start ") + program);
  return false;
}

void LinuxSystemRestart::restart_computer(QObject* context, RestartDone done) {
  if (!bus_.isConnected()) {
    QMetaObject::invokeMethod(
        context, [done] { done(RestartOutcome::no_system_bus, std::string()); },
        Qt::QueuedConnection);
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Reboot"));
  // logind's own argument lets polkit ask the user, as the message's flag does.
  call << true;
  call.setInteractiveAuthorizationAllowed(true);
  auto* pending =
      new QDBusPendingCallWatcher(bus_.asyncCall(call, static_cast<int>(limit_.count())), context);
  QObject::connect(pending, &QDBusPendingCallWatcher::finished, context, [pending, done] {
    pending->deleteLater();
    const QDBusMessage reply = pending->reply();
    if (reply.type() == QDBusMessage::ReplyMessage) {
      done(RestartOutcome::started, std::string());
      return;
    }
    const QString words = reply.errorMessage().isEmpty()
                              ? reply.errorName()
                              : reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    done(restart_refusal(reply.errorName()), words.toStdString());
  });
}

QStringList LinuxSystemRestart::recorded() const {
  std::lock_guard lock(mutex_);
  return recorded_;
}
