#pragma once

class QByteArray;
class QWindow;

// How the program's windows draw, set first thing in main(), before the application object and
// before any other thread runs (it sets environment variables that Qt reads):
// - with OpenGL, their contexts sharing with the one GlShareContext makes beside the application
//   object, which the web views need from before the first window;
// - a picture atlas of 512 x 512 pixels (1 MiB), where Qt would size it after the window
//   (2048 x 1024 for the large window, 8 MiB). The software renderer clears and holds the whole
//   atlas from the first picture on, however little of it is used, while a picture with a
//   texture of its own takes its size and nothing more. The small pictures it takes (icons,
//   logos, game pictures; below 256 pixels on both sides) fill no more than a sixth of 1024 x 1024,
//   two thirds of 512 x 512, on the page that shows the most; past it, a picture gets a texture of
//   its own.
//   A value the user set in QSG_ATLAS_WIDTH or QSG_ATLAS_HEIGHT is kept.
void prepare_window_drawing();

// Where OpenGL draws on the processor (`renderer`, the driver's name for itself, is a software
// rasteriser: a virtual machine, a remote desktop, a display without a graphics card), the windows
// are drawn by Qt Quick's own software renderer instead. OpenGL there rasterises the whole window
// for every frame, 12-18 ms for the main window, so a page whose figures change each second costs
// 1.5-2.5 % of a core and an animation a core; the software renderer draws only what changed.
// A renderer the user chose (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is kept. Called after the
// application object and before the first window; returns whether the software renderer draws.
bool choose_window_renderer(const QByteArray& renderer);

// The rest of the program's environment, written first thing in main() as well: the QML engine
// keeps the compiled files of QML in its disk cache (QML_DISABLE_DISK_CACHE = "0"), and a turn of
// the wheel flicks a list with a deceleration of 5000 px/s²
// (QT_QUICK_FLICKABLE_WHEEL_DECELERATION). Every change of the environment happens before any
// thread starts: setenv may replace the environment's array and free the old one while another
// thread walks it (the graphics driver's loader reads variables hundreds of times while the shared
// OpenGL context is made).
void set_program_environment();

// The program's looping animations draw only while someone can see them (UserPresence): not while
// the main window is hidden or minimised or another program holds the focus, nor once a minute
// has passed without input; the next input brings them back.
void follow_user_presence(QWindow* main);
