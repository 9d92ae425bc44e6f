#pragma once

#include <QFutureWatcher>
#include <QMutex>
#include <QPointer>
#include <QString>

#include <atomic>
#include <optional>

#include "client/capture/divert_driver.h"
#include "client/platform/command_runner.h"
#include "client/ui/async_property_controller.h"

class DiskStorage;
class GeneralSettingsEnvironment;
class NetworkResetRunner;

// The general settings page's controller: every persisted option of the page as a property that
// reads and writes the settings store at each use (so other readers see the last value) and
// announces the setting's changes whoever made them, the packet-redirection method with the
// packet-filter driver's installation, start with the system, the tunnel kick's hot key and the
// network reset.
//
// Setters reached through asyncSetProperty run on a worker of the thread pool: they touch the
// settings only through the store (which serialises access), guard the cached start-with-system
// state and hand GUI work (dialogs, hot keys) to the GUI thread; the announcements of the
// settings' changes reach the GUI thread queued.
class GeneralSettingsController : public AsyncController {
  Q_OBJECT
  Q_CLASSINFO("QML.Element", "auto")
  Q_CLASSINFO("QML.Singleton", "true")
  Q_PROPERTY(bool startAutomatically READ startAutomatically WRITE setStartAutomatically RESET
                 resetStartAutomatically NOTIFY startAutomaticallyChanged)
  Q_PROPERTY(bool activateWhenStart READ activateWhenStart WRITE setActivateWhenStart RESET
                 resetActivateWhenStart NOTIFY activateWhenStartChanged)
  Q_PROPERTY(bool minimizeVelquor READ minimizeVelquor WRITE setMinimizeVelquor RESET
                 resetMinimizeVelquor NOTIFY minimizeVelquorChanged)
  Q_PROPERTY(bool displayNotification READ displayNotification WRITE setDisplayNotification RESET
                 resetDisplayNotification NOTIFY displayNotificationChanged)
  Q_PROPERTY(
      bool serverUnavailableAlerts READ serverUnavailableAlerts WRITE setServerUnavailableAlerts
          RESET resetServerUnavailableAlerts NOTIFY serverUnavailableAlertsChanged)
  Q_PROPERTY(bool enableHighDPI READ enableHighDPI WRITE setEnableHighDPI RESET resetEnableHighDPI
                 NOTIFY enableHighDPIChanged)
  Q_PROPERTY(bool realTimeOptimization READ realTimeOptimization WRITE setRealTimeOptimization RESET
                 resetRealTimeOptimization NOTIFY realTimeOptimizationChanged)
  Q_PROPERTY(bool smartOptimization READ smartOptimization WRITE setSmartOptimization RESET
                 resetSmartOptimization NOTIFY smartOptimizationChanged)
  Q_PROPERTY(bool enableHighPriorityQoS READ enableHighPriorityQoS WRITE setEnableHighPriorityQoS
                 RESET resetEnableHighPriorityQoS NOTIFY enableHighPriorityQoSChanged)
  Q_PROPERTY(bool allowDualRoutes READ allowDualRoutes WRITE setAllowDualRoutes RESET
                 resetAllowDualRoutes NOTIFY allowDualRoutesChanged)
  Q_PROPERTY(bool enableHighUdpPorts READ enableHighUdpPorts WRITE setEnableHighUdpPorts RESET
                 resetEnableHighUdpPorts NOTIFY enableHighUdpPortsChanged)
  Q_PROPERTY(QString accuracyInRoute READ accuracyInRoute WRITE setAccuracyInRoute RESET
                 resetAccuracyInRoute NOTIFY accuracyInRouteChanged)
  Q_PROPERTY(
      QString upperProtocolForRoutes READ upperProtocolForRoutes WRITE setUpperProtocolForRoutes
          RESET resetUpperProtocolForRoutes NOTIFY upperProtocolForRoutesChanged)
  Q_PROPERTY(
      QString lowerProtocolForRoutes READ lowerProtocolForRoutes WRITE setLowerProtocolForRoutes
          RESET resetLowerProtocolForRoutes NOTIFY lowerProtocolForRoutesChanged)
  Q_PROPERTY(
      QString packetRedirectionMethod READ packetRedirectionMethod WRITE setPacketRedirectionMethod
          RESET resetPacketRedirectionMethod NOTIFY packetRedirectionMethodChanged)
  Q_PROPERTY(bool hotkeyToStop READ hotkeyToStop WRITE setHotkeyToStop RESET resetHotkeyToStop
                 NOTIFY hotkeyToStopChanged)
  Q_PROPERTY(int hotkeyToStopAllConnections READ hotkeyToStopAllConnections WRITE
                 setHotkeyToStopAllConnections RESET resetHotkeyToStopAllConnections NOTIFY
                     hotkeyToStopAllConnectionsChanged)
  Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                 resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
  Q_PROPERTY(bool ndisInstalled READ ndisInstalled NOTIFY ndisInstalledChanged)
  Q_PROPERTY(
      bool ndisInstallInProgress READ ndisInstallInProgress NOTIFY ndisInstallInProgressChanged)
  Q_PROPERTY(bool ndisRequiresReboot READ ndisRequiresReboot NOTIFY ndisRequiresRebootChanged)
  // Which windows the restart shortcut is caught in, as the session allows: "everywhere",
  // "x11Windows" (a Wayland session: not while a native Wayland window has the keyboard) or
  // "nowhere" (no keyboard service to register it with).
  Q_PROPERTY(QString hotkeyReach READ hotkeyReach CONSTANT)

