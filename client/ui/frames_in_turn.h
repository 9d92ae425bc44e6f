#pragma once

#include <QObject>

// Under Mesa's software rasterizer (llvmpipe, softpipe: a machine without a GPU driver, a virtual
// machine, Xvfb), the program's windows draw their frames one at a time. With the threaded render
// loop each window draws on a thread of its own, and Mesa 22.3 does not hold them apart: the swap
// of a frame looks through every context of the screen for the presented picture, the scenes of
// the other windows' contexts included, while their threads empty and free those scenes (a read
// of freed memory, now and then a crash in the swap). A window's render thread works outside its
// frames too: Qt 6.4's threaded render loop grabs a window (QQuickWindow::grabWindow) with a frame
// of its own, read back before it ends, and tears a window's scene graph and context down when it
// is deleted or hides dropping them; those take their turns as the frames do. Every animation
// that starts asks each window for a frame, so the main window and the overlay over a game draw
// at the same moments. A GPU driver keeps its windows' frames apart itself, and there nothing
// waits.
class FramesInTurn : public QObject {
  Q_OBJECT

 public:
  // Installs itself as an event filter of the application object, its parent: every Qt Quick
  // window that gets a surface from then on takes part. Whether the windows draw with the
  // software rasterizer is read from the first window's graphics once it has them.
  explicit FramesInTurn(QObject* application);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Whether the windows' frames take turns (the software rasterizer was found).
  static bool inTurns();

  // Whether the calling thread holds the turn to draw (inside a frame, a grab or a teardown of a
  // window that takes part).
  static bool holdsTurn();

  // The graphics device the first window that drew draws with (its name, empty before).
  static QByteArray graphicsDevice();
};
