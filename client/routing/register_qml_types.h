#pragma once

// The community servers view QML creates (CommunityServersModel), the final-server picker's type
// and the GamePageController singleton, which takes the program's network-map controller.
void register_routing_qml_types();
