#pragma once

#include <functional>

#include "client/monitor/sys_mon_controller.h"

using MonitorQmlServicesSource = std::function<SysMonController::Environment()>;

// Registers the system monitor's singleton in the QML module "velquor", made over the
// environment `source` gives when the engine asks for it (a later call replaces the source).
void register_monitor_qml_types(MonitorQmlServicesSource source = {});
