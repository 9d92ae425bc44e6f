#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/helper/ethernet_eee.h"
#include "tools/helper/protocol/helper_protocol.h"

namespace velquor_helper {

// Energy-Efficient Ethernet of the machine's adapters as user programs switch it through the
// helper. Many drivers renegotiate the link on every write, and the link is every user's: an
// adapter is written only when its value changes, and at most kChanges times in kWindow. Kept by
// the helper across sessions, so that a program that connects again starts no fresh count.
class AdapterEeeChanges {
 public:
  static constexpr std::size_t kChanges = 4;
  static constexpr std::chrono::seconds kWindow{60};

  // How the adapters are reached, and the time; a test gives stand-ins (a veth has no EEE).
  struct System {
    std::function<int(std::vector<NetworkDevice>&)> list = list_network_devices;
    std::function<int(const std::string&, EeeSettings&)> read = read_eee;
    std::function<int(const std::string&, bool)> write = write_eee;
    std::function<std::chrono::steady_clock::time_point()> now = [] {
      return std::chrono::steady_clock::now();
    };
  };

  AdapterEeeChanges();
  explicit AdapterEeeChanges(System system);

  // EEE of the adapter of interface `index` (of the calling thread's network namespace) on or
  // off: ok, also when it already was; refused for a device that is no physical adapter, or with
  // EAGAIN for one changed kChanges times within the last kWindow; failed with the error number
  // where the system cannot read or write it. `why` says why, for the program and the log.
  Status set(int index, bool enable, int& detail, Reason& why);

 private:
  System system_;
  // When each adapter (by interface index) was changed within the last kWindow.
  std::map<int, std::deque<std::chrono::steady_clock::time_point>> changes_;
};

}  // namespace velquor_helper
