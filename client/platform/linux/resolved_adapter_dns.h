#pragma once

#include "client/platform/adapter_dns.h"

// Adapter DNS settings on this system: the active adapters from the kernel's IPv4 routing table
// (a default route through a gateway on an interface that is up), each interface's DNS servers
// through systemd-resolved over D-Bus (its link's DNS servers; setting or reverting them). Where
// resolved does not run the settings are read-only: interfaces read as automatic, and the
// system's servers come from /etc/resolv.conf. DNS over HTTPS is not offered.
class ResolvedAdapterDns : public AdapterDns {
 public:
  std::optional<std::vector<Adapter>> active_adapters() override;
  std::optional<Settings> interface_settings(const std::string& interface_id,
                                             uint32_t* error) override;
  uint32_t set_interface_settings(const std::string& interface_id,
                                  const Settings& settings) override;
  std::optional<std::pair<std::string, std::string>> system_servers(uint32_t* error) override;
  bool doh_supported() override { return false; }
};
