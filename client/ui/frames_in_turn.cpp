#include "client/ui/frames_in_turn.h"

#include <QtGui/private/qrhi_p.h>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <atomic>
#include <mutex>

#include "client/log/log.h"

namespace {

constexpr char kTaken[] = "_vq_frames_in_turn";

std::atomic<bool> inTurnsNow{false};

// Held by the thread that draws a window from the start of its frame to its end. Recursive: the
// basic render loop draws every window on one thread, and a frame begun there inside another's
// does not wait for itself.
std::recursive_mutex drawing;
// The frames of this thread that hold the lock: a frame begun before the rasterizer was known
// ends without it.
thread_local int framesHolding = 0;

void frameBegins() {
  if (!inTurnsNow.load(std::memory_order_acquire)) return;
  drawing.lock();
  ++framesHolding;
}

void frameEnds() {
  if (framesHolding == 0) return;
  --framesHolding;
  drawing.unlock();
}

// The graphics device the first window draws with, once known.
std::mutex deviceLock;
QByteArray firstDevice;

// On the thread that draws the window, its graphics just made.
void graphicsReady(QQuickWindow* window) {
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
      !FramesInTurn::isSoftwareRasterizer(driver.deviceName)) {
    return;
  }
  if (!inTurnsNow.exchange(true, std::memory_order_acq_rel)) {
    log_info("The windows draw with the software rasterizer " + driver.deviceName.toStdString() +
             ": their frames take turns");
  }
}

// The window's frames, from the start of each to its end, take turns with those of the other
// windows taken (once per window).
void take(QQuickWindow* window) {
  if (window->property(kTaken).toBool()) return;
  window->setProperty(kTaken, true);
  QObject::connect(
      window, &QQuickWindow::sceneGraphInitialized, window, [window] { graphicsReady(window); },
      Qt::DirectConnection);
  // Qt emits the two in pairs on the thread that draws the window, a failed start of a frame
  // included.
  QObject::connect(window, &QQuickWindow::beforeFrameBegin, window, frameBegins,
                   Qt::DirectConnection);
  QObject::connect(window, &QQuickWindow::afterFrameEnd, window, frameEnds, Qt::DirectConnection);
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

QByteArray FramesInTurn::graphicsDevice() {
  const std::lock_guard<std::mutex> lock(deviceLock);
  return firstDevice;
}

bool FramesInTurn::isSoftwareRasterizer(const QByteArray& deviceName) {
  // Qt names an OpenGL device by its vendor, renderer and version ("Mesa/X.org llvmpipe (LLVM
  // 15.0.6, 256 bits) 4.5 (Compatibility Profile) Mesa 22.3.6").
  return deviceName.contains("llvmpipe") || deviceName.contains("softpipe");
}
