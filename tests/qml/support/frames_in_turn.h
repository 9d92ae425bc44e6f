#pragma once

#include <QObject>

class QQuickWindow;

// One window at a time draws a frame in a runner over the program's core. Under Xvfb every window
// is drawn by Mesa's software rasterizer (llvmpipe), and with the threaded render loop each window
// draws on a thread of its own; Mesa 22.3 does not hold two of them apart: the swap of a frame
// looks through every context of the screen for the presented picture, scenes of the other
// windows' contexts included, while their threads empty and free those scenes (a read of freed
// memory, now and then a crash in the swap). Every animation that starts asks each window for a
// frame, so the runner's own view draws along with the shell's windows (the scanner's pages, with
// or without the export's composition shown, crashed so in the view's swap).
class FramesInTurn : public QObject {
  Q_OBJECT

 public:
  // Installs itself as an event filter of the application object, its parent: every Qt Quick
  // window that gets a surface from then on draws in turn with the others.
  explicit FramesInTurn(QObject* application);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // The window's frames, from the start of each to its end, take turns with those of the other
  // windows taken (once per window).
  static void take(QQuickWindow* window);
};
