#pragma once

// Registers the system monitor's singleton in the QML module "velquor".
void register_monitor_qml_types();
