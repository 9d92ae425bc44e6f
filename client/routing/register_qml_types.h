#pragma once

// The final-server picker's type and the GamePageController singleton, which takes the program's
// network-map controller.
void register_routing_qml_types();
