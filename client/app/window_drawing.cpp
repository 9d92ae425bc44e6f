/*
 * Sets up Qt Quick's drawing in steps tied to the start-up order: environment variables and the
 * OpenGL choice first, a possible switch to the software renderer once the driver's name is known,
 * and the presence watch once there is a main window.
 */
#include "client/app/window_drawing.h"

#include <QByteArray>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include "client/log/log.h"
#include "client/ui/gl_share_context.h"
#include "client/ui/user_presence.h"

void prepare_window_drawing() {
  GlShareContext::defer();
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
  for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
    // Each side is tested on its own: a user who sets only QSG_ATLAS_WIDTH to 1024 gets 1024 x
    // 512.
    if (!qEnvironmentVariableIsSet(side)) qputenv(side, "512");
  }
}

bool choose_window_renderer(const QByteArray& renderer) {
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
      qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
    // With only QSG_RHI_BACKEND=opengl set, `chosen` is empty and the answer is false;
    // setGraphicsApi is not called on this path.
    const QByteArray chosen = qgetenv("QT_QUICK_BACKEND").toLower();
    return chosen == "software" || chosen == "softwarecontext";
  }
  if (!software_rasteriser(renderer)) return false;
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  if (log_exists()) {
    log_info("[Drawing] OpenGL here is " + renderer.toStdString() +
             ", which draws on the processor: the windows are drawn by Qt Quick's software "
             "renderer, which draws only what changed (QSG_RHI_BACKEND=opengl keeps OpenGL)");
  }
  return true;
}

void set_program_environment() {
  qputenv("QML_DISABLE_DISK_CACHE", "0");
  qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");
}

void follow_user_presence(QWindow* main) {
  UserPresence* presence = UserPresence::instance();
  presence->watchWindow(main);
  presence->setIdleInterval(UserPresence::kProgramIdleMs);
}
