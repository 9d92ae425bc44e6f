#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <vector>

#include "client/common/window_waits.h"

// One address of an interface as the system lists it.
struct SystemAddress {
  QHostAddress ip;
  int prefixLength = 0;
  // An IPv6 address with a random (temporary, privacy) suffix.
  bool temporary = false;
};

// What carries an interface's traffic, as the system tells it.
enum class InterfaceMedium { unknown, wired, wireless, mobile, virtual_link, loopback };

// One network interface as the system lists it.
struct SystemInterface {
  int index = 0;
  // The system's name of the interface (also its stable identifier here).
  QString name;
  // The name shown to the user.
  QString humanReadableName;
  // "aa:bb:cc:dd:ee:ff" in upper case; empty for an interface without one.
  QString hardwareAddress;
  bool up = false;
  bool running = false;
  bool loopback = false;
  // The system's interface flags as a number, for the log.
  unsigned flags = 0;
  InterfaceMedium medium = InterfaceMedium::unknown;
  std::vector<SystemAddress> addresses;
};

// One row of the system's routing tables.
struct SystemRoute {
  int interfaceIndex = 0;
  QHostAddress destination;
  int prefixLength = 0;
  QHostAddress gateway;
  int metric = 0;
};

// Whether the system's own connection manager sees the internet over an interface.
struct InterfaceInternet {
  bool ipv4 = false;
  bool ipv6 = false;
  friend bool operator==(const InterfaceInternet&, const InterfaceInternet&) = default;
};

// The system's network tables: interfaces with their addresses, routes, interface metrics and
// the connection manager's per-interface internet report, with a signal for every change of
// them. Lives on the GUI thread; every read is synchronous and keeps nothing. The reads and the
// metric changes may also be called from one worker at a time: a metric change may wait for an
// administrator's password, which the GUI thread never does.
class NetworkTables : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~NetworkTables() override;

  virtual std::vector<SystemInterface> interfaces() const = 0;
  // Every route of both families; false with the reason when the table cannot be read.
  virtual bool routes(std::vector<SystemRoute>& out, QString& error) const = 0;
  // Per interface index, the metric by which the system prefers it for IPv4 (the lowest metric
  // of its IPv4 default routes); interfaces without one are absent.
  virtual bool interfaceMetrics(QHash<int, int>& out, QString& error) const = 0;
  // The adapter's device name (driver or device type); empty when unknown.
  virtual QString deviceName(const QString& interfaceName) const = 0;
  // Per interface index; empty when no connection manager reports (the probes decide then).
  virtual QHash<int, InterfaceInternet> internetReport() const = 0;

  // Starts the change events; true when they run (also when they already ran).
  virtual bool watchChanges() = 0;
  virtual void unwatchChanges() = 0;
  virtual bool isWatching() const = 0;

  // The metric changes may wait for the helper and the user's password: each passes the guard
  // against waiting on the window's thread first, named for the caller's `site`.
  // Gives the interface's default routes this metric; true with nothing done when it has none;
  // false with the reason when refused.
  bool setInterfaceMetric(int index, int metric, QString& error, WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("NetworkTables::setInterfaceMetric", site);
    return setMetricNow(index, metric, error);
  }
  // Gives them back `metric`, the one they had before this program's change of them.
  bool restoreInterfaceMetric(int index, int metric, QString& error,
                              WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("NetworkTables::restoreInterfaceMetric", site);
    return restoreMetricNow(index, metric, error);
  }
  // Gives the interface's default routes that an order of this program moved (in this run, or
  // through a helper that still runs) each the metric it had before; true when nothing of the
  // order is left that the system knows of, false with the reason when the system refused or
  // when routes still have `orderMetric`, the metric an order gave them (0: not known), that no
  // one could give back.
  bool giveBackInterfaceMetrics(int index, int orderMetric, QString& error,
                                WaitSite site = WaitSite::here()) {
    const window_waits::CheckedWait checked("NetworkTables::giveBackInterfaceMetrics", site);
    return giveBackMetricsNow(index, orderMetric, error);
  }
  // Calls off the waits for the user of the metric changes under way (authorisationWaiting told
  // them): each answers false at once, saying it was called off. What they waited for (the
  // system's helper's start with its password question) ends too only where nothing else of the
  // program waits for it. Any thread; never waits.
  virtual void callOffAuthorisationWaits() {}

 signals:
  // Something in the tables changed (raw, one per system event).
  void changed();
  // A metric change waits for the user: what the system asks and where (an administrator's
  // password in the desktop's agent or a terminal). Emitted on the thread that changes it.
  void authorisationWaiting(const QString& what);

 protected:
  // The metric changes past the guard.
  virtual bool setMetricNow(int index, int metric, QString& error) = 0;
  virtual bool restoreMetricNow(int index, int metric, QString& error) {
    return setMetricNow(index, metric, error);
  }
  virtual bool giveBackMetricsNow(int index, int orderMetric, QString& error) = 0;
};
