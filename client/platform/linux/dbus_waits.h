#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "client/common/window_waits.h"

// Calls on a message bus that wait for their answer on the calling thread, each up to its own
// time limit, and that the program's end calls off: from call_off() on, a call that waits, and
// every later one, answers at once with an error named kCalledOff. The bus's own thread takes the
// answer, so a caller needs no event loop. Any thread; each call passes the guard against waiting
// on the window's thread ("bus call"), named for its caller's site.
class DbusWaits {
 public:
  static inline const QString kCalledOff = QStringLiteral("com.velquor.Error.CalledOff");

  // The answer, or an error: the bus's (NoReply once `limit` has passed), or kCalledOff.
  QDBusMessage call(const QDBusConnection& bus, const QDBusMessage& message,
                    std::chrono::milliseconds limit, WaitSite site = WaitSite::here()) const;
  // Whether `service` has an owner on `bus` now; false too when the bus gave no answer.
  bool has_owner(const QDBusConnection& bus, const QString& service,
                 std::chrono::milliseconds limit, WaitSite site = WaitSite::here()) const;
  void call_off();
  bool called_off() const { return called_off_.load(); }
  // Ends the calls that wait now as call_off() does; the calls made later wait again.
  void end_waits_under_way();

 private:
  std::atomic<bool> called_off_{false};
  std::atomic<unsigned> ends_{0};
  mutable std::mutex mutex_;
  mutable std::condition_variable off_;
};
