#pragma once

#include <QObject>

class QQuickWindow;

// Singleton "Frames" of the module "VelquorFrames", for every QML suite: waits until a window has
// drawn a frame. TestCase.waitForRendering counts frames with a signal spy on frameSwapped, which
// the threaded render loop emits on its own thread: the spy's list grows there while the test's
// thread reads it and then destroys it, and now and then a run ends in a double free. Here the
// frame is learnt of on the test's thread.
class FrameWait : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Asks the window of `target` (a window or an item in one) for a frame and waits until it has
  // been drawn, at most `timeoutMs`: pending polishes, layouts and bindings have been applied
  // then. False when the target has no shown window or no frame came in time.
  Q_INVOKABLE bool waitForFrame(QObject* target, int timeoutMs = 5000) const;

  // How many animations run at this moment on the calling thread (Qt Quick's and Qt's own): while
  // any runs, each of its steps asks the window for a frame, whether or not it moved anything.
  Q_INVOKABLE int runningAnimations() const;
};

// The window `target` is, or the one it stands in when it is an item; null for anything else or
// an item in no window.
QQuickWindow* window_of(QObject* target);

// Registers the singleton; call before the suite's engine is made.
void register_frame_wait();

// How a runner's windows draw, set before its application object unless the environment says
// otherwise: on the test's own thread (Qt Quick's basic render loop). Under Xvfb every frame is
// drawn by Mesa's software rasterizer, and the threaded loop (a render thread for each window)
// costs a suite about a third more processor time for the same cases, while the suites check what
// the frames show, not which thread drew them. QSG_RENDER_LOOP=threaded runs a suite with the
// program's own loop; a suite that checks the window's own transparency needs it (the basic
// loop's picture of a window has no transparent pixels), and so do the suites over the program's
// core, which make and drop the shell's windows (tests/qml/support/program_under_test.cpp). A
// frame that an animation asks for is drawn 100 ms after its request at the soonest
// (QT_QPA_UPDATE_IDLE_TIME says otherwise).
void prepare_runner_rendering();
