#include "client/ui/user_presence.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

// What a person's hands do. Crossings, focus and hover events are left out: a window that opens
// under a still pointer, or an item that moves under it, is nobody's doing.
bool is_user_input(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

UserPresence::UserPresence(QObject* parent) : QObject(parent) {
  sinceInput_.start();
  idleTimer_.setSingleShot(true);
  connect(&idleTimer_, &QTimer::timeout, this, &UserPresence::checkIdle);
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    application->installEventFilter(this);
    connect(application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
              // Brought to the front: someone did it.
              if (state == Qt::ApplicationActive) userActed();
              update();
            });
  }
  update();
}

UserPresence::~UserPresence() = default;

UserPresence* UserPresence::instance() {
  // Kept for the whole process: the engines and the program's start-up share it.
  static UserPresence* const presence = new UserPresence();
  return presence;
}

void UserPresence::setIdleInterval(int ms) {
  ms = ms > 0 ? ms : 0;
  if (ms == idleMs_) return;
  idleMs_ = ms;
  emit idleIntervalChanged();
  if (idleMs_ == 0) {
    idleTimer_.stop();
    setPresent(true);
  } else {
    checkIdle();
  }
}

void UserPresence::watchWindow(QWindow* window) {
  if (window_ == window) return;
  disconnect(visibility_);
  window_ = window;
  if (window_) {
    visibility_ = connect(window_, &QWindow::visibilityChanged, this, &UserPresence::update);
  }
  update();
}

bool UserPresence::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Only what the windowing system hands to a window: the events Qt Quick makes up for its items
  // (a hover as the scene moves) are not the user's.
  if (is_user_input(type) && event->spontaneous() && watched->isWindowType()) {
    userActed();
  } else if (type == QEvent::Expose && watched == window_) {
    // Delivered once the window's exposure has changed.
    QMetaObject::invokeMethod(this, &UserPresence::update, Qt::QueuedConnection);
  }
  return false;
}

void UserPresence::userActed() {
  sinceInput_.restart();
  setPresent(true);
  // Armed once per idle interval rather than at every event: a moving pointer sends hundreds.
  if (idleMs_ > 0 && !idleTimer_.isActive()) idleTimer_.start(idleMs_);
}

void UserPresence::checkIdle() {
  if (idleMs_ == 0) return;
  const qint64 left = idleMs_ - sinceInput_.elapsed();
  if (left <= 0) {
    setPresent(false);
  } else {
    idleTimer_.start(static_cast<int>(left));
  }
}

void UserPresence::setPresent(bool present) {
  if (present_ == present) return;
  present_ = present;
  emit presentChanged();
  update();
}

void UserPresence::update() {
  const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
  const bool shown =
      !window_ || (window_->isVisible() && window_->visibility() != QWindow::Minimized &&
                   window_->visibility() != QWindow::Hidden && window_->isExposed());
  const bool allowed = present_ && active && shown;
  if (allowed == drawingAllowed_) return;
  drawingAllowed_ = allowed;
  emit drawingAllowedChanged();
}
