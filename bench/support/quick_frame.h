#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

// Asks `window` for a frame and returns once it has been shown (or after `guard_ms`, a guard
// against a hang rather than a measurement). The GUI thread sleeps in its event loop meanwhile.
inline void wait_for_frame(QQuickWindow* window, int guard_ms = 5000) {
  QEventLoop loop;
  QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(guard_ms, &loop, &QEventLoop::quit);
  window->update();
  loop.exec();
}

// Runs the event loop until `done` holds or `timeout_ms` have passed; false on the timeout. The
// GUI thread polls without sleeping, so its CPU time includes the wait.
inline bool spin_until(const std::function<bool()>& done, int timeout_ms = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeout_ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// As wait_for_frame(), polling through spin_until(); false when no frame came within 5 s.
inline bool spin_for_frame(QQuickWindow* window) {
  bool swapped = false;
  const auto connection =
      QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
  window->update();
  const bool ok = spin_until([&] { return swapped; }, 5000);
  QObject::disconnect(connection);
  return ok;
}
