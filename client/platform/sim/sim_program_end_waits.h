#pragma once

#include "client/platform/program_end_waits.h"
#include "client/platform/sim/sim_adapter_dns.h"

// The simulated host's waits: the changes and reads of its adapters' DNS settings that a test
// holds. The adapters are the platform's, which outlives this.
class SimProgramEndWaits : public ProgramEndWaits {
 public:
  explicit SimProgramEndWaits(SimAdapterDns& adapters) : adapters_(adapters) {}
  void call_off() override { adapters_.call_off_waits(); }

 private:
  SimAdapterDns& adapters_;
};
