#pragma once

#include <string>
#include <vector>

#include "client/common/window_waits.h"
#include "client/platform/system_wait.h"

// Energy-Efficient Ethernet as the network adapters' drivers keep it (this system's way: the
// drivers apply a change at once, with no restart of the adapter, and keep it until the driver
// is reloaded or the machine restarts).
class AdapterEee {
 public:
  struct Adapter {
    int index = 0;
    std::string name;
    // Its driver has EEE to switch (veth, bridges, tunnels and most virtual devices have none).
    bool has_eee = false;
    bool enabled = false;
    // Why its driver's EEE could not be read; empty when it was.
    std::string read_error;
  };

  virtual ~AdapterEee() = default;
  // The physical adapters (the devices that software makes left out by their kind), each with
  // what its driver says of EEE. Throws std::runtime_error when the adapters cannot be listed.
  virtual std::vector<Adapter> physical_adapters() = 0;
  // Switches the adapter's EEE on or off; false with the reason, in words for the user. A user's
  // program has the helper do it, and waits for its answer: the guard against waiting on the
  // window's thread is passed first, named for the caller's `site`.
  bool set_enabled(const Adapter& adapter, bool enable, const SystemWait& wait, std::string& error,
                   WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("AdapterEee::set_enabled", site);
    return set_enabled_now(adapter, enable, wait, error);
  }

 protected:
  // set_enabled() past the guard.
  virtual bool set_enabled_now(const Adapter& adapter, bool enable, const SystemWait& wait,
                               std::string& error) = 0;
};
