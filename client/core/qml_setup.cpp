/*
 * Prepares what the QML side of the program needs and reports on what came out of it. Types have
 * to be registered before the root component loads, because its imports refer to them. The engine
 * is then built with its network factory, image providers and context properties in place, and the
 * caller loads the root URL. Once the root object exists, handle_root_object stores the native
 * window ids in the application object, and log_rhi_backend names the graphics interface in use.
 * The engine keeps plain pointers to the guard, the providers and the models, so they must outlive
 * it.
 */
#include "client/core/qml_setup.h"

#include <QtQml/qqml.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <mutex>

#include "client/controllers/app_connections_model.h"
#include "client/controllers/apps_filter_model.h"
#include "client/controllers/community_servers_filter_model.h"
#include "client/controllers/connection_details.h"
#include "client/controllers/connections_model.h"
#include "client/controllers/find_main_window.h"
#include "client/controllers/gradient_brush_helper.h"
#include "client/core/async_image_provider_wrapper.h"
#include "client/core/blur_interface.h"
#include "client/core/build_info.h"
#include "client/core/error_interface.h"
#include "client/core/image_provider_wrapper.h"
#include "client/core/log.h"
#include "client/core/qml_network_guard.h"
#include "client/core/velquor_app.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/rtt_chart_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/net/ping_for_games_model.h"
#include "client/net/pinger.h"
#include "client/remote/notifications_receiver.h"
#include "client/routing/network_map_controller.h"
#include "client/system/traffic_shaper_model.h"

namespace {

constexpr char kUncreatableReason[] = "This component cannot be created by QML";

// The one name serves as both module URI and type name, so QML writes "import AppsModel 1.0" and
// then "AppsModel {}".
template <typename T>
void register_creatable(const char* name) {
  qmlRegisterType<T>(name, 1, 0, name);
}

// QML can name such a type, for its enums or as a property type, but an attempt to instantiate it
// fails with the reason text.
template <typename T>
void register_uncreatable(const char* uri, const char* name) {
  qmlRegisterUncreatableType<T>(uri, 1, 0, name, QString::fromLatin1(kUncreatableReason));
}

}  // namespace

void register_program_qml_types() {
  static std::once_flag once;
  // Registration is global to the process rather than tied to an engine, so a repeated call must
  // not register the types again.
  std::call_once(once, [] {
    qmlRegisterSingletonType<BlurInterface>(
        "BlurInterface", 1, 0, "BlurInterface",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return BlurInterface::instance(); });
    qmlRegisterSingletonType<BuildInfo>(
        "BuildInfo", 1, 0, "BuildInfo",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return BuildInfo::instance(); });
    register_creatable<ConnectionDetails>("ConnectionDetailsModel");
    register_creatable<AppConnectionsModel>("AppConnectionsModel");
    register_creatable<RttChartController>("RttChartController");
    register_creatable<AppsFilterModel>("AppsModel");
    register_creatable<CommunityServersFilterModel>("CommunityServersModel");
    register_creatable<GradientBrushHelper>("GradientBrushHelper");
    register_uncreatable<Speedtest>("Speedtest", "Speedtest");
    register_uncreatable<Mtr>("Mtr", "Mtr");
    register_uncreatable<TrafficShaperModel>("TrafficShaperModel", "TrafficShaperModel");
    register_uncreatable<pingforgames::PingForGamesModel>("PingForGames", "PingForGamesModel");
    register_uncreatable<Pinger>("Pinger", "Pinger");
  });
}

QQmlApplicationEngine* create_qml_engine(VelquorApp* application, QmlNetworkGuard* guard,
                                         ImageProviders& providers,
                                         ConnectionsModel* connectionsModel,
                                         NetworkMapController* networkMapController) {
  auto* engine = new QQmlApplicationEngine();
  // Modules are registered statically under this resource root; load-by-URL needs it as an
  // import path.
  engine->addImportPath(QString::fromLatin1(kQmlImportPath));
  // Queued, so the event loop delivers the exit: QCoreApplication::exit does nothing while no loop
  // is running, as during the first load.
  QObject::connect(
      engine, &QQmlApplicationEngine::objectCreationFailed, application,
      [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
  // The engine does not take ownership of the factory. It has to be set before the engine creates
  // its first network access manager, or that manager would bypass the guard.
  engine->setNetworkAccessManagerFactory(guard);

  engine->addImageProvider(QStringLiteral("appicon"), new ImageProviderWrapper(&providers.appIcon));
  engine->addImageProvider(QStringLiteral("processicon"),
                           new ImageProviderWrapper(&providers.processIcon));
  engine->addImageProvider(QStringLiteral("cache"),
                           new AsyncImageProviderWrapper(&providers.cache));
  engine->addImageProvider(QStringLiteral("icon"), new ImageProviderWrapper(&providers.icon));
  engine->addImageProvider(QStringLiteral("coloredsvg"),
                           new ImageProviderWrapper(&providers.coloredSvg));

  QQmlContext* context = engine->rootContext();
  // Set before anything is loaded, so the first bindings of the root component already find these
  // names. The context does not own the objects.
  context->setContextProperty(QStringLiteral("connectionsModel"), connectionsModel);
  context->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
  context->setContextProperty(QStringLiteral("NetworkMapController"), networkMapController);
  // The pointer is read once, here; a receiver assigned to the application later would not reach
  // QML.
  context->setContextProperty(QStringLiteral("notificationsReceiver"),
                              application ? application->notificationsReceiver : nullptr);
  return engine;
}

bool handle_root_object(VelquorApp* application, QObject* object, const QUrl& url) {
  if (!object) {
    log_error("Loading of module " + url.toString().toStdString() + " failed", true);
    return false;
  }
  // winId() creates the native window if there is none yet, so the stored id is usable at once. A
  // missing window is logged but does not fail the load; the id then keeps its earlier value.
  if (QQuickWindow* main = find_main_window()) {
    application->mainWindowId = static_cast<quintptr>(main->winId());
  } else {
    log_error("Could not determine app window");
  }
  QWindow* hud = nullptr;
  // The first top-level window with this object name wins, so the QML side has to keep the name
  // "hud".
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->objectName() == QLatin1String("hud")) {
      hud = window;
      break;
    }
  }
  if (hud) {
    application->hudWindowId = static_cast<quintptr>(hud->winId());
  } else {
    log_error("Could not determine hud window");
  }
  return true;
}

// The cases follow the values of QSGRendererInterface::GraphicsApi, passed as a plain int. Zero or
// a value without a case reads "Unknown", so 4 gives "Direct3D11" and 99 gives "Unknown".
QString rhi_backend_name(int graphicsApi) {
  switch (graphicsApi) {
    case 1:
      return QStringLiteral("Software");
    case 2:
      return QStringLiteral("OpenVG");
    case 3:
      return QStringLiteral("OpenGL");
    case 4:
      return QStringLiteral("Direct3D11");
    case 5:
      return QStringLiteral("Vulkan");
    case 6:
      return QStringLiteral("Metal");
    case 7:
      return QStringLiteral("NULL");
    case 8:
      return QStringLiteral("Direct3D12");
    default:
      return QStringLiteral("Unknown");
  }
}

void log_rhi_backend() {
  if (!log_exists()) return;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    // Top-level windows need not be Qt Quick windows; the others have no scene graph to ask.
    if (!quick) continue;
    // Without a renderer interface the value is 0, which is logged as "Unknown".
    const int api = quick->rendererInterface()
                        ? static_cast<int>(quick->rendererInterface()->graphicsApi())
                        : 0;
    log_info("RHI backend: " + rhi_backend_name(api).toStdString());
    return;
  }
}
