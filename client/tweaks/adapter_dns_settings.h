#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/platform/adapter_dns.h"

// The DNS settings of the network adapters, over the platform's adapter layer: every failure is
// logged at Error and answered with an empty result or false.

using ActiveDnsAdapter = AdapterDns::Adapter;
using DohServer = AdapterDns::DohServer;

struct InterfaceDnsConfig {
  bool automatic = true;
  std::string servers;
  std::vector<DohServer> doh;

  // The first address of `servers` and all that follows its first comma.
  void primary_and_secondary(std::string& primary, std::string& secondary) const;
};

// Empty when the active adapters cannot be determined.
std::optional<std::vector<ActiveDnsAdapter>> find_active_dns_adapters(AdapterDns& dns);
// The same, a failure read as no adapters.
std::vector<ActiveDnsAdapter> get_active_dns_adapters(AdapterDns& dns);
// `error`, when given, gets the system's error code of a failed read (0 otherwise).
std::optional<InterfaceDnsConfig> get_interface_dns_config(AdapterDns& dns,
                                                           const std::string& interface_id,
                                                           uint32_t* error = nullptr);
// `error`, when given, gets the system's error code of a refused change (0 otherwise).
bool set_interface_dns_config(AdapterDns& dns, const std::string& interface_id,
                              const InterfaceDnsConfig& config, uint32_t* error = nullptr);
// Sets "primary,secondary" (or the primary alone) as the interface's static servers.
bool set_adapter_dns_servers(AdapterDns& dns, const std::string& interface_id,
                             const std::string& primary, const std::string& secondary,
                             uint32_t* error = nullptr);
std::optional<std::pair<std::string, std::string>> get_system_dns_servers(AdapterDns& dns);
bool is_doh_supported(AdapterDns& dns);
