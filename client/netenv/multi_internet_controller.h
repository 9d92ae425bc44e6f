#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/ui/async_property_controller.h"

class CommandCancel;
class CommandRunner;
class GamePageNetworkInterfacesModel;
class NetworkOrderKeeper;
class NetworkInterfacesModel;
struct NetworkInterface;
class NetworkTables;

// The user interface's face of multi-internet use: the switch, which interfaces take part,
// their order of preference (turned into the system's interface metrics), the renewal of all
// adapters' addresses, the candidate list and its counts, whether a discovery runs, and when an
// interface in use disconnects. The interfaces and the switch belong to the application; this
// forwards the user's choices and relays their signals. GUI thread.
//
// The renewal restarts the connections (NetworkManager's networking off and on), after which the
// connection manager gives the routes its own metrics again: once the interfaces' default routes
// are back, the order chosen last is set on them again.
//
// The metrics are changed off the GUI thread, one change at a time: where the program may not
// change them itself the system's helper does, whose start may wait for an administrator's
// password. The order stays when the program ends; where NetworkManager manages an interface its
// connection profile keeps the order across restarts too, and the network reset gives it back.
class MultiInternetController : public AsyncController {
  Q_OBJECT
  Q_PROPERTY(bool enableMultiInternet READ enableMultiInternet WRITE setEnableMultiInternet RESET
                 resetEnableMultiInternet NOTIFY enableMultiInternetChanged)
  Q_PROPERTY(bool ipAddressRenewNeeded READ ipAddressRenewNeeded WRITE setIpAddressRenewNeeded
                 NOTIFY ipAddressRenewNeededChanged)
  Q_PROPERTY(GamePageNetworkInterfacesModel* gamePageNetworkInterfacesModel READ
                 gamePageNetworkInterfacesModel CONSTANT)
  Q_PROPERTY(QJsonArray networkInterfacesModel READ networkInterfacesModel NOTIFY
                 networkInterfacesModelChanged)
  Q_PROPERTY(bool interfacesDiscoveryRunning READ interfacesDiscoveryRunning NOTIFY
                 interfacesDiscoveryRunningChanged)
  Q_PROPERTY(int numEnabledInterfaces READ numEnabledInterfaces NOTIFY numEnabledInterfacesChanged)
  Q_PROPERTY(int numActiveInterfaces READ numActiveInterfaces NOTIFY numActiveInterfacesChanged)
  Q_PROPERTY(bool prioritiesApplying READ prioritiesApplying NOTIFY prioritiesApplyingChanged)
  // While a change of the order (or its setting again after a restart of the connections) waits
  // for the user: what the system asks and where; empty otherwise.
  Q_PROPERTY(QString prioritiesWaitingFor READ prioritiesWaitingFor NOTIFY prioritiesWaitingChanged)
  // After an order applied: empty where NetworkManager keeps it across restarts, else why nothing
  // does.
  Q_PROPERTY(QString prioritiesNotKept READ prioritiesNotKept NOTIFY prioritiesKeepingChanged)
  // After an order applied: empty where the connections can be restarted (NetworkManager runs),
  // else what is missing.
  Q_PROPERTY(QString connectionsRestartMissing READ connectionsRestartMissing NOTIFY
                 prioritiesKeepingChanged)

 public:
  // What the controller works with; all but the game-page model must be given and outlive it.
  struct Services {
    NetworkInterfacesModel* model = nullptr;
    GamePageNetworkInterfacesModel* gamePageModel = nullptr;
    // Metric changes.
    NetworkTables* tables = nullptr;
    // The renewal's commands.
    CommandRunner* runner = nullptr;
    // What keeps the order across restarts, and its record for the network reset.
    NetworkOrderKeeper* keeper = nullptr;
    // The application's switch: read, write (false when refused or unchanged), and the object
    // that signals enableMultiInternetChanged(bool) whoever changed it.
    std::function<bool()> isEnabled;
    std::function<bool(bool)> setEnabled;
    QObject* switchSource = nullptr;
    // The hooks above, for the check of the one who gives them.
    ServiceHooks hooks() const {
      return {{"model", model != nullptr},      {"gamePageModel", gamePageModel != nullptr},
              {"tables", tables != nullptr},    {"runner", runner != nullptr},
              {"keeper", keeper != nullptr},    {"isEnabled", bool(isEnabled)},
              {"setEnabled", bool(setEnabled)}, {"switchSource", switchSource != nullptr}};
    }
  };

