#pragma once

#include <QString>

class QObject;
class QQmlApplicationEngine;
class QmlNetworkGuard;

// The root component of the module "velquor", loaded by URL.
inline constexpr char kRootComponentUrl[] = "qrc:/qt/qml/velquor/content/Root.qml";
inline constexpr char kQmlImportPath[] = "qrc:/qt/qml";

// Creates an engine that finds the statically linked modules, reaches the network only through
// the guard and ends the event loop of `application` when the root object cannot be created.
// The caller owns the engine.
QQmlApplicationEngine* create_qml_engine(QObject* application, QmlNetworkGuard* guard);

// The text the start-up log uses for a scene-graph graphics interface value.
QString rhi_backend_name(int graphicsApi);

// Logs "RHI backend: " for the first QML window, when the log exists and there is one.
void log_rhi_backend();
