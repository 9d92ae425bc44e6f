#pragma once

#include <mutex>

#include "client/platform/firewall_rules.h"

// This OS's firewall keeps no per-program allow rules: the rules are recorded and one log line
// says so; nothing is run.
class LinuxFirewallRules : public FirewallRules {
 public:
  void add_rules(const QStringList& rules) override;
  QStringList recorded() const;

 private:
  mutable std::mutex mutex_;
  QStringList recorded_;
};
