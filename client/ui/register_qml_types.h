#pragma once

// The user interface's own QML singletons: BlurInterface and BuildInfo; and the AsyncController
// pointer type.
void register_ui_qml_types();
