/*
 * Passes the source on with a callback that registers the singleton; the QML engine owns the
 * controller its factory returns, built without a parent.
 */
#include "client/monitor/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<SysMonController::Environment>;

}  // namespace

void register_monitor_qml_types(MonitorQmlServicesSource source) {
  Services::set(std::move(source), [] {
    qmlRegisterSingletonType<SysMonController>(
        "velquor", 1, 0, "SysMonController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SysMonController(Services::get()); });
  });
}
