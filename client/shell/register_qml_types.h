#pragma once

#include <functional>

class AppControllerHost;

// What the shell's QML types are made over: the program's host (null: a program without one).
struct ShellQmlServices {
  AppControllerHost* host = nullptr;
};
using ShellQmlServicesSource = std::function<ShellQmlServices()>;

// The QML types of the main controller and the application models: the singleton
// AppController (module "velquor"), the per-type module "AppsModel" (an AppsFilterModel), and
// the metatypes QML needs to pass their values, over the services `source` gives (a later call
// replaces the source for objects not made yet).
void register_shell_qml_types(ShellQmlServicesSource source = {});

// The services as the registration's source gives them now: what the shell's types that QML
// makes through their default constructors are made over.
ShellQmlServices shell_qml_services();