  // The commands that release and renew the addresses of every adapter, in order.
  struct Command {
    QString program;  // absolute path
    QStringList arguments;
  };
  static const std::vector<Command>& renewCommands();

  // Periods and limits; tests shorten them.
  struct Timing {
    int discoveryDebounceMs = 1000;
    int renewSettleMs = 2000;
    std::chrono::milliseconds commandLimit{60000};
    // After a renewal, how often and how long the interfaces' default routes are looked for, to
    // give them the chosen order again.
    int reorderPollMs = 500;
    int reorderLimitMs = 60000;
  };

  explicit MultiInternetController(const Services& services, QObject* parent = nullptr)
      : MultiInternetController(services, parent, Timing()) {}
  MultiInternetController(const Services& services, QObject* parent, Timing timing);
  ~MultiInternetController() override;

  bool enableMultiInternet() const;
  bool ipAddressRenewNeeded() const { return ipAddressRenewNeeded_.load(); }
  void setIpAddressRenewNeeded(bool value);
  GamePageNetworkInterfacesModel* gamePageNetworkInterfacesModel() const {
    return services_.gamePageModel;
  }
  QJsonArray networkInterfacesModel() const;
  bool interfacesDiscoveryRunning() const { return interfacesDiscoveryRunning_; }
  int numEnabledInterfaces() const { return numEnabledInterfaces_; }
  int numActiveInterfaces() const { return numActiveInterfaces_; }
  bool ipRenewInProgress() const { return ipRenewInProgress_; }
  bool prioritiesApplying() const { return prioritiesApplying_; }
  QString prioritiesWaitingFor() const { return prioritiesWaitingFor_; }
  QString prioritiesNotKept() const { return prioritiesNotKept_; }
  QString connectionsRestartMissing() const { return connectionsRestartMissing_; }

  Q_INVOKABLE void enableNetworkInterface(int ifindex, bool enable);
  // False at once, changing nothing, for priorities that do not give every listed interface its
  // own and while an earlier change is applied; true when the change started, whose end
  // networkInterfacesPrioritiesSet tells.
  Q_INVOKABLE bool setNetworkInterfacesPriorities(const QVariantMap& priorities);
  // Why the last setNetworkInterfacesPriorities refused at once, in words for the user; empty
  // after one that started.
  Q_INVOKABLE QString prioritiesRefusal() const { return prioritiesRefusal_; }
  Q_INVOKABLE void renewIpAddresses();
  // Calls off what waits for the user (prioritiesWaitingFor): a change of the order the user
  // made ends refused (networkInterfacesPrioritiesSet), the interfaces it changed getting their
  // metrics back or named where they could not; the setting again of the order after a restart
  // of the connections stops, the interfaces keeping the connection manager's metrics. The
  // helper's start that it waited for ends with its password question only where nothing else
  // waits for it (routing's start, a memory cleanup, another change of the system).
  Q_INVOKABLE void callOffPrioritiesWait();
  // Lists the interfaces anew; the discovery ends with finished(), or discoveryFailed() where
  // the system's tables could not be read. During a renewal it waits for the renewal's end.
  Q_INVOKABLE void restartInterfacesDiscovery();
  Q_INVOKABLE QStringList getEnabledInterfaces() const;

 public slots:
  void setEnableMultiInternet(bool val);
  void resetEnableMultiInternet();

 signals:
  void enableMultiInternetChanged(bool value);
  void interfacesDiscoveryRunningChanged(bool value);
  void numEnabledInterfacesChanged(int value);
  void numActiveInterfacesChanged(int value);
  void networkInterfacesModelChanged(QJsonArray value);
  void ipAddressRenewNeededChanged(bool value);
  void finished();
  // A discovery asked for could not read the system's routes table: `reason`, the system's words.
  void discoveryFailed(QString reason);
  void interfaceDisconnected(QString name);
  // A renewal command failed (did not start, crashed, ran past its limit or exited non-zero);
  // `networkingOff`: NetworkManager's networking stays off, which `error` says.
  void ipRenewFailed(QString error, bool networkingOff);
  void prioritiesApplyingChanged(bool value);
  // The change of the order ended: applied (ipAddressRenewNeededChanged(true) came just before),
  // or refused, with the system's reason, every interface keeping its metric.
  // `left`: after a refusal, what of the order stays because its undo failed (empty: none).
  void networkInterfacesPrioritiesSet(bool applied, QString reason, QString left);
  void prioritiesWaitingChanged(QString what);
  // The user called off their change of the order while it waited for them, and it has ended:
  // refused, after networkInterfacesPrioritiesSet(false, ...); `left` as there.
  void prioritiesChangeCalledOff(QString left);
  void prioritiesKeepingChanged();

