#pragma once

#include <QString>
#include <QStringList>

// The system firewall's allow rules for the program's own executable. Each rule is given in the
// firewall tool's own command form; the rules are started in order, all before the first is
// waited for, and each is waited for at most 30 seconds. Failures of the tool are not reported.
class FirewallRules {
 public:
  virtual ~FirewallRules() = default;
  virtual void add_rules(const QStringList& rules) = 0;
};
