#pragma once

#include <string>
#include <vector>

// Checks that the system management service answers and offers to repair it when it does not.
// Blocks the caller while it runs.
void check_wmi_and_repair();

struct PhysicalNetworkAdapter {
  std::wstring deviceId;
  std::wstring productName;
  std::wstring macAddress;
};

// The machine's physical network adapters.
std::vector<PhysicalNetworkAdapter> wmi_list_physical_network_adapters();
