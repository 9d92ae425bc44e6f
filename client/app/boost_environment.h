#pragma once

#include "client/tweaks/zod_aveva_controller.h"

class ClientContext;
class ClientCore;
class PowerConfig;

// What the performance-boost controllers the QML engine creates use of this run: the platform's
// facilities, the settings, the core's quick keys, dialogs and signals.
ZodAvevaController::Environment boost_environment(ClientContext& context, ClientCore* core,
                                                  PowerConfig& power);
