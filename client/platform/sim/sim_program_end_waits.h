#pragma once

#include "client/platform/program_end_waits.h"
#include "client/platform/sim/sim_adapter_dns.h"
#include "client/platform/sim/sim_command_runner.h"

// The simulated host's waits: the changes and reads of its adapters' DNS settings and the runs of
// programs that a test holds. Both are the platform's, which outlives this.
class SimProgramEndWaits : public ProgramEndWaits {
 public:
  SimProgramEndWaits(SimAdapterDns& adapters, SimCommandRunner& runs,
                     std::shared_ptr<SimAnswers> answers = {})
      : adapters_(adapters), runs_(runs), answers_(std::move(answers)) {}
  void call_off() override {
    adapters_.call_off_waits();
    runs_.call_off_runs();
    // What waits for the simulated system's answer gets it at once.
    if (answers_) answers_->call_off();
  }

 private:
  SimAdapterDns& adapters_;
  SimCommandRunner& runs_;
  std::shared_ptr<SimAnswers> answers_;
};
