#pragma once

#include <memory>

#include "client/platform/program_end_waits.h"

class DesktopFileIndexers;
class HelperLink;
class PowerPlans;
class ProcessCommandRunner;
class ResolvedAdapterDns;
class ResolvedDnsCache;

// This system's waits: the helper's start with its password question and the helper's answers,
// systemd-resolved's answers to a change of the DNS servers or a flush of its cache, the system
// programs run (NetworkManager's nmcli among them), and the power profiles daemon's answer to a
// hold, which may wait minutes for the user's password, and the user's service manager's answers
// to the desktop's file indexers. The adapter settings, the runner, the power plans and the
// indexers are the platform's, which outlives this.
class LinuxProgramEndWaits : public ProgramEndWaits {
 public:
  LinuxProgramEndWaits(std::shared_ptr<HelperLink> helper, ResolvedAdapterDns& adapters,
                       std::shared_ptr<ResolvedDnsCache> cache, ProcessCommandRunner& runs,
                       PowerPlans* power = nullptr, DesktopFileIndexers* indexers = nullptr);
  void call_off() override;

 private:
  std::shared_ptr<HelperLink> helper_;
  ResolvedAdapterDns& adapters_;
  std::shared_ptr<ResolvedDnsCache> cache_;
  ProcessCommandRunner& runs_;
  PowerPlans* power_;
  DesktopFileIndexers* indexers_;
};
