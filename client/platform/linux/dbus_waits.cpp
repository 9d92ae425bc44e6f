#include "client/platform/linux/dbus_waits.h"

#include <QDBusPendingCall>

namespace {

// How often a waiting call looks whether its answer has come: the bus's thread takes it, and
// tells no waiter of this thread.
constexpr std::chrono::milliseconds kLook{10};

}  // namespace

QDBusMessage DbusWaits::call(const QDBusConnection& bus, const QDBusMessage& message,
                             std::chrono::milliseconds limit, WaitSite site) const {
  window_waits::check_wait("bus call", site);
  const auto called_off_answer = [&message] {
    return message.createErrorReply(kCalledOff, QStringLiteral("The program ends."));
  };
  if (called_off_) return called_off_answer();
  const unsigned ends = ends_.load();
  const QDBusPendingCall pending = bus.asyncCall(message, static_cast<int>(limit.count()));
  std::unique_lock lock(mutex_);
  while (!pending.isFinished()) {
    if (off_.wait_for(lock, kLook,
                      [this, ends] { return called_off_.load() || ends_.load() != ends; })) {
      return called_off_answer();
    }
  }
  return pending.reply();
}

bool DbusWaits::has_owner(const QDBusConnection& bus, const QString& service,
                          std::chrono::milliseconds limit, WaitSite site) const {
  if (!bus.isConnected()) return false;
  QDBusMessage question = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
  question << service;
  const QDBusMessage answer = call(bus, question, limit, site);
  return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
         answer.arguments().first().toBool();
}

void DbusWaits::call_off() {
  {
    std::lock_guard lock(mutex_);
    called_off_ = true;
  }
  off_.notify_all();
}

void DbusWaits::end_waits_under_way() {
  {
    std::lock_guard lock(mutex_);
    ++ends_;
  }
  off_.notify_all();
}
