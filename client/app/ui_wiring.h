#pragma once

#include <QQmlApplicationEngine>

#include <memory>

#include "client/app/qml_setup.h"

class ClientContext;
class VelquorApp;

// The user interface: registers the program's QML types over `services`, creates the engine and
// loads the root component, noting the main and HUD windows in the application object. Throws
// LoggedStartupError when the root component does not load. The engine goes before the context
// whose models and providers it uses.
std::unique_ptr<QQmlApplicationEngine> load_user_interface(VelquorApp& app, ClientContext& context,
                                                           ProgramQmlServices services);
