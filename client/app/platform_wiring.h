#pragma once

#include <QString>

#include "client/platform/platform.h"

class CommandLineInterface;

// The platform layer of this run: the kind the command line names ("system" unless
// --platform-layer=sim), with the data folder and the packet-filter driver's ports it gives.
Platform make_program_platform(const CommandLineInterface& options, const QString& data_folder,
                               PlatformKind& kind);
