/*
 * Registers the routing types with QML and supplies the network-map controller that the two
 * singletons work on. The controller is looked up inside the factories, when an engine creates a
 * singleton, and not at registration.
 */
#include "client/routing/register_qml_types.h"

#include "client/routing/fs_selection_controller.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map_controller.h"
#include "client/routing/recent_apps_controller.h"
#include "client/routing/routing_environment.h"
#include "client/ui/qml_registration.h"

namespace {

using Services = QmlServicesSource<NetworkMapController*>;

// The program's network-map controller, or a neutral one for a program without its services.
NetworkMapController& network_map_controller() {
  if (NetworkMapController* controller = Services::get()) return *controller;
  // Built once, at the first call without a controller, and kept until the program ends. The
  // environment comes first because the controller refers to it, and statics are destroyed in
  // reverse order.
  static RoutingEnvironment neutral;
  static NetworkMapController standalone(neutral);
  return standalone;
}

}  // namespace

void register_routing_qml_types(RoutingQmlServicesSource source) {
  Services::set(std::move(source), [] {
    qmlRegisterUncreatableType<FsSelectionController>("velquor", 1, 0, "FsSelectionController",
                                                      QString::fromLatin1(kUncreatableReason));
    qmlRegisterSingletonType<GamePageController>(
        "velquor", 1, 0, "GamePageController", [](QQmlEngine*, QJSEngine*) -> QObject* {
          NetworkMapController& network_map = network_map_controller();
          // Created without a parent: the QML engine owns a singleton object its factory returns.
          return new GamePageController(network_map.environment(), network_map);
        });
    qmlRegisterSingletonType<RecentAppsController>(
        "velquor", 1, 0, "RecentAppsController", [](QQmlEngine*, QJSEngine*) -> QObject* {
          NetworkMapController& network_map = network_map_controller();
          return new RecentAppsController(network_map.environment(), network_map);
        });
  });
}
