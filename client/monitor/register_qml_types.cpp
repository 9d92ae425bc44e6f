#include "client/monitor/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/monitor/sys_mon_controller.h"

void register_monitor_qml_types() {
  qmlRegisterSingletonType<SysMonController>(
      "velquor", 1, 0, "SysMonController",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new SysMonController; });
}
