#pragma once

#include <QUrl>

class ClientContext;
class QObject;
class QQmlApplicationEngine;
class QQmlEngine;
class VelquorApp;

// Registers, once per process, the program classes QML reaches by hand-given URIs: each area's
// register_<area>_qml_types().
void register_program_qml_types();

// Creates the engine with the context's network guard, its image providers (through wrappers
// the engine owns) and the root-context properties. The caller owns the engine and destroys it
// before the context.
QQmlApplicationEngine* create_program_qml_engine(VelquorApp* application, ClientContext& context);

// What create_program_qml_engine adds to an engine besides the guard: the image providers, the
// root-context properties and the game page's link to the core. The Quick Test runners over the
// program's core set up their engines with it.
void setup_program_qml_engine(QQmlEngine& engine, VelquorApp* application, ClientContext& context);

// Handles the engine's objectCreated for the root component. Returns false (after an Error line
// with flush) when the root object was not created; records the native ids of the "main" and
// "hud" windows in the application object otherwise.
bool handle_root_object(VelquorApp* application, QObject* object, const QUrl& url);
