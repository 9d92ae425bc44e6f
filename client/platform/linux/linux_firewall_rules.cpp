/*
 * Collects the rules in a list and logs how many came; the mutex lets add_rules() and recorded()
 * be called from different threads.
 */
#include "client/platform/linux/linux_firewall_rules.h"

#include "client/log/log.h"

void LinuxFirewallRules::add_rules(const QStringList& rules) {
  {
    std::lock_guard lock(mutex_);
    recorded_ += rules;
  }
  log_info_format(make_log_format("[Proxy] Firewall allow rules are not applied on this system "
                                  "(%1% recorded)") %
                  rules.size());
}

QStringList LinuxFirewallRules::recorded() const {
  std::lock_guard lock(mutex_);
  return recorded_;
}
