/*
 * Turns bursts of screen, DPI and resume events into one delayed pass that puts the main window on
 * the right screen and refreshes its device pixel ratio. The constructor's Qt connections and the
 * power callback all end in scheduleDisplayResync, which makes a single-shot timer when there is
 * none and otherwise restarts it, so the latest call's delay decides when the pass runs. On
 * timeout the timer calls isMuxSwitch, then resyncWindowDpi, then emits resynced. The timer
 * belongs to the window and not to the filter, so its callback checks both through QPointer.
 */
#include "client/ui/window_display_filter.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <utility>

#include "client/log/log.h"
#include "client/platform/power_events.h"
#include "client/ui/find_main_window.h"

WindowDisplayFilter::WindowDisplayFilter(PowerEvents* power, Delays delays,
                                         std::function<void()> after_resume)
    : power_(power), delays_(delays), afterResume_(std::move(after_resume)) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app) {
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
      watchScreen(screen);
      scheduleDisplayResync("display change", delays_.display_ms);
    });
    connect(app, &QGuiApplication::screenRemoved, this,
            [this] { scheduleDisplayResync("display change", delays_.display_ms); });
    connect(app, &QGuiApplication::primaryScreenChanged, this,
            [this] { scheduleDisplayResync("display change", delays_.display_ms); });
  }
  // The resume needs no synchronous work here: the wake source is not read on the GUI thread.
  if (power_) {
    // This callback is no Qt connection, so Qt does not drop it with the filter; the weak pointer
    // turns a late call into nothing.
    QPointer<WindowDisplayFilter> self(this);
    power_->on_resume([self] {
      if (!self) return;
      self->scheduleDisplayResync("resume", self->delays_.resume_ms);
      if (self->afterResume_) self->afterResume_();
    });
  }
}

WindowDisplayFilter::~WindowDisplayFilter() {
  if (power_) power_->on_resume({});
}

void WindowDisplayFilter::watchScreen(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this,
          [this] { scheduleDisplayResync("display change", delays_.display_ms); });
  connect(screen, &QScreen::logicalDotsPerInchChanged, this,
          [this] { scheduleDisplayResync("DPI change", delays_.dpi_ms); });
  connect(screen, &QScreen::physicalDotsPerInchChanged, this,
          [this] { scheduleDisplayResync("DPI change", delays_.dpi_ms); });
}

bool WindowDisplayFilter::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }

void WindowDisplayFilter::scheduleDisplayResync(const char* reason, int delayMs) {
  QQuickWindow* window = find_main_window();
  if (!window) return;
  // The pointer clears itself when a window takes its child timer down with it, so the next main
  // window gets a new one.
  if (!resyncTimer_) {
    auto* timer = new QTimer(window);
    timer->setSingleShot(true);
    QPointer<QQuickWindow> main(window);
    QPointer<WindowDisplayFilter> self(this);
    connect(timer, &QTimer::timeout, window, [self, main] {
      if (!main) return;
      // The answer never changes here: said at the first re-sync, not at each.
      if (self && !std::exchange(self->adaptersNamed_, true) && log_exists()) {
        log_info(
            "[Window] The adapter that renders a window and the one that drives its monitor "
            "cannot be compared on this system: window surfaces are never rebuilt");
      }
      isMuxSwitch(main);
      resyncWindowDpi(main);
      if (self) emit self->resynced();
    });
    resyncTimer_ = timer;
  }
  if (log_exists()) {
    log_debug(std::string("[Window] ") + reason + ": scheduling DPI re-sync in " +
              std::to_string(delayMs) + "ms");
  }
  // Starting a running timer drops the time left: with the default 300 ms, two display changes 100
  // ms apart give one pass, 400 ms after the first.
  resyncTimer_->start(delayMs);
}

bool isMuxSwitch(QQuickWindow*) { return false; }

void resyncWindowDpi(QQuickWindow* window) {
  if (!window || !window->handle()) return;
  const QRect frame = window->frameGeometry();
  const qreal ratio = window->devicePixelRatio();
  // A frame at x 1800 and 400 wide has its centre at 2000, so beside a 1920-wide screen at 0 it
  // counts as on the next one. A centre on no screen leaves the window's screen as it is.
  const QPoint centre(frame.x() + frame.width() / 2, frame.y() + frame.height() / 2);
  QScreen* screen = QGuiApplication::screenAt(centre);
  if (screen && screen != window->screen()) window->setScreen(screen);
  const QPoint position = window->position();
  // Setting the position it already has could pass as no change, so the window really moves one
  // pixel and then returns.
  window->setPosition(position + QPoint(1, 0));
  window->setPosition(position);
  const qreal now = window->devicePixelRatio();
  if (now != ratio && log_exists()) {
    log_info("[Window] DPI re-sync corrected dpr " + QString::number(ratio).toStdString() + " -> " +
             QString::number(now).toStdString());
  }
}
