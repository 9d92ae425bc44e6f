#pragma once

// The QML types of the main controller and the application models: the singleton
// AppController (module "velquor"), the per-type module "AppsModel" (an AppsFilterModel), and
// the metatypes QML needs to pass their values.
void register_shell_qml_types();
