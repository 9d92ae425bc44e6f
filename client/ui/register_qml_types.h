#pragma once

// The user interface's own QML singletons: BlurInterface, BuildInfo and, in the module
// "velquor", AppController; and the AsyncController pointer type.
void register_ui_qml_types();
