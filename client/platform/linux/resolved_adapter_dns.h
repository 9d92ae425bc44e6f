#pragma once

#include <QDBusConnection>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

#include "client/platform/adapter_dns.h"
#include "client/platform/linux/dbus_waits.h"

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
//
// A change lets resolved have polkit ask the user: where polkit's rules want an administrator's
// password (resolved's own defaults do), the desktop's authentication agent asks for it while the
// call waits, up to the change's time limit. A refusal answers what kept the change: not
// authorised (kRefused), nothing to ask with (kAuthorizationUnavailable), no answer in time
// (kTimedOut), resolved not running (kNotSupported). The program's end calls every wait for
// resolved off (call_off_waits): a change or read then answers kCancelled at once.
class ResolvedAdapterDns : public AdapterDns {
 public:
  // How long a change may wait for resolved, the user's password included.
  static constexpr std::chrono::milliseconds kChangeTimeLimit{std::chrono::minutes(2)};
  // How long a read of resolved's settings may wait for its answer; past it the read answers
  // kTimedOut.
  static constexpr std::chrono::milliseconds kReadTimeLimit{5000};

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

  // The program ends: the calls that wait for resolved, and every later one, answer kCancelled
  // at once. Any thread.
  void call_off_waits() { waits_.call_off(); }

  void set_change_time_limit(std::chrono::milliseconds limit) { change_limit_ = limit; }
  void set_read_time_limit(std::chrono::milliseconds limit) { read_limit_ = limit; }

 private:
  QDBusConnection bus() const;
  void load_pins();
  void save_pins();

  std::optional<QDBusConnection> bus_;
  DbusWaits waits_;
  QString pins_file_;
  std::chrono::milliseconds change_limit_ = kChangeTimeLimit;
  std::chrono::milliseconds read_limit_ = kReadTimeLimit;
  // The servers the program set per interface name, in the form they read back in.
  std::mutex mutex_;
  std::map<std::string, std::string> pinned_;
};
