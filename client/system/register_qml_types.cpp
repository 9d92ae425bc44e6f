#include "client/system/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/system/general_settings_controller.h"
#include "client/system/general_settings_environment.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<GeneralSettingsEnvironment*>;

// A program without its services: every setting and action answers neutrally.
GeneralSettingsEnvironment& neutral_environment() {
  static GeneralSettingsEnvironment* neutral = new GeneralSettingsEnvironment;
  return *neutral;
}

}  // namespace

void register_system_qml_types(SystemQmlServicesSource source) {
  Services::set(std::move(source), [] {
    qmlRegisterSingletonType<GeneralSettingsController>(
        "velquor", 1, 0, "GeneralSettingsController", [](QQmlEngine*, QJSEngine*) -> QObject* {
          GeneralSettingsEnvironment* environment = Services::get();
          return new GeneralSettingsController(environment ? *environment : neutral_environment());
        });
  });
}
