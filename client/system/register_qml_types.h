#pragma once

// The general-settings controller, a singleton of the module "velquor".
void register_system_qml_types();
