#pragma once

// The community servers view QML creates: CommunityServersModel.
void register_routing_qml_types();
