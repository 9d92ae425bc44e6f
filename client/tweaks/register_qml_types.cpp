#include "client/tweaks/register_qml_types.h"

#include <QtQml/qqml.h>

#include "client/tweaks/dns_optimizer.h"
#include "client/tweaks/ram_optimizer.h"
#include "client/tweaks/zod_aveva_controller.h"

void register_tweaks_qml_types() {
  qmlRegisterSingletonType<ZodAvevaController>(
      "velquor", 1, 0, "ZodAvevaController",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new ZodAvevaController; });
  qmlRegisterSingletonType<DnsOptimizer>(
      "velquor", 1, 0, "DnsOptimizer",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new DnsOptimizer; });
  qmlRegisterSingletonType<RamOptimizer>(
      "velquor", 1, 0, "RamOptimizer",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new RamOptimizer; });
}
