#pragma once

#include <functional>

class GeneralSettingsEnvironment;

// The environment of the general settings; it must outlive the QML engine.
using SystemQmlServicesSource = std::function<GeneralSettingsEnvironment*()>;

// The general-settings controller, a singleton of the module "velquor", made over the
// environment `source` gives (a neutral one without), read when the engine asks for it (a later
// call replaces the source).
void register_system_qml_types(SystemQmlServicesSource source = {});