 public:
  // Key part and modifier part of a Qt key combination.
  static constexpr int kKeyMask = 0x01FFFFFF;
  static constexpr unsigned kModifierMask = 0xFE000000u;
  // Pause of the connectivity check while the network is reset.
  static constexpr int kResetPauseMs = 10000;

  // `environment` must outlive the controller.
  explicit GeneralSettingsController(GeneralSettingsEnvironment& environment,
                                     QObject* parent = nullptr);
  ~GeneralSettingsController() override;

  bool startAutomatically();
  bool activateWhenStart() const;
  bool minimizeVelquor() const;
  bool displayNotification() const;
  bool serverUnavailableAlerts() const;
  bool enableHighDPI() const;
  bool realTimeOptimization() const;
  bool smartOptimization() const;
  bool enableHighPriorityQoS() const;
  bool allowDualRoutes() const;
  bool enableHighUdpPorts() const;
  QString accuracyInRoute() const;
  QString upperProtocolForRoutes() const;
  QString lowerProtocolForRoutes() const;
  QString packetRedirectionMethod() const;
  bool hotkeyToStop() const;
  int hotkeyToStopAllConnections() const;
  bool newFeatureAvailable() const;
  bool ndisInstalled() const { return ndisInstalled_; }
  bool ndisInstallInProgress() const { return installWatcher_ != nullptr; }
  bool ndisRequiresReboot() const { return ndisRequiresReboot_; }
  QString hotkeyReach() const;

  Q_INVOKABLE bool installNdisDriver();
  // Why the method ("winpkf", "nfsdk") cannot be used here, in words for the user; empty where
  // the system does not say.
  Q_INVOKABLE QString methodRefusal(const QString& method);
  Q_INVOKABLE void enableAutostartByDefault();
  // Why the last change of the start-up entry was refused, in the system's words; empty after
  // one that was taken.
  Q_INVOKABLE QString startupRefusal() const;
  // Reads the start-up entry again, off the GUI thread (the desktop's own tools may have switched
  // it meanwhile); startAutomaticallyChanged follows when it reads otherwise than before.
  Q_INVOKABLE void rereadStartAutomatically();
  Q_INVOKABLE void resetNetwork();
  Q_INVOKABLE void stopResetNetwork();

