#pragma once

class QQuickWindow;

// The first top-level QML window whose object name is "main", or null.
QQuickWindow* find_main_window();
