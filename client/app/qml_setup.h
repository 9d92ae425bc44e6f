#pragma once

#include <QUrl>

#include "client/monitor/sys_mon_controller.h"
#include "client/tweaks/register_qml_types.h"

class ClientContext;
class GeneralSettingsEnvironment;
class QObject;
class QQmlApplicationEngine;
class QQmlEngine;
class ShaperHost;
class VelquorApp;

// What the program's QML types are made over. Each area's types get their part when the engine
// makes them; what is missing (a test without the program) gives a program without it.
struct ProgramQmlServices {
  // The application object: its context, core and login controller, as they are when a type is
  // made. It outlives the engine.
  VelquorApp* application = nullptr;
  // The general settings' and the traffic-shaper page's views of this run; they outlive the
  // engine.
  GeneralSettingsEnvironment* settings = nullptr;
  ShaperHost* shaper = nullptr;
  TweaksQmlServices tweaks;
  SysMonController::Environment monitor;
};

// Registers the program classes QML reaches by hand-given URIs: each area's
// register_<area>_qml_types(), over its part of `services`. The types are registered once per
// process; a later call hands the types made afterwards the new services.
void register_program_qml_types(ProgramQmlServices services = {});

// Creates the engine with the context's network guard, its image providers (through wrappers
// the engine owns) and the root-context properties. The caller owns the engine and destroys it
// before the context.
QQmlApplicationEngine* create_program_qml_engine(VelquorApp* application, ClientContext& context);

// What create_program_qml_engine adds to an engine besides the guard: the image providers, the
// root-context properties and the game page's link to the core, made once the main window has
// shown its first frame (VelquorApp::afterFirstFrame). The Quick Test runners over the program's
// core set up their engines with it.
void setup_program_qml_engine(QQmlEngine& engine, VelquorApp* application, ClientContext& context);

// Handles the engine's objectCreated for the root component. Returns false (after an Error line
// with flush) when the root object was not created; records the native ids of the "main" and
// "hud" windows in the application object otherwise.
bool handle_root_object(VelquorApp* application, QObject* object, const QUrl& url);
