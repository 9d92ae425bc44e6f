#include "client/ui/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/ui/async_property_controller.h"
#include "client/ui/blur_interface.h"
#include "client/ui/build_info.h"

void register_ui_qml_types() {
  qmlRegisterSingletonType<BlurInterface>(
      "BlurInterface", 1, 0, "BlurInterface",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return BlurInterface::instance(); });
  qmlRegisterSingletonType<BuildInfo>(
      "BuildInfo", 1, 0, "BuildInfo",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return BuildInfo::instance(); });
  qRegisterMetaType<AsyncController*>("AsyncController*");
}
