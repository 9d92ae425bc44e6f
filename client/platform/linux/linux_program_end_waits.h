#pragma once

#include <memory>

#include "client/platform/program_end_waits.h"

class HelperLink;
class ProcessCommandRunner;
class ResolvedAdapterDns;
class ResolvedDnsCache;

// This system's waits: the helper's start with its password question and the helper's answers,
// systemd-resolved's answers to a change of the DNS servers or a flush of its cache, and the
// system programs run (NetworkManager's nmcli among them). The adapter settings and the runner
// are the platform's, which outlives this.
class LinuxProgramEndWaits : public ProgramEndWaits {
 public:
  LinuxProgramEndWaits(std::shared_ptr<HelperLink> helper, ResolvedAdapterDns& adapters,
                       std::shared_ptr<ResolvedDnsCache> cache, ProcessCommandRunner& runs);
  void call_off() override;

 private:
  std::shared_ptr<HelperLink> helper_;
  ResolvedAdapterDns& adapters_;
  std::shared_ptr<ResolvedDnsCache> cache_;
  ProcessCommandRunner& runs_;
};
