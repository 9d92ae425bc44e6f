#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "client/platform/system_wait.h"

class AdapterEee;
class ConfigHive;
class RegistryKey;
class SystemManagement;

// Energy-Efficient Ethernet ("*EEE" in each physical adapter's branch of the configuration
// hive): whether any adapter offers it, whether a real adapter has it on, and switching it on
// every physical adapter with a restart of each changed adapter so that its driver reloads it.
struct EeeServices {
  ConfigHive& hive;
  SystemManagement& management;
  // Starts the restart of one adapter off the calling thread; null: restart_network_adapter
  // on a worker of the global thread pool.
  std::function<void(const QString& device_id)> start_restart;
};

// Whether any adapter offers the keyword; false (logged) also when the management service's
// namespace of adapter properties cannot be reached, so the switch is not offered there.
bool is_eee_supported(SystemManagement& management);
// True as soon as one real (not virtual) physical adapter has it on or has no readable value.
bool is_eee_enabled(EeeServices& services);
// Writes the keyword into every physical adapter's branch and starts its restart. True only
// when every adapter's value was written; false for an empty adapter list. Per-adapter
// failures are logged and do not stop the others.
bool set_eee_enabled(EeeServices& services, bool enable);

// An empty MAC address or a product name with a marker of a virtual adapter.
bool is_virtual_network_adapter(const QString& mac_address, const QString& product_name);
// Opens "...\{4d36e972-...}\NNNN" (at least four digits) without creating it.
bool open_network_adapter_class_key(std::uint32_t device_index, bool writable, RegistryKey& key);
// Disables and enables the adapter again; failures are logged.
void restart_network_adapter(SystemManagement& management, const QString& device_id);

// The same over the adapters' drivers (this system's way): the physical adapters whose drivers
// have EEE count, the others (veth, bridges, tunnels) do not; a change takes at once, with no
// restart of the adapter. They throw the driver facility's std::runtime_error when the adapters
// cannot be listed.
bool is_eee_supported(AdapterEee& drivers);
bool is_eee_enabled(AdapterEee& drivers);
// True only when every adapter with EEE took the change; false, with the reasons in `failure`,
// when one did not or none has EEE.
bool set_eee_enabled(AdapterEee& drivers, bool enable, const SystemWait& wait,
                     std::string* failure = nullptr);
