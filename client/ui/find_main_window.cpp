/*
 * Checks the top-level windows in Qt's order, skipping those that are not Qt Quick windows.
 */
#include "client/ui/find_main_window.h"

#include <QGuiApplication>
#include <QQuickWindow>

QQuickWindow* find_main_window() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick && quick->objectName() == QLatin1String("main")) return quick;
  }
  return nullptr;
}
