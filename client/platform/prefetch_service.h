#pragma once

#include <string>

#include "client/platform/system_wait.h"

// The system's prefetch service (it reads programs' files ahead into memory), a service of the
// whole system: a change made for one user's program is every user's. Its calls may wait for the
// system's tools or its helper: a worker's, never the window's thread.
class PrefetchService {
 public:
  enum class State {
    // The system has the facility, but no prefetch service is installed.
    not_installed,
    stopped,
    running,
  };

  virtual ~PrefetchService() = default;

  virtual State state() = 0;
  // `off`: stops it and keeps it from starting; else gives back what switching it off changed
  // (a service that was off before stays off). False with the reason in `error`.
  virtual bool switch_off(bool off, const SystemWait& wait, std::string* error) = 0;
};
