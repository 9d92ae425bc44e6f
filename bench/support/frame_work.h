#pragma once

#include <QMetaObject>
#include <QObject>
#include <QQuickWindow>

#include <chrono>
#include <mutex>
#include <vector>

// Records each frame's cost while it lives: the time from the end of the animations' step (GUI
// thread) to the end of the rendering (the render thread where the window has one), over which
// the GUI thread waits for the synchronisation. The window polishes its items before that start
// and presents the frame after that end, so neither is in the cost. Costs in ms.
class FrameWork {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameWork(QQuickWindow* window) {
    begin_ = QObject::connect(
        window, &QQuickWindow::afterAnimating, window,
        [this] {
          std::lock_guard lock(mutex_);
          start_ = Clock::now();
        },
        Qt::DirectConnection);
    end_ = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [this] {
          std::lock_guard lock(mutex_);
          // A rendering whose frame began before the recording is not counted.
          if (start_ == Clock::time_point()) return;
          costs_.push_back(
              std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
          start_ = Clock::time_point();
        },
        Qt::DirectConnection);
  }
  ~FrameWork() {
    QObject::disconnect(begin_);
    QObject::disconnect(end_);
  }
  FrameWork(const FrameWork&) = delete;
  FrameWork& operator=(const FrameWork&) = delete;

  std::vector<double> costs() const {
    std::lock_guard lock(mutex_);
    return costs_;
  }

 private:
  QMetaObject::Connection begin_;
  QMetaObject::Connection end_;
  Clock::time_point start_;
  mutable std::mutex mutex_;
  std::vector<double> costs_;
};
