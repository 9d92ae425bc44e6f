#pragma once

#include <QDBusConnection>
#include <QSocketNotifier>

#include <chrono>
#include <optional>

#include <memory>

#include "client/platform/network_tables.h"

// An interface's medium from what the kernel tells of it in sysfs: its hardware type (the
// ARPHRD_* number of "type"), the device type of its "uevent" ("wlan", "wwan", ...), whether it
// has wireless extensions ("wireless" or "phy80211") and whether a device lies under it
// ("device"; a virtual interface has none).
InterfaceMedium interface_medium(int hardware_type, const QString& device_type, bool wireless,
                                 bool device);

// The network tables of this system from rtnetlink: links, addresses and routes by dump
// requests, change events from the link, address and route groups; device names from sysfs; the
// per-interface internet report from NetworkManager over D-Bus where it runs. The sockets are
// made at construction, so they belong to the network namespace of the constructing thread.
//
// The connection manager is asked off the caller's thread, each call with a time limit: a
// manager that hangs holds no window. internetReport() answers the latest report at once (empty
// before the first) and starts a new one; a report that differs from the one before is announced
// with changed().
class RtnetlinkNetworkTables : public NetworkTables {
  Q_OBJECT

 public:
  // Where the connection manager is asked, and how long one call may take.
  struct ConnectionManagerAccess {
    // Empty: the system bus.
    std::optional<QDBusConnection> bus;
    std::chrono::milliseconds callLimit{1000};
  };

  explicit RtnetlinkNetworkTables(QObject* parent = nullptr);
  RtnetlinkNetworkTables(ConnectionManagerAccess access, QObject* parent = nullptr);
  ~RtnetlinkNetworkTables() override;

  std::vector<SystemInterface> interfaces() const override;
  bool routes(std::vector<SystemRoute>& out, QString& error) const override;
  bool interfaceMetrics(QHash<int, int>& out, QString& error) const override;
  QString deviceName(const QString& interfaceName) const override;
  QHash<int, InterfaceInternet> internetReport() const override;
  bool watchChanges() override;
  void unwatchChanges() override;
  bool isWatching() const override { return notifier_ != nullptr; }
  bool setInterfaceMetric(int index, int metric, QString& error) override;

 private:
  struct Report;

  void onEvents();

  int query_ = -1;
  int events_ = -1;
  mutable unsigned sequence_ = 1;
  QSocketNotifier* notifier_ = nullptr;
  // Shared with a report being asked for, which may outlive the tables.
  std::shared_ptr<Report> report_;
};
