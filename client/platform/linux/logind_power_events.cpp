/*
 * Turns logind's sleep signal into a call of one stored handler, using a connection that is made
 * on demand and undone by the destructor.
 */
#include "client/platform/linux/logind_power_events.h"

#include <QDBusConnection>

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kPrepareForSleep = QStringLiteral("PrepareForSleep");

}  // namespace

LogindPowerEvents::LogindPowerEvents() = default;

LogindPowerEvents::~LogindPowerEvents() {
  if (connected_) {
    QDBusConnection::systemBus().disconnect(kLogindService, kLogindPath, kLogindInterface, kPrepareForSleep, this,
                                            SLOT(onPrepareForSleep(bool)));
  }
}

void LogindPowerEvents::on_resume(std::function<void()> handler) {
  handler_ = std::move(handler);
  // The signal is connected once; later calls only swap the handler. After a failed connection the
  // next call tries again.
  if (connected_ || !handler_) return;
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return;
  connected_ = bus.connect(kLogindService, kLogindPath, kLogindInterface, kPrepareForSleep, this,
                           SLOT(onPrepareForSleep(bool)));
}

void LogindPowerEvents::onPrepareForSleep(bool starting) {
  // The signal comes twice per sleep, with true before it and false after waking.
  if (!starting && handler_) handler_();
}
