#pragma once

#include "client/app/settings_environment.h"
#include "client/app/shaper_wiring.h"

class ClientContext;
class VelquorApp;

// The views of one run that the controllers QML creates reach through their default
// environments: the general settings, the DNS and RAM optimizers, the performance boost, the
// system monitor and the traffic shaper with its tunnel kick. Made once the application object
// is initialised, before the QML engine, and destroyed after it.
class ProgramEnvironments {
 public:
  ProgramEnvironments(ClientContext& context, VelquorApp& app);
  ProgramEnvironments(const ProgramEnvironments&) = delete;
  ProgramEnvironments& operator=(const ProgramEnvironments&) = delete;

 private:
  ProgramSettingsEnvironment settings_;
  ProgramShaperHost shaperHost_;
  ProgramTunnelKick tunnelKick_;
};
