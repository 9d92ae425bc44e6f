#pragma once

class QQuickWindow;

// For a window shown only now and then (the overlay over a game): its scene graph and OpenGL
// context, with the render thread's swap chain, are given up each time it hides and made again
// when it shows, instead of being held for the rest of the run once it has shown. Under the
// threaded render loop, the program's; the basic loop holds them until the window is destroyed.
void drop_graphics_while_hidden(QQuickWindow& window);
