#include "client/shell/app_controller_host.h"

#include <QPointer>

namespace {
QPointer<AppControllerHost> g_host;
}  // namespace

AppControllerHost* app_controller_host() { return g_host.data(); }

void set_app_controller_host(AppControllerHost* host) { g_host = host; }
