/*
 * Turns off both persistence flags, which Qt Quick sets by default.
 */
#include "client/ui/window_graphics.h"

#include <QQuickWindow>

void drop_graphics_while_hidden(QQuickWindow& window) {
  window.setPersistentSceneGraph(false);
  window.setPersistentGraphics(false);
}
