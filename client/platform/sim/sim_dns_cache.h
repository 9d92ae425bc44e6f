#pragma once

#include <atomic>

#include "client/platform/dns_cache.h"
#include "client/platform/sim/sim_answers.h"

// Counts the flushes; each answers what the test set.
class SimDnsCache : public DnsCache, public SimAnsweredLater {
 public:
  FlushResult result{Outcome::cleared, 0, {}};
  std::atomic<int> flushes{0};

 protected:
  FlushResult flush_now() override {
    wait_for_turn("SimDnsCache::flush_now", Guard::checked_by_interface);
    ++flushes;
    return result;
  }
};
