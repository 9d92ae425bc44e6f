/*
 * Registers four singletons of the QML module by handing over factories, which run when the engine
 * first needs the object. The controller and the optimizers ask the stored source for their
 * environment at that moment, while the mode switch is taken from the controller.
 */
#include "client/tweaks/register_qml_types.h"

#include <QtQml/qqml.h>
#include <QQmlEngine>

#include "client/tweaks/performance_mode_switch.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<TweaksQmlServices>;

}  // namespace

void register_tweaks_qml_types(TweaksQmlServicesSource source) {
  Services::set(std::move(source), [] {
    // Static, so the factory below can name the id without a capture and still read it after this
    // lambda has returned.
    static const int controllerType = qmlRegisterSingletonType<ZodAvevaController>(
        "velquor", 1, 0, "ZodAvevaController", [](QQmlEngine*, QJSEngine*) -> QObject* {
          return make_boost_controller(Services::get().boost);
        });
    // The controller's own mode switch: it lives as long as the controller, whatever page asked.
    qmlRegisterSingletonType<PerformanceModeSwitch>(
        "velquor", 1, 0, "PerformanceModeSwitch", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
          auto* controller = engine->singletonInstance<ZodAvevaController*>(controllerType);
          PerformanceModeSwitch* modeSwitch = PerformanceModeSwitch::of(controller);
          // An engine takes ownership of what a singleton factory returns, so without this it
          // would delete an object that belongs to the controller.
          QQmlEngine::setObjectOwnership(modeSwitch, QQmlEngine::CppOwnership);
          return modeSwitch;
        });
    qmlRegisterSingletonType<DnsOptimizer>(
        "velquor", 1, 0, "DnsOptimizer",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new DnsOptimizer(Services::get().dns); });
    qmlRegisterSingletonType<RamOptimizer>(
        "velquor", 1, 0, "RamOptimizer",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new RamOptimizer(Services::get().ram); });
  });
}
