#include "tests/qml/support/frames_in_turn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QQuickWindow>

#include <mutex>

namespace {

constexpr char kTaken[] = "_vq_frames_in_turn";

// Held by the thread that draws a window from the start of its frame to its end. Recursive: the
// basic render loop draws every window on the test's thread, and a frame begun there inside
// another's does not wait for itself.
std::recursive_mutex drawing;

void frameBegins() { drawing.lock(); }

void frameEnds() { drawing.unlock(); }

}  // namespace

FramesInTurn::FramesInTurn(QObject* application) : QObject(application) {
  application->installEventFilter(this);
}

bool FramesInTurn::eventFilter(QObject* watched, QEvent* event) {
  // Before the window's render thread starts: it draws only once it has a surface.
  if (event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceCreated) {
    if (auto* window = qobject_cast<QQuickWindow*>(watched)) take(window);
  }
  return QObject::eventFilter(watched, event);
}

void FramesInTurn::take(QQuickWindow* window) {
  if (window->property(kTaken).toBool()) return;
  window->setProperty(kTaken, true);
  // Qt emits the two in pairs on the thread that draws the window, a failed start of a frame
  // included.
  connect(window, &QQuickWindow::beforeFrameBegin, window, frameBegins, Qt::DirectConnection);
  connect(window, &QQuickWindow::afterFrameEnd, window, frameEnds, Qt::DirectConnection);
}
