#include "tests/qml/frame_wait.h"

#include <QEventLoop>
#include <QtGlobal>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqml.h>
#include <private/qabstractanimation_p.h>

#include <atomic>
#include <memory>

QQuickWindow* window_of(QObject* target) {
  if (auto* window = qobject_cast<QQuickWindow*>(target)) return window;
  if (auto* item = qobject_cast<QQuickItem*>(target)) return item->window();
  return nullptr;
}

bool FrameWait::waitForFrame(QObject* target, int timeoutMs) const {
  QQuickWindow* window = window_of(target);
  if (!window || !window->isVisible()) return false;
  // A frame can be on its way when the wait begins: it was synchronized before the changes the
  // caller waits for, and its swap must not count. The render thread notes each synchronization
  // and each swap after one, in their order; the swap's notice then reaches this thread queued.
  // The direct handlers keep their own share of the state, so a render thread still inside one
  // when the wait ends touches nothing of this call.
  struct State {
    std::atomic<bool> synchronized{false};
    std::atomic<bool> swapped{false};
  };
  const auto state = std::make_shared<State>();
  const QMetaObject::Connection synchronizing = QObject::connect(
      window, &QQuickWindow::beforeSynchronizing, window,
      [state] { state->synchronized = true; }, Qt::DirectConnection);
  const QMetaObject::Connection swapping = QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [state] {
        if (state->synchronized) state->swapped = true;
      },
      Qt::DirectConnection);
  QEventLoop loop;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, &loop,
      [&] {
        if (state->swapped) loop.quit();
      },
      Qt::QueuedConnection);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  window->update();
  loop.exec();
  QObject::disconnect(synchronizing);
  QObject::disconnect(swapping);
  return state->swapped;
}

int FrameWait::runningAnimations() const {
  QUnifiedTimer* timer = QUnifiedTimer::instance(false);
  return timer ? timer->runningAnimationCount() : 0;
}

void prepare_runner_rendering() {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  // A running animation asks for its next frame as soon as one is drawn; the window grants it
  // after this idle time (5 ms by Qt's default). Mesa's software rasterizer takes tens of
  // milliseconds a frame, so a spinner or a countdown bar otherwise keeps a core drawing for as
  // long as it runs. Animations advance by the clock, not by frames: they reach the same states
  // with fewer frames drawn in between. The Quick Test suites together (ctest -L qml, ten at a
  // time on eight cores) take 642 CPU s at 50 ms and 519 at 100, and 144 against 161 s of wall:
  // the two-core `make test` is bound by processor time.
  if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "100");
  }
}

void register_frame_wait() {
  qmlRegisterSingletonType<FrameWait>("VelquorFrames", 1, 0, "Frames",
                                      [](QQmlEngine*, QJSEngine*) -> QObject* { return new FrameWait; });
}
