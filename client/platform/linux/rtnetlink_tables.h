#pragma once

#include <QDBusConnection>
#include <QSocketNotifier>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "client/platform/network_tables.h"

class HelperLink;
namespace velquor_helper {
class RouteMetrics;
}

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
//
// A metric change moves each of the interface's default routes with all it has to the new metric,
// as velquor-helper does: the kernel refuses that to a user without CAP_NET_ADMIN, and then the
// helper does it (started through polkit where none runs, which may ask for an administrator's
// password: the caller waits off the GUI thread). Either way the order stays when the program ends;
// a restore gives each route the metric it had before the change.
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
  void callOffAuthorisationWaits() override { callOffs_.fetch_add(1); }

  // Who changes the metrics where the kernel refuses this program; none: the refusal stands.
  void setHelper(std::shared_ptr<HelperLink> helper) { helper_ = std::move(helper); }

 protected:
  bool setMetricNow(int index, int metric, QString& error) override;
  bool restoreMetricNow(int index, int metric, QString& error) override;
  bool giveBackMetricsNow(int index, int orderMetric, QString& error) override;

 private:
  struct Report;

  void onEvents();
  bool changeInterfaceMetric(int index, int metric, bool restore, QString& error);
  // The helper's change: `metric`, or with 0 the metric from before its change; without
  // `mayStart` only a helper that runs already is asked.
  bool changeThroughHelper(int index, int metric, QString& error, bool mayStart = true);
  // Whether the interface's default routes still have `orderMetric` (0: none to look for), with
  // what stays and why in `error`; a failed read counts as staying.
  bool orderStays(int index, int orderMetric, QString& error);

  int query_ = -1;
  int events_ = -1;
  // The query socket and its sequence: the GUI thread's reads and a worker's metric change.
  mutable std::mutex query_mutex_;
  mutable unsigned sequence_ = 1;
  // The order as this program sets it where it may (its own netlink socket), one change at a time.
  std::mutex order_mutex_;
  std::unique_ptr<velquor_helper::RouteMetrics> order_;
  std::shared_ptr<HelperLink> helper_;
  // The call-offs of the waits for the helper's start made so far.
  std::atomic<std::uint64_t> callOffs_{0};
  QSocketNotifier* notifier_ = nullptr;
  // Shared with a report being asked for, which may outlive the tables.
  std::shared_ptr<Report> report_;
};
