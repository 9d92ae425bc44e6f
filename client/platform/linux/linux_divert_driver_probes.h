#pragma once

#include "client/platform/divert_driver_probes.h"

// Neither redirection driver exists on this system.
class LinuxDivertDriverProbes : public DivertDriverProbes {
 public:
  bool packet_filter_device_opens() override { return false; }
  void start_flow_filter_service() override {}
  bool flow_filter_service_running() override { return false; }
};
