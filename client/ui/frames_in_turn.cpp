#include "client/ui/frames_in_turn.h"

#include <QtGui/private/qrhi_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

#include "client/log/log.h"
#include "client/ui/gl_share_context.h"

namespace {

constexpr char kTaken[] = "_vq_frames_in_turn";
constexpr char kThreadWatched[] = "_vq_frames_in_turn_thread";

std::atomic<bool> inTurnsNow{false};

// Held by the thread that does a window's graphics work, from its start to its end. Recursive:
// the basic render loop draws every window on one thread, and a frame begun there inside
// another's does not wait for itself.
std::recursive_mutex drawing;
// The frames of this thread that hold the lock: a frame begun before the rasterizer was known
// ends without it.
thread_local int framesHolding = 0;
// This thread's work outside a frame that holds the lock (a grab, the teardown of a window).
thread_local int workHolding = 0;

void frameBegins() {
  if (!inTurnsNow.load(std::memory_order_acquire)) return;
  drawing.lock();
  ++framesHolding;
}

void workEnds() {
  if (workHolding == 0) return;
  --workHolding;
  drawing.unlock();
}

// A teardown that the thread did not end with (it went on drawing) ends with the next frame.
thread_local bool teardownHolding = false;

void frameEnds() {
  if (framesHolding == 0) return;
  --framesHolding;
  drawing.unlock();
  if (teardownHolding && framesHolding == 0) {
    teardownHolding = false;
    workEnds();
  }
}

bool holding() { return framesHolding > 0 || workHolding > 0; }

// Begins work outside a frame on this thread, holding the lock until workEnds().
void holdForWork() {
  drawing.lock();
  ++workHolding;
}

// The render thread's own work outside a frame: Qt 6.4's threaded render loop grabs a window
// (QQuickWindow::grabWindow) with a frame of its own that emits neither beforeFrameBegin nor
// afterFrameEnd: it synchronizes and renders the scene, reads the picture back and ends the
// frame. Its synchronization (or rendering) is the first sign of it; a job posted to the render
// thread then runs right after the grab, and the lock is let go when it is run or dropped there
// (dropped at once where the window shows no more).
class WorkEnds : public QRunnable {
 public:
  explicit WorkEnds(bool* droppedAtOnce)
      : thread_(std::this_thread::get_id()), droppedAtOnce_(droppedAtOnce) {}
  ~WorkEnds() override {
    if (droppedAtOnce_) {
      *droppedAtOnce_ = true;
    } else if (std::this_thread::get_id() == thread_) {
      workEnds();
    }
  }
  void run() override {}
  void posted() { droppedAtOnce_ = nullptr; }

 private:
  std::thread::id thread_;
  bool* droppedAtOnce_;
};

// A grab whose job could not be posted lets the lock go after its render pass (its read-back
// then goes without it: a window that no longer shows).
thread_local const QQuickWindow* workEndsAfterRendering = nullptr;

void workBegins(QQuickWindow* window) {
  if (!inTurnsNow.load(std::memory_order_acquire) || holding()) return;
  holdForWork();
  bool droppedAtOnce = false;
  auto* ends = new WorkEnds(&droppedAtOnce);
  window->scheduleRenderJob(ends, QQuickWindow::NoStage);
  if (droppedAtOnce) {
    workEndsAfterRendering = window;
  } else {
    ends->posted();
  }
}

void renderingEnds(QQuickWindow* window) {
  if (workEndsAfterRendering != window) return;
  workEndsAfterRendering = nullptr;
  workEnds();
}

// The teardown of a window's scene graph and graphics on its render thread: the scene graph is
// invalidated, then the swap chain and the context are destroyed and the thread ends. That is so
// when the window is being deleted, or hides and drops its graphics while hidden; the lock is
// let go when the thread ends.
void teardownBegins(QQuickWindow* window) {
  if (!inTurnsNow.load(std::memory_order_acquire) || teardownHolding) return;
  if (!QQuickWindowPrivate::get(window)->inDestructor && window->isPersistentGraphics()) return;
  holdForWork();
  teardownHolding = true;
}

// On the thread that draws the window: when it ends it lets go of the lock.
void watchThread() {
  QThread* thread = QThread::currentThread();
  if (thread->property(kThreadWatched).toBool()) return;
  thread->setProperty(kThreadWatched, true);
  QObject::connect(
      thread, &QThread::finished, thread,
      [] {
        teardownHolding = false;
        while (workHolding > 0) workEnds();
        while (framesHolding > 0) frameEnds();
      },
      Qt::DirectConnection);
}

// The graphics device the first window draws with, once known.
std::mutex deviceLock;
QByteArray firstDevice;

// On the thread that draws the window, its graphics just made.
void graphicsReady(QQuickWindow* window) {
  watchThread();
  if (inTurnsNow.load()) return;
  QSGRendererInterface* renderer = window->rendererInterface();
  if (!renderer) return;
  auto* rhi = static_cast<QRhi*>(renderer->getResource(window, QSGRendererInterface::RhiResource));
  if (!rhi) return;
  const QRhiDriverInfo driver = rhi->driverInfo();
  {
    const std::lock_guard<std::mutex> lock(deviceLock);
    if (firstDevice.isEmpty()) firstDevice = driver.deviceName;
  }
  if (driver.deviceType != QRhiDriverInfo::CpuDevice &&
      // Qt names an OpenGL device by its vendor, renderer and version ("Mesa/X.org llvmpipe
      // (LLVM 15.0.6, 256 bits) 4.5 (Compatibility Profile) Mesa 22.3.6").
      !software_rasteriser(driver.deviceName)) {
    return;
  }
  if (!inTurnsNow.exchange(true, std::memory_order_acq_rel)) {
    log_info("The windows draw with the software rasterizer " + driver.deviceName.toStdString() +
             ": their frames take turns");
  }
}

// The window's graphics work, from the start of each piece to its end, takes turns with that of
// the other windows taken (once per window).
void take(QQuickWindow* window) {
  if (window->property(kTaken).toBool()) return;
  window->setProperty(kTaken, true);
  const auto on = [window](auto signal, auto handler) {
    QObject::connect(
        window, signal, window, [window, handler] { handler(window); }, Qt::DirectConnection);
  };
  on(&QQuickWindow::sceneGraphInitialized, graphicsReady);
  // Qt emits the two in pairs on the thread that draws the window, a failed start of a frame
  // included.
  on(&QQuickWindow::beforeFrameBegin, [](QQuickWindow*) { frameBegins(); });
  on(&QQuickWindow::afterFrameEnd, [](QQuickWindow*) { frameEnds(); });
  on(&QQuickWindow::beforeSynchronizing, workBegins);
  on(&QQuickWindow::beforeRendering, workBegins);
  on(&QQuickWindow::afterRendering, renderingEnds);
  on(&QQuickWindow::sceneGraphInvalidated, teardownBegins);
}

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

bool FramesInTurn::inTurns() { return inTurnsNow.load(); }

bool FramesInTurn::holdsTurn() { return holding(); }

QByteArray FramesInTurn::graphicsDevice() {
  const std::lock_guard<std::mutex> lock(deviceLock);
  return firstDevice;
}
