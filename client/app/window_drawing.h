#pragma once

// How the program's windows draw, set first thing in main(), before the application object and
// before any other thread runs (it sets environment variables that Qt reads):
// - with OpenGL, their contexts sharing with the one GlShareContext makes beside the application
//   object, which the web views need from before the first window;
// - a picture atlas of 1024 x 1024 pixels (4 MiB), where Qt would size it after the window
//   (2048 x 1024 for the large window, 8 MiB, which the software renderer holds in full from the
//   first picture on). The small pictures it takes (icons, logos, game pictures) fill a sixth of
//   1024 x 1024 on the page that shows the most; past it, a picture gets a texture of its own.
//   A value the user set in QSG_ATLAS_WIDTH or QSG_ATLAS_HEIGHT is kept.
void prepare_window_drawing();
