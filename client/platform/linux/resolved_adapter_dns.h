#pragma once

#include <QDBusConnection>

#include <map>
#include <mutex>
#include <optional>

#include "client/platform/adapter_dns.h"

// Adapter DNS settings on this system: the active adapters from the kernel's IPv4 routing table
// (a default route through a gateway on an interface that is up), each interface's DNS servers
// through systemd-resolved over D-Bus (its link's DNS servers; setting or reverting them). Where
// resolved does not run the settings are read-only: interfaces read as automatic, and the
// system's servers come from /etc/resolv.conf. DNS over HTTPS is not offered.
//
// A link's servers read as static only while they are the ones this object gave it: what the
// link's network manager (or DHCP through it) gave is the interface's automatic setting, and
// turning the interface back to automatic reverts the link, so that resolved goes back to what
// the network pushes instead of keeping a copy of it.
class ResolvedAdapterDns : public AdapterDns {
 public:
  // On the system bus, or on `bus` (tests).
  ResolvedAdapterDns() = default;
  explicit ResolvedAdapterDns(QDBusConnection bus) : bus_(std::move(bus)) {}

  std::optional<std::vector<Adapter>> active_adapters() override;
  std::optional<Settings> interface_settings(const std::string& interface_id,
                                             uint32_t* error) override;
  uint32_t set_interface_settings(const std::string& interface_id,
                                  const Settings& settings) override;
  std::optional<std::pair<std::string, std::string>> system_servers(uint32_t* error) override;
  bool doh_supported() override { return false; }

 private:
  QDBusConnection bus() const;

  std::optional<QDBusConnection> bus_;
  // The servers this object set per link index, in the form they read back in.
  std::mutex mutex_;
  std::map<unsigned, std::string> pinned_;
};
