#include "client/tweaks/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<TweaksQmlServices>;

}  // namespace

void register_tweaks_qml_types(TweaksQmlServicesSource source) {
  Services::set(std::move(source), [] {
    qmlRegisterSingletonType<ZodAvevaController>(
        "velquor", 1, 0, "ZodAvevaController", [](QQmlEngine*, QJSEngine*) -> QObject* {
          return new ZodAvevaController(Services::get().boost);
        });
    qmlRegisterSingletonType<DnsOptimizer>(
        "velquor", 1, 0, "DnsOptimizer",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new DnsOptimizer(Services::get().dns); });
    qmlRegisterSingletonType<RamOptimizer>(
        "velquor", 1, 0, "RamOptimizer",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new RamOptimizer(Services::get().ram); });
  });
}
