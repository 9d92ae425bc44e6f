#pragma once

#include <QString>

// Tells the user why the program did not start, in a message box, when a display is at hand: a
// program started from a menu has no terminal for its standard error. Creates a temporary
// application object when none exists. Without a display, and on Qt's offscreen and minimal
// platforms, it shows nothing, so unattended starts still end.
//
// With VELQUOR_AUTO_CLOSE_MESSAGE_BOXES=1 in the environment the box is shown on any platform,
// closed at once and reported on standard error as "Velquor: message box: <text>", so that
// tests can see it without anyone clicking.
void show_fatal_error_box(const QString& text);

// The environment switch above.
inline constexpr char kAutoCloseMessageBoxesVariable[] = "VELQUOR_AUTO_CLOSE_MESSAGE_BOXES";
