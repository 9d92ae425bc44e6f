#include "tests/qml/frame_wait.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqml.h>

bool FrameWait::waitForFrame(QObject* target, int timeoutMs) const {
  QQuickWindow* window = qobject_cast<QQuickWindow*>(target);
  if (!window) {
    if (auto* item = qobject_cast<QQuickItem*>(target)) window = item->window();
  }
  if (!window || !window->isVisible()) return false;
  QEventLoop loop;
  bool drawn = false;
  // Queued to the loop, which lives on this thread: the render thread only posts an event.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, &loop,
      [&] {
        drawn = true;
        loop.quit();
      },
      Qt::QueuedConnection);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  window->update();
  loop.exec();
  return drawn;
}

void register_frame_wait() {
  qmlRegisterSingletonType<FrameWait>("VelquorFrames", 1, 0, "Frames",
                                      [](QQmlEngine*, QJSEngine*) -> QObject* { return new FrameWait; });
}
