#include "client/routing/register_qml_types.h"

#include "client/routing/community_servers_filter_model.h"
#include "client/routing/game_page_controller.h"
#include "client/ui/qml_registration.h"

void register_routing_qml_types() {
  register_creatable_qml_type<CommunityServersFilterModel>("CommunityServersModel");
  qmlRegisterSingletonType<GamePageController>(
      "velquor", 1, 0, "GamePageController",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new GamePageController; });
}
