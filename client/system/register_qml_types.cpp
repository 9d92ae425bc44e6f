#include "client/system/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/system/general_settings_controller.h"

void register_system_qml_types() {
  qmlRegisterSingletonType<GeneralSettingsController>(
      "velquor", 1, 0, "GeneralSettingsController",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new GeneralSettingsController; });
}
