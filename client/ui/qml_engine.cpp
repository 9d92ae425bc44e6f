/*
 * Prepares a QML engine before anything is loaded into it, loads the theme's fonts through a
 * short-lived component, and logs which graphics interface the first QML window uses. The
 * functions keep no state between calls.
 */
#include "client/ui/qml_engine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <memory>

#include "client/log/log.h"
#include "client/ui/qml_network_guard.h"

QQmlApplicationEngine* create_qml_engine(QObject* application, QmlNetworkGuard* guard) {
  auto* engine = new QQmlApplicationEngine();
  // Modules are registered statically under this resource root; load-by-URL needs it as an
  // import path.
  engine->addImportPath(QString::fromLatin1(kQmlImportPath));
  // Queued, because a root object can fail to load before the event loop runs, when exit() would
  // have no effect; the call then waits for the loop.
  QObject::connect(
      engine, &QQmlApplicationEngine::objectCreationFailed, application,
      [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
  // The engine does not take ownership of the guard, which must outlive it.
  engine->setNetworkAccessManagerFactory(guard);
  return engine;
}

bool load_theme_fonts(QQmlEngine& engine) {
  QQmlComponent fonts(&engine, QUrl(QString::fromLatin1(kThemeFontsUrl)));
  // The fonts stay added when the loaders go.
  const std::unique_ptr<QObject> loaders(fonts.create());
  if (!loaders) {
    log_error("The theme's fonts could not be loaded: " + fonts.errorString().toStdString());
    return false;
  }
  return true;
}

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
    if (!quick) continue;
    // Without a renderer interface the value is 0, which rhi_backend_name() turns into "Unknown";
    // a value of 3 gives "OpenGL".
    const int api = quick->rendererInterface()
                        ? static_cast<int>(quick->rendererInterface()->graphicsApi())
                        : 0;
    log_info("RHI backend: " + rhi_backend_name(api).toStdString());
    // Later QML windows are not logged.
    return;
  }
}
