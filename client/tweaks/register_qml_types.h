#pragma once

// The performance-boost controller and the RAM optimizer, singletons of the module "velquor".
void register_tweaks_qml_types();
