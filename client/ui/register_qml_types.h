#pragma once

// The user interface's own QML types: the BlurInterface and BuildInfo singletons, the
// AsyncController pointer type and velquor's WindowCorners (the main window's corners).
void register_ui_qml_types();
