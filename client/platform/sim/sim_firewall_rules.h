/*
 * Appends each batch of rules to one list under a mutex; added() returns a copy with order and
 * duplicates kept.
 */
#pragma once

#include <mutex>

#include "client/platform/firewall_rules.h"

// Records the rules it is given.
class SimFirewallRules : public FirewallRules {
 public:
  void add_rules(const QStringList& rules) override {
    std::lock_guard lock(mutex_);
    added_ += rules;
  }
  QStringList added() const {
    std::lock_guard lock(mutex_);
    return added_;
  }

 private:
  mutable std::mutex mutex_;
  QStringList added_;
};
