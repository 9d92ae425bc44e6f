#pragma once

#include <string>

#include "client/common/window_waits.h"

// The operating system's cache of DNS answers, which the program clears so that applications ask
// again and their answers pass the packet path.
class DnsCache {
 public:
  enum class Outcome { cleared, not_available, failed };
  struct FlushResult {
    Outcome outcome = Outcome::not_available;
    // The system's error code of a failure, 0 when it gave none.
    int error = 0;
    // The system's text of a failure.
    std::string detail;
  };

  virtual ~DnsCache() = default;

  // Clears the cache at once, on the calling thread, which waits for the system's resolver: never
  // the window's (the guard against waiting there is passed first, named for the caller's `site`).
  // `not_available` when this system has no cache the program can clear.
  FlushResult flush(WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("DnsCache::flush", site);
    return flush_now();
  }

 protected:
  // flush() past the guard.
  virtual FlushResult flush_now() = 0;
};
