#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// Calls on a message bus that wait for their answer on the calling thread, each up to its own
// time limit, and that the program's end calls off: from call_off() on, a call that waits, and
// every later one, answers at once with an error named kCalledOff. The bus's own thread takes the
// answer, so a caller needs no event loop. Any thread.
class DbusWaits {
 public:
  static inline const QString kCalledOff = QStringLiteral("com.velquor.Error.CalledOff");

  // The answer, or an error: the bus's (NoReply once `limit` has passed), or kCalledOff.
  QDBusMessage call(const QDBusConnection& bus, const QDBusMessage& message,
                    std::chrono::milliseconds limit) const;
  // Whether `service` has an owner on `bus` now; false too when the bus gave no answer.
  bool has_owner(const QDBusConnection& bus, const QString& service,
                 std::chrono::milliseconds limit) const;
  void call_off();
  bool called_off() const { return called_off_.load(); }

 private:
  std::atomic<bool> called_off_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable off_;
};
