#include "client/app/window_drawing.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include "client/ui/gl_share_context.h"
#include "client/ui/user_presence.h"

void prepare_window_drawing() {
  GlShareContext::defer();
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
  for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
    if (!qEnvironmentVariableIsSet(side)) qputenv(side, "512");
  }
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