 public slots:
  void setStartAutomatically(bool val);
  void resetStartAutomatically();
  void setActivateWhenStart(bool val);
  void resetActivateWhenStart();
  void setMinimizeVelquor(bool val);
  void resetMinimizeVelquor();
  void setDisplayNotification(bool val);
  void resetDisplayNotification();
  void setServerUnavailableAlerts(bool val);
  void resetServerUnavailableAlerts();
  void setEnableHighDPI(bool val);
  void resetEnableHighDPI();
  void setRealTimeOptimization(bool val);
  void resetRealTimeOptimization();
  void setSmartOptimization(bool val);
  void resetSmartOptimization();
  void setEnableHighPriorityQoS(bool val);
  void resetEnableHighPriorityQoS();
  void setAllowDualRoutes(bool val);
  void resetAllowDualRoutes();
  void setEnableHighUdpPorts(bool val);
  void resetEnableHighUdpPorts();
  void setAccuracyInRoute(QString val);
  void resetAccuracyInRoute();
  void setUpperProtocolForRoutes(QString val);
  void resetUpperProtocolForRoutes();
  void setLowerProtocolForRoutes(QString val);
  void resetLowerProtocolForRoutes();
  void setPacketRedirectionMethod(QString val);
  void resetPacketRedirectionMethod();
  void setHotkeyToStop(bool val);
  void resetHotkeyToStop();
  void setHotkeyToStopAllConnections(int val);
  void resetHotkeyToStopAllConnections();
  void setNewFeatureAvailable(bool val);
  void resetNewFeatureAvailable();

 signals:
  void startAutomaticallyChanged(bool value);
  void activateWhenStartChanged(bool value);
  void minimizeVelquorChanged(bool value);
  void displayNotificationChanged(bool value);
  void serverUnavailableAlertsChanged(bool value);
  void enableHighDPIChanged(bool value);
  void realTimeOptimizationChanged(bool value);
  void smartOptimizationChanged(bool value);
  void enableHighPriorityQoSChanged(bool value);
  void allowDualRoutesChanged(bool value);
  void enableHighUdpPortsChanged(bool value);
  void accuracyInRouteChanged(QString value);
  void upperProtocolForRoutesChanged(QString value);
  void lowerProtocolForRoutesChanged(QString value);
  void packetRedirectionMethodChanged(QString value);
  void hotkeyToStopChanged(bool value);
  // The shortcut was switched: `refusal` says why its key is not bound (empty: bound, or off).
  void hotkeyToStopApplied(bool enabled, QString refusal);
  void hotkeyToStopAllConnectionsChanged(int value);
  void newFeatureAvailableChanged(bool value);
  void ndisInstalledChanged(bool value);
  void ndisRequiresRebootChanged(bool value);
  // What the reset did, and what it left undone and why (empty: nothing).
  void networkResetSuccess(QString done, QString left);
  void networkResetError(QString error);
  void networkResetProgress(int step);
  void ndisInstallFinished(bool success);
  void ndisInstallInProgressChanged(bool value);

 private:
  void onProxyStarted(DivertDriver driver);
  void onInstallFinished(const CommandResult& result);
  void setNdisInstalled(bool value);
  void setNdisRequiresReboot(bool value);
  void announceSettingChanges(DiskStorage& storage);
  void offerRestartForPacketFilter(const QString& text, std::optional<DivertDriver> old);
  void revertShownMethod(std::optional<DivertDriver> old);
  // Writes `value` through the property system when the property reads otherwise.
  void resetProperty(const char* name, const QVariant& value);

  GeneralSettingsEnvironment& environment_;
  bool ndisInstalled_ = false;
  bool ndisRequiresReboot_ = false;
  DiskStorage* storage_ = nullptr;
  QFutureWatcher<CommandResult>* installWatcher_ = nullptr;
  bool restartAccepted_ = false;
  mutable QMutex autostartMutex_;
  std::optional<bool> cachedStartAutomatically_;
  QString startupRefusal_;
  // Successful changes of the entry, so that a reread that overlaps one is dropped.
  std::atomic<int> autostartWrites_{0};
  QFutureWatcher<std::optional<bool>>* autostartReader_ = nullptr;
  NetworkResetRunner* resetNetworkConfig_ = nullptr;
  bool hotkeyAnnouncementPending_ = false;
};
