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
// A link's servers read as static only while they are the ones the program gave it: what the
// link's network manager (or DHCP through it) gave is the interface's automatic setting, and
// turning the interface back to automatic reverts the link, so that resolved goes back to what
// the network pushes instead of keeping a copy of it. The servers given are kept in a file of the
// program's data folder, so that a later run still knows them for the program's (resolved keeps
// them until the link goes or they are reverted); servers a link no longer has are forgotten.
class ResolvedAdapterDns : public AdapterDns {
 public:
  // On the system bus, or on `bus` (tests); `pins_file` empty: the servers given are known to
  // this object alone.
  explicit ResolvedAdapterDns(QString pins_file = {});
  ResolvedAdapterDns(QDBusConnection bus, QString pins_file = {});

  std::optional<std::vector<Adapter>> active_adapters() override;
  std::optional<Settings> interface_settings(const std::string& interface_id,
                                             uint32_t* error) override;
  uint32_t set_interface_settings(const std::string& interface_id,
                                  const Settings& settings) override;
  std::optional<std::pair<std::string, std::string>> system_servers(uint32_t* error) override;
  bool doh_supported() override { return false; }
  // Only while systemd-resolved runs.
  bool changeable() override;

 private:
  QDBusConnection bus() const;
  void load_pins();
  void save_pins();

  std::optional<QDBusConnection> bus_;
  QString pins_file_;
  // The servers the program set per interface name, in the form they read back in.
  std::mutex mutex_;
  std::map<std::string, std::string> pinned_;
};
