#pragma once

#include <QObject>
#include <QQuickWindow>

#include <chrono>
#include <functional>
#include <vector>

// Holds work back until a window has shown its first frame, so that what the start-up sets off
// (the update check, the routing library's start) does not compete with the window's first
// frame. A window that is not visible holds nothing (a start minimised to the tray draws no
// frame), and a visible one that shows no frame within its patience lets the work go then.
class FirstFrameGate : public QObject {
  Q_OBJECT

 public:
  explicit FirstFrameGate(QObject* parent = nullptr);

  // Closes the gate until `window`'s first frame or until `patience` has passed, whichever comes
  // first. Nothing happens for a null or hidden window, or once the gate has opened.
  void holdUntilFirstFrame(QQuickWindow* window, std::chrono::milliseconds patience);

  // Runs `work` now when the gate is open, or once when it opens; work given while it is held
  // runs in the order it was given.
  void whenOpen(std::function<void()> work);

  bool isOpen() const { return !held_; }

 private:
  void open();

  bool held_ = false;
  bool opened_ = false;
  QMetaObject::Connection frameConnection_;
  std::vector<std::function<void()>> pending_;
};
