#pragma once

#include <atomic>

#include "client/platform/dns_cache.h"

// Counts the flushes; each answers what the test set.
class SimDnsCache : public DnsCache {
 public:
  FlushResult result{Outcome::cleared, 0, {}};
  std::atomic<int> flushes{0};

 protected:
  FlushResult flush_now() override {
    ++flushes;
    return result;
  }
};
