#pragma once

#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

// Asks `window` for a frame and returns once it has been shown (or after 5 s, a guard against a
// hang rather than a measurement).
inline void wait_for_frame(QQuickWindow* window) {
  QEventLoop loop;
  QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  window->update();
  loop.exec();
}
