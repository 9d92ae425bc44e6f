#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/apps/discovered_app.h"

class AppsModel;
class ClientBase;
class Connection;
class NetworkMapView;
struct Socket;
class QAbstractItemModel;
class AppsRegistry;
class DiskStorage;
class HardwareInfo;
class ErrorInterface;
class LastSessionData;
class NetworkInterfacesModel;
class NotificationsReceiver;
class QNetworkAccessManager;
class RemoteBanners;
class RemoteConfig;
class RemoteSurveys;

// What the application controller reaches of the running program: the application object's
// members, signals and operations. The program hands its host to the shell's QML registration
// (register_shell_qml_types) before the QML engine exists; tests hand their own. Every accessor
// may answer "none". GUI thread.
class AppControllerHost : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~AppControllerHost() override = default;

  virtual DiskStorage* storage() const = 0;
  virtual AppsRegistry* appsRegistry() const = 0;
  virtual AppsModel* appsModel() const = 0;
  virtual int communityServersCount() const = 0;
  // The community servers model of the login's games; null while there is none.
  virtual QAbstractItemModel* communityServersModel() const = 0;
  virtual NetworkInterfacesModel* networkInterfaces() const = 0;
  virtual LastSessionData* lastSessionData() const = 0;
  virtual RemoteConfig* remoteConfig() const = 0;
  virtual RemoteBanners* remoteBanners() const = 0;
  virtual RemoteSurveys* remoteSurveys() const = 0;
  virtual NotificationsReceiver* notificationsReceiver() const = 0;
  virtual bool overlayEnabled() const = 0;
  virtual bool isStaging() const = 0;
  // Whether the system's facilities are Windows' (the pages then name them so); true where
  // nothing else is known.
  virtual bool windowsSystem() const { return true; }
  virtual bool isClosing() const = 0;
  virtual std::chrono::steady_clock::time_point startTime() const = 0;
  virtual QString statsJson() const = 0;

  // Proxy and drivers. divertDriver: 0 the packet-filter driver, 1 the flow-filter driver.
  virtual bool hasProxy() const = 0;
  // True when the proxy runs or its start goes on (proxyStartWaiting() may then say what it
  // waits for).
  virtual bool startProxy() = 0;
  // What the proxy's start waits for (a password the system asks for, and where); empty while it
  // waits for nothing.
  virtual QString proxyStartWaiting() const { return {}; }
  // The start goes on (startProxy() was true, no proxy runs yet); cancelProxyStart() calls it
  // off, with the system's question.
  virtual bool proxyStarting() const { return false; }
  virtual void cancelProxyStart() {}
  // Why the latest start refused or failed, in words for the user; empty when it did not, or
  // when the start path named no reason.
  virtual QString proxyStartFailure() const { return {}; }
  // Why games are not routed while the proxy runs, with what the program does about it; empty
  // while they are.
  virtual QString routingInterruption() const { return {}; }
  virtual void stopProxy(bool ask) = 0;
  virtual std::optional<int> divertDriver() = 0;
  virtual bool isDivertDriverAvailable(int driver) = 0;
  virtual bool isWinDivertRunning() = 0;
  virtual bool isDrWebFirewallRunning() = 0;
  virtual bool hasCommandLineOption(const char* name) const = 0;

  // Service addresses and the signed-in account.
  virtual QString eventServiceAddress() const = 0;
  virtual QString portalApiBaseUrl() const = 0;
  virtual bool portalApiViaWscdn() const = 0;
  virtual QString accountToken() const = 0;
  // The signed-in account's hint for optimized pings; none while nobody is signed in.
  virtual std::optional<uint8_t> optimizedPingHint() const = 0;
  virtual QNetworkAccessManager* networkAccessManager() = 0;

  virtual void showErrorDialog(const QString& name, const QString& title,
                               const QString& message) = 0;
  virtual void clearNpsClosePending() = 0;
  // A desktop notification through the platform layer; `not_shown` runs (on the calling thread,
  // at once or later) where no notification service can be reached.
  virtual void showDesktopNotification(const QString& title, const QString& message,
                                       std::function<void()> not_shown) = 0;
  // The main window's native handle; 0 while there is none.
  virtual quintptr mainWindowHandle() const = 0;

  // Live connections, in the order they were made, and the bridge sockets of one of them.
  virtual std::vector<std::shared_ptr<Connection>> liveConnections() const = 0;
  virtual std::shared_ptr<Connection> connectionById(int id) const = 0;
  virtual std::vector<std::shared_ptr<Socket>> connectionSockets(int id) const = 0;
  // The routing library's host and the login's network map; none while there are none.
  virtual std::shared_ptr<ClientBase> clientBase() const = 0;
  virtual std::shared_ptr<const NetworkMapView> networkMap() const = 0;
  // The program's error interface (dialogs and the survey request); none without the program.
  virtual ErrorInterface* errorInterface() const = 0;

  // One run of the installed-games scan, to be called on a worker thread: it reports each
  // growing list of found games and may throw.
  using ScanReport = std::function<void(std::vector<scanner_helper::DiscoveredApp>)>;
  virtual std::function<void(const ScanReport&)> installedAppsScan() const = 0;
  // The same scan, which stops before its next entry once `called_off` is set (the controller
  // that asked for it goes). A host whose scan cannot stop early runs installedAppsScan().
  using CalledOffScan = std::function<void(const ScanReport&, const std::atomic<bool>& called_off)>;
  virtual CalledOffScan installedAppsScanToCallOff() const {
    std::function<void(const ScanReport&)> scan = installedAppsScan();
    if (!scan) return {};
    return [scan](const ScanReport& report, const std::atomic<bool>&) { scan(report); };
  }
  // The machine's facts for the hardware report; null when unknown. Any thread.
  virtual HardwareInfo* hardwareInfo() const = 0;

 signals:
  void velquorStatsJsonChanged(QString stats);
  void newLogLine(QString line);
  void passwordExpired();
  void proxyStarted();
  void proxyStopped();
  void proxyStartWaitingChanged(QString what);
  void proxyStartingChanged(bool starting);
  void routingInterruptionChanged(QString why);
  void routingResumed(QString text);
  void appsLoaded();
  // Every fetch of the banner list that ended, at login and after a change of language.
  void remoteBannersReady();
  void remoteSurveysReady();
  void npsCloseModalRequested(bool eligible);
  void minimizeToTrayRequested();
  void overlayEnabledChanged(bool enabled);
  // Live connections and their bridge sockets: made, and closed (already out of the list).
  void connectionCreated(std::shared_ptr<Connection> connection);
  void connectionClosed(std::shared_ptr<Connection> connection);
  void socketCreated(std::shared_ptr<Socket> socket);
  void socketClosed(std::shared_ptr<Socket> socket);
};
