#pragma once

#include "client/platform/dns_cache.h"

// The cache of systemd-resolved, cleared over the system bus; not available where the bus or the
// service is missing.
class ResolvedDnsCache : public DnsCache {
 public:
  FlushResult flush() override;
};
