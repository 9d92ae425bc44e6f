#pragma once

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <memory>

// The opening of a scene whose root window stands in for the program's main window, with the
// names the module's items read of it; `rest` holds the scene's own properties and items and
// closes the window.
inline QByteArray main_window_scene(const char* rest) {
  return QByteArray(
             "import QtQuick\n"
             "import velquor\n"
             "Window {\n"
             "  id: main\n"
             "  property real resizeAspectRatio: 1\n"
             "  property string fontAwesome: ''\n") +
         rest;
}

// The window that `qml` (named `name` in errors) makes in `engine`, which finds the program's
// QML modules; null when it does not build, with the component's errors in `error`.
inline std::unique_ptr<QQuickWindow> make_scene_window(QQmlEngine& engine, const QByteArray& qml,
                                                       const QString& name, QString& error) {
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(&engine);
  component.setData(qml, QUrl(name));
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) error = component.errorString();
  return window;
}
