#pragma once

// The user interface's own QML singletons: BlurInterface and BuildInfo.
void register_ui_qml_types();
