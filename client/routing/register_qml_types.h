#pragma once

#include <functional>

class NetworkMapController;

// The program's network-map controller; it must outlive the QML engine.
using RoutingQmlServicesSource = std::function<NetworkMapController*()>;

// The final-server picker's type and the GamePageController and RecentAppsController singletons
// over the network-map controller `source` gives (a neutral one without), read when the engine
// makes each of them (a later call replaces the source).
void register_routing_qml_types(RoutingQmlServicesSource source = {});