 private:
  struct MetricTarget {
    int index = 0;
    QString name;
    int metric = 0;
  };
  struct ApplyOutcome {
    bool applied = false;
    QString reason;
    QHash<int, int> chosen;
    // Why the order is not kept across restarts (empty: NetworkManager keeps it), and what the
    // restart of the connections misses.
    QString notKept;
    QString restartMissing;
    // What of a refused order could not be undone, and why (empty: the networks keep theirs).
    QString orderLeft;
  };
  struct ReorderOutcome {
    // The interfaces whose route was back: set again, or refused.
    QList<int> settled;
    bool changed = false;
  };

  void onMiInterfacesModelChanged();
  void onDiscoveryStarted();
  void onDiscoveryFinished();
  void onDiscoveryDebounced();
  struct RenewOutcome {
    bool ok = false;
    QString reason;
    bool networkingOff = false;
  };
  void onRenewEnded(const RenewOutcome& outcome);
  // On a worker: the connections restarted (NetworkManager's networking off, then on again, once
  // more when that fails); why not, where they were not.
  static RenewOutcome restartConnections(CommandRunner& runner, std::chrono::milliseconds limit);
  bool isSwitchOn() const { return services_.isEnabled && services_.isEnabled(); }
  // On a worker: each target's metric, the interfaces changed so far getting theirs back when one
  // is refused; then the profiles that keep it, where NetworkManager manages the interfaces.
  static ApplyOutcome applyMetrics(NetworkTables& tables, NetworkOrderKeeper* keeper,
                                   const std::vector<MetricTarget>& targets,
                                   const CommandCancel& callOff);
  // On a worker: the order of the applied targets into the connection profiles, and into the
  // record with each one's metric from `before` the change; their nmcli runs end at `callOff`.
  static void keepMetrics(NetworkTables& tables, NetworkOrderKeeper* keeper,
                          const std::vector<MetricTarget>& targets, const QHash<int, int>& before,
                          ApplyOutcome& outcome, const CommandCancel& callOff);
  // Each target's metric before a change of the order (an IPv4 default route's, else an IPv6
  // one's; absent for an interface with neither); none, with the reason, when the tables cannot
  // be read.
  static std::optional<QHash<int, int>> metricsBefore(NetworkTables& tables,
                                                      const std::vector<MetricTarget>& targets,
                                                      QString& reason);
  void onPrioritiesApplied(const ApplyOutcome& outcome);
  void setPrioritiesApplying(bool value);
  void setPrioritiesWaitingFor(const QString& what);
  // Sets the chosen order again on the interfaces whose default routes are back; ends the wait
  // once all are, or at its limit.
  void reorderAfterRenew();
  // On a worker: one look at the interfaces still waited for.
  // A pass called off sets nothing more.
  static ReorderOutcome reorderPass(NetworkTables& tables, const QHash<int, int>& pending,
                                    const std::atomic<bool>& calledOff);

  Services services_;
  const Timing timing_;
  bool interfacesDiscoveryRunning_ = false;
  int numEnabledInterfaces_ = 0;
  int numActiveInterfaces_ = 0;
  QTimer discoveryFinishedTimer_;
  // Written by the property system, possibly on a worker.
  std::atomic<bool> ipAddressRenewNeeded_{false};
  bool ipRenewInProgress_ = false;
  bool discoveryRestartPending_ = false;
  // The metrics of the order chosen last, per interface index.
  QHash<int, int> chosenMetrics_;
  // After a renewal, the interfaces whose route is still waited for, with their metrics.
  QHash<int, int> reorderPending_;
  QTimer reorderTimer_;
  int reorderWaitedMs_ = 0;
  bool prioritiesApplying_ = false;
  QString prioritiesRefusal_;
  // The user called off the change under way.
  bool applyCalledOff_ = false;
  QString prioritiesWaitingFor_;
  QString prioritiesNotKept_;
  QString connectionsRestartMissing_;
  // The metric changes under way, waited for when the controller goes; the change's call-off,
  // which ends its runs of nmcli.
  QFuture<ApplyOutcome> applyJob_;
  std::shared_ptr<CommandCancel> applyCallOff_;
  QFuture<ReorderOutcome> reorderJob_;
  std::shared_ptr<std::atomic<bool>> reorderCalledOff_;
};
