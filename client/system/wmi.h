#pragma once

#include <vector>

#include "client/platform/hardware_info.h"

class SystemHealth;

// Checks that the system management service answers and reports the outcome on the diagnostics
// channel. Blocks the caller while it runs.
void check_wmi_and_repair(SystemHealth& health);

using PhysicalNetworkAdapter = NetworkAdapter;

// The machine's physical network adapters.
std::vector<PhysicalNetworkAdapter> wmi_list_physical_network_adapters(HardwareInfo& hardware);
