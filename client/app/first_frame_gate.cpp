#include "client/app/first_frame_gate.h"

#include <QTimer>

#include <utility>

FirstFrameGate::FirstFrameGate(QObject* parent) : QObject(parent) {}

void FirstFrameGate::holdUntilFirstFrame(QQuickWindow* window, std::chrono::milliseconds patience) {
  if (!window || !window->isVisible() || held_ || opened_) return;
  held_ = true;
  // The frame is swapped on the render thread; the gate opens on its own thread.
  frameConnection_ = connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameGate::open,
                             Qt::QueuedConnection);
  QTimer::singleShot(patience, this, &FirstFrameGate::open);
}

void FirstFrameGate::whenOpen(std::function<void()> work) {
  if (!held_) {
    work();
    return;
  }
  pending_.push_back(std::move(work));
}

void FirstFrameGate::open() {
  if (!held_) return;
  held_ = false;
  opened_ = true;
  // The patience timer, when it fires later, finds the gate open already.
  disconnect(frameConnection_);
  for (const std::function<void()>& work : std::exchange(pending_, {})) {
    if (work) work();
  }
}
