#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

// Runs posted events, zero-delay timers and deferred deletions.
inline void drain_events() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Processes events until `done` holds or a generous limit passes (a hang guard, not a timing
// assertion). Runs that wait on network peers pass a longer limit.
template <typename Pred>
bool wait_for(Pred done, int limit_ms = 10000) {
  QDeadlineTimer limit(limit_ms);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}
