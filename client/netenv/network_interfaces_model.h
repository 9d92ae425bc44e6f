#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "client/netenv/connectivity_monitor.h"
#include "client/netenv/connectivity_probe.h"
#include "client/netenv/network_interface.h"
#include "client/platform/network_tables.h"

class NetworkEnvironment;

class QTimer;
class IpInfo;
class ConnectivityProbe;

// An interface's metric and its stable identifier (on this system: its name).
struct InterfaceMetric {
  int metric = 0;
  QString guid;
};

// The program's one view of the machine's network adapters: one record per adapter with an
// index and a hardware address that is not loopback, which of its addresses reach the internet,
// their public addresses, and two JSON lists for the pages. GUI thread only.
class NetworkInterfacesModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QJsonArray miInterfacesModel READ miInterfacesModel NOTIFY miInterfacesModelChanged)
  Q_PROPERTY(QJsonArray activeInterfacesModel READ activeInterfacesModel NOTIFY
                 activeInterfacesModelChanged)
  Q_PROPERTY(
      bool hasInternetConnection READ hasInternetConnection NOTIFY hasInternetConnectionChanged)
  Q_PROPERTY(bool ipv4Online READ ipv4Online NOTIFY ipv4OnlineChanged)
  Q_PROPERTY(bool ipv6Online READ ipv6Online NOTIFY ipv6OnlineChanged)

 public:
  // The system's tables; null: a model without a system (it finds no interfaces). `tables`
  // must outlive the model.
  // The timing of the checks, of the interfaces' probes and of the change events; tests shorten
  // it.
  struct Timing {
    int changeCheckMs = 3000;
    int ipInfoTimeoutMs = 5000;
    ConnectivityProbe::Timing probe;
    int changeDebounceMs = ConnectivityMonitor::kDefaultDebounceMs;
  };

  // Whether a public address moved since the last completed network-map pass (`recorded`, what
  // that pass knew) to `now`. With `lookupEndedSincePass` (the pass completed while the
  // discovery that was under way then still looked the address up, and that discovery has ended
  // since), an address the pass did not know yet and that is known now did not move: the pass
  // measured from this same network. It is recorded in `recorded` and the routes are not pinged
  // again for it. Any other difference is a move.
  static bool publicAddressMoved(QString& recorded, const QString& now, bool lookupEndedSincePass);

  // `environment` (may be null) must outlive the model; its probes and lookups use it too.
  explicit NetworkInterfacesModel(NetworkTables* tables = nullptr,
                                  NetworkEnvironment* environment = nullptr,
                                  QObject* parent = nullptr)
      : NetworkInterfacesModel(tables, environment, parent, Timing()) {}
  NetworkInterfacesModel(NetworkTables* tables, NetworkEnvironment* environment, QObject* parent,
                         Timing timing);
  ~NetworkInterfacesModel() override;

  const QJsonArray& miInterfacesModel() const { return miInterfacesModel_; }
  const QJsonArray& activeInterfacesModel() const { return activeInterfacesModel_; }
  bool hasInternetConnection() const { return hasInternetConnection_; }
  bool ipv4Online() const { return ipv4Online_; }
  bool ipv6Online() const { return ipv6Online_; }

  const std::vector<std::shared_ptr<NetworkInterface>>& interfaces() const { return interfaces_; }
  const std::vector<std::shared_ptr<NetworkInterface>>& miInterfaces() const {
    return miInterfaces_;
  }
  const std::vector<std::shared_ptr<NetworkInterface>>& activeInterfaces() const {
    return activeInterfaces_;
  }
  std::shared_ptr<NetworkInterface> interfaceByIndex(int index) const;
  // Among the online interfaces only.
  std::shared_ptr<NetworkInterface> interfaceByMac(const QString& mac) const;
  // The first interface of the online list: the default interface of tests and pings.
  std::shared_ptr<NetworkInterface> firstActiveInterface() const;

  void startMonitoring();
  void stopMonitoring();
  bool isMonitoring() const { return monitoring_; }
  // Suspends the connectivity checks; every caller that takes adapters down passes 10000 ms.
  void pauseConnectivityCheck(int milliseconds);
  bool isConnectivityCheckPaused() const;
  void rediscoverIfMonitoring();
  QHash<int, InterfaceMetric> interfaceMetrics() const;
  void refreshModels();
  // The program's multi-internet switch as the environment tells it now; off without one.
  bool multiInternetSwitchOn() const { return currentMultiInternetSwitch(); }
  // The user's multi-internet choice of one interface; false for an interface that is neither
  // enabled nor online.
  bool setMultiInternetInterfaceEnabled(int ifindex, bool enabled);
  // Whether handing interfaces over may ask for route pings.
  void setRoutePingsAllowed(bool allowed) { routePingsAllowed_ = allowed; }
  bool isDiscoveryRunning() const { return discoveryRunning_; }
  // Why the last discovery could not read the system's routes table, the system's words; empty
  // where it could. Such a discovery found no interface that reaches the internet.
  const QString& discoveryFailure() const { return discoveryFailure_; }
  // The periodic check of the system's tables (the model runs it every 3000 ms and on every
  // change event while it monitors): rediscovers what changed.
  void checkForChanges();

  // Replaces the tracked interfaces with records made elsewhere and refreshes the lists (for
  // callers that feed the model themselves; without monitoring).
  void setInterfaces(std::vector<std::shared_ptr<NetworkInterface>> interfaces);

 signals:
  void miInterfacesModelChanged(QJsonArray value);
  void activeInterfacesModelChanged(QJsonArray value);
  void hasInternetConnectionChanged(bool value);
  void ipv4OnlineChanged(bool value);
  void ipv6OnlineChanged(bool value);
  void miInterfaceDisconnected(QString connection_name);
  void miInterfacesApplied();
  void discoveryStarted();
  void discoveryFinished();
  void interfaceAdded(std::shared_ptr<NetworkInterface> iface);
  void interfaceChanged(std::shared_ptr<NetworkInterface> iface);
  void interfaceRemoved(int ifindex);

 private slots:
  void onNetworkMapCompleted();

 private:
  using RouteFamilies = QHash<int, int>;
  using AddressSnapshot = QHash<int, QStringList>;
  using Connectivity = QHash<int, InterfaceInternetConnectivity>;

  void discoverInterfaces(bool rebuildAll);
  void checkDiscoveryFinished();
  RouteFamilies internetRoutes(QString* failure = nullptr) const;
  QSet<QString> randomIPv6Addresses(const std::vector<SystemInterface>& list) const;
  Connectivity osConnectivity() const;
  static bool isUsableAddress(const SystemAddress& entry, const QSet<QString>& random,
                              int families);
  AddressSnapshot snapshotAddresses(const std::vector<SystemInterface>& list,
                                    const QSet<QString>& random, const RouteFamilies& routes) const;
  void fillAddresses(const std::shared_ptr<NetworkInterface>& record, const SystemInterface& system,
                     const QSet<QString>& random, const RouteFamilies& routes,
                     const Connectivity& report);
  void logInterfaceRoutes(int index) const;
  bool isInfoPending() const;

  void onConnectivityChanged();
  void updateAddressConnectivity(NetworkInterface& iface, InterfaceAddress& address,
                                 bool osReportsInternet);
  ConnectivityProbe* createConnectivityProbe(const QHostAddress& address);
  void updateOnlineState();
  void resumeConnectivityCheck();

  IpInfo* startIpInfoLookup(const std::shared_ptr<NetworkInterface>& iface,
                            const QHostAddress& address);
  void onIpInfoFinished(const std::shared_ptr<NetworkInterface>& iface, IpInfo* lookup,
                        const QHostAddress& address, bool success);
  void onIpInfoTimeout();
  void allInterfaceInfoResolved();
  void updateModels(const QHash<int, InterfaceMetric>& metrics);

  void applyMultiInternetInterfaces();
  void saveMultiInternetSelection();
  bool currentMultiInternetSwitch() const;

  struct MiConnected {
    int index = 0;
    QString name;
  };
  struct MapPublicAddresses {
    bool valid = false;
    QString publicIPv4;
    QString publicIPv6;
  };

  QJsonArray miInterfacesModel_;
  QJsonArray activeInterfacesModel_;
  bool hasInternetConnection_ = true;
  bool ipv4Online_ = true;
  bool ipv6Online_ = true;
  QTimer* changeCheckTimer_;
  QTimer* ipInfoTimeoutTimer_;
  std::vector<std::shared_ptr<NetworkInterface>> interfaces_;
  std::vector<std::shared_ptr<NetworkInterface>> miInterfaces_;
  std::vector<MiConnected> miConnected_;
  std::vector<std::shared_ptr<NetworkInterface>> activeInterfaces_;
  QHash<int, QJsonObject> activeJsonByIndex_;
  std::vector<std::shared_ptr<NetworkInterface>> appliedInterfaces_;
  MapPublicAddresses mapPublicAddresses_;
  bool discoveryRunning_ = false;
  QString discoveryFailure_;
  // The last pass completed while a discovery was under way: its public addresses were still
  // being looked up (see publicAddressMoved).
  bool passCompletedDuringDiscovery_ = false;
  QTimer* resumeTimer_ = nullptr;
  bool routePingsAllowed_ = true;
  bool monitoring_ = false;
  bool multiInternetEnabled_ = false;
  bool nlmDisabled_ = false;
  AddressSnapshot addressSnapshot_;
  const Timing timing_;
  NetworkTables* tables_;
  NetworkEnvironment* const environment_;
  ConnectivityMonitor* nlmMonitor_;
};
