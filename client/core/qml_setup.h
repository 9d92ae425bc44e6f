#pragma once

#include <QString>
#include <QUrl>

#include "client/apps/app_icon_image_provider.h"
#include "client/apps/cached_image_provider.h"
#include "client/apps/colored_svg_image_provider.h"
#include "client/apps/icon_image_provider.h"
#include "client/apps/process_icon_image_provider.h"

class ConnectionsModel;
class NetworkMapController;
class QmlNetworkGuard;
class QQmlApplicationEngine;
class VelquorApp;

// The root component of the module "velquor", loaded by URL.
inline constexpr char kRootComponentUrl[] = "qrc:/qt/qml/velquor/Root.qml";
inline constexpr char kQmlImportPath[] = "qrc:/qt/qml";

// The providers main owns; the engine only gets wrappers. Members are created in declaration
// order and destroyed in reverse, which is the order the program needs.
struct ImageProviders {
  AppIconImageProvider appIcon;
  ProcessIconImageProvider processIcon;
  CachedImageProvider cache;
  IconImageProvider icon;
  ColoredSvgImageProvider coloredSvg;
};

// Registers, once per process, the program classes QML reaches by hand-given URIs.
void register_program_qml_types();

// Creates the engine with the guard as its network-access factory, the providers (through
// wrappers it owns) and the root-context properties. The caller owns the engine.
QQmlApplicationEngine* create_qml_engine(VelquorApp* application, QmlNetworkGuard* guard,
                                         ImageProviders& providers,
                                         ConnectionsModel* connectionsModel,
                                         NetworkMapController* networkMapController);

// Handles the engine's objectCreated for the root component. Returns false (after an Error line
// with flush) when the root object was not created; records the native ids of the "main" and
// "hud" windows in the application object otherwise.
bool handle_root_object(VelquorApp* application, QObject* object, const QUrl& url);

// The text the start-up log uses for a scene-graph graphics interface value.
QString rhi_backend_name(int graphicsApi);

// Logs "RHI backend: " for the first QML window, when the log exists and there is one.
void log_rhi_backend();
