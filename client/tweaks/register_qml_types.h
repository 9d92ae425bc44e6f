#pragma once

#include <functional>

#include "client/tweaks/dns_optimizer.h"
#include "client/tweaks/ram_optimizer.h"
#include "client/tweaks/zod_aveva_controller.h"

// What the tweaks' QML singletons are made over; read when the engine makes each of them.
struct TweaksQmlServices {
  ZodAvevaController::Environment boost;
  DnsOptimizer::Environment dns;
  RamOptimizer::Environment ram;
};
using TweaksQmlServicesSource = std::function<TweaksQmlServices()>;

// The performance-boost controller, the DNS optimizer and the RAM optimizer, singletons of the
// module "velquor", over the environments `source` gives (a later call replaces the source for
// singletons not made yet).
void register_tweaks_qml_types(TweaksQmlServicesSource source = {});
