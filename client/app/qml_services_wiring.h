#pragma once

#include "client/app/qml_setup.h"
#include "client/monitor/sys_mon_controller.h"
#include "client/tweaks/dns_optimizer.h"
#include "client/tweaks/ram_optimizer.h"

class ClientContext;
class ClientCore;
class GameOverlay;
class GeneralSettingsEnvironment;
class ShaperHost;
class VelquorApp;

// What the program's QML types are made over in this run: the application object, the general
// settings' and the traffic-shaper page's views (which outlive the engine), and the environments
// of the optimizers, the boost controller and the system monitor.
ProgramQmlServices program_qml_services(VelquorApp& app, ClientContext& context,
                                        GeneralSettingsEnvironment& settings, ShaperHost& shaper);

// What the optimizers and the system monitor that the QML engine creates use of this run.

// The DNS optimizer: the adapters' DNS, its settings, the core's cache flush and the relay of its
// in-use flag to the DNS override.
DnsOptimizer::Environment dns_optimizer_environment(ClientContext& context, ClientCore* core);

// The RAM optimizer: the system's memory, its settings, the processes' product names and the
// core's session signals.
RamOptimizer::Environment ram_optimizer_environment(ClientContext& context, ClientCore* core);

// The system monitor. Its telemetry service runs inside the program here, so there is no service
// to start (no service manager); the token has no ui-access or elevation values to read.
SysMonController::Environment system_monitor_environment(ClientContext& context,
                                                         GameOverlay* overlay);
