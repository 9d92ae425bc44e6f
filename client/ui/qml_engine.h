#pragma once

#include <QString>

class QObject;
class QQmlApplicationEngine;
class QQmlEngine;
class QmlNetworkGuard;

// The root component of the module "velquor", loaded by URL.
inline constexpr char kRootComponentUrl[] = "qrc:/qt/qml/velquor/content/Root.qml";
inline constexpr char kQmlImportPath[] = "qrc:/qt/qml";
// The design system's fonts, as its theme loads them.
inline constexpr char kThemeFontsUrl[] = "qrc:/qt/qml/Velquor/DesignTokens/ThemeFonts.qml";

// Creates an engine that finds the statically linked modules, reaches the network only through
// the guard and ends the event loop of `application` when the root object cannot be created.
// The caller owns the engine.
QQmlApplicationEngine* create_qml_engine(QObject* application, QmlNetworkGuard* guard);

// Adds the theme's fonts to the application's fonts through the engine's font loaders, before any
// window exists: a font added once a window exists has that window lay out all of its text anew
// at its next frame (at start, the first one). The theme's own loaders then find them added.
// False, with the component's errors logged, when it cannot be made.
bool load_theme_fonts(QQmlEngine& engine);

// The text the start-up log uses for a scene-graph graphics interface value.
QString rhi_backend_name(int graphicsApi);

// Logs "RHI backend: " for the first QML window, when the log exists and there is one.
void log_rhi_backend();
