/*
 * Puts the user's network choices into effect and reports on them: it counts the usable
 * interfaces, turns priorities into route metrics, and restarts the connections to renew
 * addresses. Slow system calls run in static functions on the global thread pool, which get copies
 * and service pointers rather than the controller; their outcome returns through a QFutureWatcher
 * to the controller's thread, where the members and signals are handled. A renewal undoes the
 * metrics, so the order applied last is kept in memory and set again by a polling timer. Discovery
 * requests made during a renewal are put off until it has settled.
 */
#include "client/netenv/multi_internet_controller.h"

#include <QFutureWatcher>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

#include "client/common/job_waits.h"
#include "client/netenv/netenv_log.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netenv/network_order_keeper.h"
#include "client/netenv/system_command.h"
#include "client/platform/command_runner.h"
#include "client/platform/network_tables.h"

using netenv_log::line;

// The positions matter: restartConnections takes entry 0 as the switch off and entry 1 as the
// switch on, and reuses the first argument of entry 1 to ask for the state.
const std::vector<MultiInternetController::Command>& MultiInternetController::renewCommands() {
  // The connection manager drops every connection (and with it each address lease) and brings
  // them up again, which asks for new leases.
  static const std::vector<Command> table{
      {QStringLiteral("/usr/bin/nmcli"), {QStringLiteral("networking"), QStringLiteral("off")}},
      {QStringLiteral("/usr/bin/nmcli"), {QStringLiteral("networking"), QStringLiteral("on")}},
  };
  return table;
}

MultiInternetController::MultiInternetController(const Services& services, QObject* parent,
                                                 Timing timing)
    : AsyncController(parent), services_(services), timing_(timing) {
  // Single shot, and started anew by each discoveryFinished, so a burst of finished discoveries is
  // answered once, after a full quiet interval.
  discoveryFinishedTimer_.setSingleShot(true);
  discoveryFinishedTimer_.setInterval(timing_.discoveryDebounceMs);
  NetworkInterfacesModel* model = services_.model;
  connect(model, &NetworkInterfacesModel::miInterfaceDisconnected, this,
          &MultiInternetController::interfaceDisconnected);
  connect(model, &NetworkInterfacesModel::miInterfacesModelChanged, this,
          &MultiInternetController::onMiInterfacesModelChanged);
  connect(model, &NetworkInterfacesModel::discoveryStarted, this,
          &MultiInternetController::onDiscoveryStarted);
  connect(model, &NetworkInterfacesModel::discoveryFinished, this,
          &MultiInternetController::onDiscoveryFinished);
  connect(&discoveryFinishedTimer_, &QTimer::timeout, this,
          &MultiInternetController::onDiscoveryDebounced);
  // This timer repeats: it ticks until reorderAfterRenew finds nothing left to wait for or reaches
  // the limit, or until the user calls the wait off.
  reorderTimer_.setInterval(timing_.reorderPollMs);
  connect(&reorderTimer_, &QTimer::timeout, this, &MultiInternetController::reorderAfterRenew);
  // The source is known here only as a QObject, so the signal is matched by its text at run time,
  // and it is passed straight on as this class's own signal.
  if (services_.switchSource) {
    connect(services_.switchSource, SIGNAL(enableMultiInternetChanged(bool)), this,
            SIGNAL(enableMultiInternetChanged(bool)));
  }
  // Told on the worker that changes a metric; heard here, before that change's end.
  connect(services_.tables, &NetworkTables::authorisationWaiting, this,
          &MultiInternetController::setPrioritiesWaitingFor);
}

// Both metric jobs work through raw service pointers, so they are told to stop first and then
// waited for; waiting without the call-off could last as long as a password question or a run of
// nmcli.
MultiInternetController::~MultiInternetController() {
  waitForPendingWrites();
  // A change still under way keeps its metrics; the profiles it has not reached yet are left as
  // they are, rather than the end waiting for NetworkManager.
  if (applyCallOff_) applyCallOff_->cancel();
  // The worker holds the same flag through its own shared pointer and looks at it before each
  // interface, so at most the change it is in goes on.
  if (reorderCalledOff_) *reorderCalledOff_ = true;
  wait_for_job(applyJob_);
  wait_for_job(reorderJob_);
}

bool MultiInternetController::enableMultiInternet() const { return isSwitchOn(); }

void MultiInternetController::setEnableMultiInternet(bool val) {
  // A write through asyncSetProperty arrives on a worker; the switch rediscovers the interfaces,
  // whose records are children of the model's thread: it is changed there.
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(
        this, [this, val] { setEnableMultiInternet(val); }, Qt::QueuedConnection);
    return;
  }
  // Nothing is emitted here: the change signal comes from the switch source, so a refused write
  // leaves listeners untold and the property as it was.
  if (services_.setEnabled) services_.setEnabled(val);
}

void MultiInternetController::resetEnableMultiInternet() {
  if (isSwitchOn()) setProperty("enableMultiInternet", false);
}

// The exchange sets the value and yields the old one in a single step, so of two threads writing
// true at once only the one that got false back emits the signal.
void MultiInternetController::setIpAddressRenewNeeded(bool value) {
  if (ipAddressRenewNeeded_.exchange(value) == value) return;
  emit ipAddressRenewNeededChanged(value);
}

QJsonArray MultiInternetController::networkInterfacesModel() const {
  return services_.model->miInterfacesModel();
}

// Recounts from the whole list on each model change. The two counts are signalled only when they
// differ, while the list itself is sent every time, after the counts are up to date.
void MultiInternetController::onMiInterfacesModelChanged() {
  int enabled = 0;
  int active = 0;
  for (const std::shared_ptr<NetworkInterface>& iface : services_.model->miInterfaces()) {
    if (iface->miEnabled()) ++enabled;
    if (iface->isMultiInternetUsable()) ++active;
  }
  if (enabled != numEnabledInterfaces_) {
    numEnabledInterfaces_ = enabled;
    emit numEnabledInterfacesChanged(enabled);
  }
  if (active != numActiveInterfaces_) {
    numActiveInterfaces_ = active;
    emit numActiveInterfacesChanged(active);
  }
  emit networkInterfacesModelChanged(services_.model->miInterfacesModel());
}

// A start within the debounce interval of an earlier end cancels that end, so listeners see one
// unbroken run. The timer is stopped even with the switch off, when the running flag is not
// raised.
void MultiInternetController::onDiscoveryStarted() {
  if (isSwitchOn() && !interfacesDiscoveryRunning_) {
    interfacesDiscoveryRunning_ = true;
    emit interfacesDiscoveryRunningChanged(true);
  }
  discoveryFinishedTimer_.stop();
}

void MultiInternetController::onDiscoveryFinished() { discoveryFinishedTimer_.start(); }

// Reached from the debounce timer, or directly from restartInterfacesDiscovery when a discovery
// ended inside its start. The running flag is lowered even if the switch went off meanwhile; only
// finished() depends on the switch.
void MultiInternetController::onDiscoveryDebounced() {
  if (interfacesDiscoveryRunning_) {
    interfacesDiscoveryRunning_ = false;
    emit interfacesDiscoveryRunningChanged(false);
  }
  if (isSwitchOn()) emit finished();
}

void MultiInternetController::enableNetworkInterface(int ifindex, bool enable) {
  services_.model->setMultiInternetInterfaceEnabled(ifindex, enable);
}

// Checks the whole map before anything is changed, so a refusal here leaves the system and any
// running change untouched. The keys are MAC addresses and the values whole numbers above 0; each
// refusal sets the text that prioritiesRefusal returns.
bool MultiInternetController::setNetworkInterfacesPriorities(const QVariantMap& priorities) {
  // Works on its own copy of the list, since `wanted` is matched to it by position. A 0 in
  // `wanted` means no priority was given, which is why 0 is refused as a value.
  const std::vector<std::shared_ptr<NetworkInterface>> list = services_.model->miInterfaces();
  std::vector<int> wanted(list.size(), 0);
  prioritiesRefusal_.clear();
  for (auto it = priorities.begin(); it != priorities.end(); ++it) {
    bool ok = false;
    const int priority = it.value().toInt(&ok);
    if (!ok || priority <= 0) {
      line(LogLevel::Error, "Invalid interface priority for %1%: %2%", it.key(),
           it.value().toString());
      prioritiesRefusal_ =
          tr("The priority given to the interface %1 is not a number above 0.").arg(it.key());
      return false;
    }
    std::size_t position = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]->macAddress == it.key()) {
        position = i;
        break;
      }
    }
    if (position == list.size()) {
      line(LogLevel::Error, "Interface with mac address %1% not found", it.key());
      prioritiesRefusal_ =
          tr("The interface %1 is no longer connected. Open the list again.").arg(it.key());
      return false;
    }
    wanted[position] = priority;
  }
  // An interface that joined after the user opened the list is not in the map and still has 0
  // here. Setting only the others would leave its place in the order undefined.
  for (const int priority : wanted) {
    if (priority == 0) {
      line(LogLevel::Error, "Not all the interfaces priorities have been specified");
      prioritiesRefusal_ =
          tr("An interface was connected meanwhile and has no priority. Open the list again.");
      return false;
    }
  }
  // Only the controller's thread reads and writes this flag, so it needs no lock. It keeps two
  // workers from changing metrics at once, which would spoil the earlier metrics each of them
  // notes for its undo.
  if (prioritiesApplying_) {
    line(LogLevel::Error, "The interfaces priorities are being changed already");
    prioritiesRefusal_ = tr("An earlier change of the priorities is still being applied.");
    return false;
  }
  // Metrics start at 10: priority 1 becomes 10, priority 2 becomes 11 and priority 5 becomes 14.
  // The system prefers the route with the lower metric, so priority 1 is used first.
  std::vector<MetricTarget> targets;
  for (std::size_t i = 0; i < list.size(); ++i) {
    targets.push_back({list[i]->index, list[i]->name, wanted[i] + 9});
  }
  setPrioritiesApplying(true);
  NetworkTables* tables = services_.tables;
  NetworkOrderKeeper* keeper = services_.keeper;
  auto* watcher = new QFutureWatcher<ApplyOutcome>(this);
  // Connected before setFuture, so the end of a very quick job is not missed. The watcher deletes
  // itself later because this runs inside its own signal.
  connect(watcher, &QFutureWatcher<ApplyOutcome>::finished, this, [this, watcher] {
    const ApplyOutcome outcome = watcher->result();
    watcher->deleteLater();
    onPrioritiesApplied(outcome);
  });
  // Each change gets a new call-off, so cancelling an earlier one cannot stop this one. The
  // worker's copy of the shared pointer keeps it alive even after the member is replaced.
  applyCallOff_ = std::make_shared<CommandCancel>();
  applyJob_ = QtConcurrent::run(QThreadPool::globalInstance(),
                                [tables, keeper, targets, callOff = applyCallOff_] {
                                  return applyMetrics(*tables, keeper, targets, *callOff);
                                });
  watcher->setFuture(applyJob_);
  return true;
}

// Sets the metrics one by one and treats them as a whole: the first refusal undoes the earlier
// ones and ends with `applied` false. Failing to store the order for later restarts does not undo
// it and is reported apart.
MultiInternetController::ApplyOutcome MultiInternetController::applyMetrics(
    NetworkTables& tables, NetworkOrderKeeper* keeper, const std::vector<MetricTarget>& targets,
    const CommandCancel& callOff) {
  ApplyOutcome outcome;
  // A refused change is undone: that needs each interface's metric from before. An interface
  // without an IPv4 default route has its IPv6 one's; one with neither (offline) has nothing to
  // set and nothing to undo.
  const std::optional<QHash<int, int>> before = metricsBefore(tables, targets, outcome.reason);
  // Nothing has been changed yet, and metricsBefore has already put its reason into the outcome.
  if (!before) return outcome;
  struct Applied {
    int index;
    int metric;
    QString name;
    int set;
  };
  std::vector<Applied> applied;
  for (const MetricTarget& target : targets) {
    line(LogLevel::Debug, "Set interface %1% (#%2%) metric to %3%", target.name, target.index,
         target.metric);
    QString error;
    if (!tables.setInterfaceMetric(target.index, target.metric, error)) {
      line(LogLevel::Error, "Setting interface #%1% metric to %2% failed: %3%", target.index,
           target.metric, error);
      outcome.reason = error;
      // The interfaces changed so far get their metrics back: a half-applied order is none.
      QStringList stays;
      // Goes back from the last change to the first. If A went from 100 to 10 and B from 200 to 11
      // before C was refused, B gets 200 back, then A gets 100. If B's undo fails, the text says
      // that B keeps 11 and had 200, and A is still restored.
      for (auto it = applied.rbegin(); it != applied.rend(); ++it) {
        QString undoError;
        if (!tables.restoreInterfaceMetric(it->index, it->metric, undoError)) {
          line(LogLevel::Error, "Restoring interface #%1% metric %2% failed: %3%", it->index,
               it->metric, undoError);
          stays.append(tr("%1 keeps metric %2 (it had %3): %4")
                           .arg(it->name)
                           .arg(it->set)
                           .arg(it->metric)
                           .arg(undoError));
        }
      }
      outcome.orderLeft = stays.join(QStringLiteral("; "));
      return outcome;
    }
    if (before->contains(target.index))
      applied.push_back({target.index, before->value(target.index), target.name, target.metric});
    // Interfaces that had no earlier metric are included, so a later renewal sets theirs once they
    // have a route. After a refusal this map is partly filled, but onPrioritiesApplied does not
    // read it then.
    outcome.chosen.insert(target.index, target.metric);
  }
  // Set before the profiles are written: from here on the order holds on the running system,
  // whatever keepMetrics reports.
  outcome.applied = true;
  keepMetrics(tables, keeper, targets, *before, outcome, callOff);
  return outcome;
}

void MultiInternetController::keepMetrics(NetworkTables& tables, NetworkOrderKeeper* keeper,
                                          const std::vector<MetricTarget>& targets,
                                          const QHash<int, int>& before, ApplyOutcome& outcome,
                                          const CommandCancel& callOff) {
  if (!keeper) return;
  // The interfaces by the names NetworkManager knows them by.
  QHash<int, QString> names;
  for (const SystemInterface& entry : tables.interfaces()) names.insert(entry.index, entry.name);
  // Every interface is noted before the first profile is written, so a call-off or failure among
  // the profiles leaves none out of the record. An interface without an earlier metric is noted
  // with 0, the default of QHash::value.
  for (const MetricTarget& target : targets) {
    keeper->noteInterface(names.value(target.index, target.name), target.metric,
                          before.value(target.index));
  }
  // Asked once for all interfaces. If something is missing, that answer stands as the reason for
  // each of them and no profile is tried.
  outcome.restartMissing = keeper->managerMissing(&callOff);
  QStringList notKept;
  for (const MetricTarget& target : targets) {
    const QString why =
        outcome.restartMissing.isEmpty()
            ? keeper->keep(names.value(target.index, target.name), target.metric, &callOff)
            : outcome.restartMissing;
    if (why.isEmpty()) {
      line(LogLevel::Info, "NetworkManager keeps interface %1% (#%2%) priority across reboots",
           target.name, target.index);
      continue;
    }
    line(LogLevel::Error, "Cannot persist interface %1% (#%2%) priority across reboots",
         target.name, target.index);
    line(LogLevel::Info, "Interface %1% (#%2%): %3%", target.name, target.index, why);
    notKept.append(outcome.restartMissing.isEmpty() ? QStringLiteral("%1: %2").arg(target.name, why)
                                                    : why);
  }
  // A missing manager gives the same text for each interface, without a name, so three interfaces
  // leave one sentence. Reasons of single interfaces begin with their name and stay apart.
  notKept.removeDuplicates();
  outcome.notKept = notKept.join(QStringLiteral("; "));
}

// The waiting text and the applying flag are cleared before the result is signalled, so a listener
// may start the next change straight from its handler.
void MultiInternetController::onPrioritiesApplied(const ApplyOutcome& outcome) {
  // Read and cleared in one step, so the next change does not inherit the call-off. If the
  // call-off came too late to prevent the change, the change is reported as applied and
  // prioritiesChangeCalledOff is not sent.
  const bool calledOff = std::exchange(applyCalledOff_, false);
  setPrioritiesWaitingFor({});
  setPrioritiesApplying(false);
  // Whichever way it ended, the model re-reads the metrics and rebuilds its lists.
  services_.model->refreshModels();
  if (!outcome.applied) {
    emit networkInterfacesPrioritiesSet(false, outcome.reason, outcome.orderLeft);
    if (calledOff) emit prioritiesChangeCalledOff(outcome.orderLeft);
    return;
  }
  // Replaced only after success: when a change is refused, a later renewal still sets the last
  // order that was applied.
  chosenMetrics_ = outcome.chosen;
  // Without a keeper, keepMetrics returns at once and leaves `notKept` empty, which would read as
  // kept; a text of its own takes its place.
  prioritiesNotKept_ =
      services_.keeper ? outcome.notKept : tr("nothing on this system keeps it for Velquor");
  connectionsRestartMissing_ = outcome.restartMissing;
  emit prioritiesKeepingChanged();
  ipAddressRenewNeeded_ = true;
  emit ipAddressRenewNeededChanged(true);
  emit networkInterfacesPrioritiesSet(true, QString(), QString());
}

void MultiInternetController::setPrioritiesWaitingFor(const QString& what) {
  if (prioritiesWaitingFor_ == what) return;
  prioritiesWaitingFor_ = what;
  emit prioritiesWaitingChanged(what);
}

void MultiInternetController::setPrioritiesApplying(bool value) {
  if (prioritiesApplying_ == value) return;
  prioritiesApplying_ = value;
  emit prioritiesApplyingChanged(value);
}

// The routes are read only if some target lacks an entry among the interface metrics. An interface
// absent from the result had no default route; an empty optional means the tables could not be
// read.
std::optional<QHash<int, int>> MultiInternetController::metricsBefore(
    NetworkTables& tables, const std::vector<MetricTarget>& targets, QString& reason) {
  QHash<int, int> metrics;
  if (!tables.interfaceMetrics(metrics, reason)) {
    line(LogLevel::Error, "Getting interfaces metrics failed: %1%", reason);
    return std::nullopt;
  }
  const bool allKnown = std::all_of(targets.begin(), targets.end(), [&](const MetricTarget& t) {
    return metrics.contains(t.index);
  });
  if (allKnown) return metrics;
  std::vector<SystemRoute> routes;
  if (!tables.routes(routes, reason)) {
    line(LogLevel::Error, "[NetworkInterfaces] Getting the routes failed: error %1%", reason);
    return std::nullopt;
  }
  QHash<int, int> ipv6;
  for (const SystemRoute& route : routes) {
    // A prefix length of 0 marks a default route; other routes say nothing about which interface
    // is preferred.
    if (route.prefixLength != 0 || route.destination.protocol() != QAbstractSocket::IPv6Protocol) {
      continue;
    }
    // An interface can have several IPv6 default routes; the lowest metric is the one in effect.
    // With 600 and 100, 100 is noted.
    const auto found = ipv6.find(route.interfaceIndex);
    if (found == ipv6.end() || route.metric < found.value()) {
      ipv6.insert(route.interfaceIndex, route.metric);
    }
  }
  // Only fills gaps, so a metric already found for the interface is not replaced by its IPv6 one.
  for (auto it = ipv6.begin(); it != ipv6.end(); ++it) {
    if (!metrics.contains(it.key())) metrics.insert(it.key(), it.value());
  }
  return metrics;
}

// A second call is ignored until the first has ended and its settle time has passed, not merely
// until the commands are done.
void MultiInternetController::renewIpAddresses() {
  if (ipRenewInProgress_) return;
  line(LogLevel::Debug, "Renewing IP addresses");
  ipAddressRenewNeeded_ = false;
  ipRenewInProgress_ = true;
  emit ipAddressRenewNeededChanged(false);
  // Paused before the worker starts, since the commands are about to drop every connection.
  services_.model->pauseConnectivityCheck(10000);

  auto* watcher = new QFutureWatcher<RenewOutcome>(this);
  connect(watcher, &QFutureWatcher<RenewOutcome>::finished, this, [this, watcher] {
    const RenewOutcome outcome = watcher->result();
    watcher->deleteLater();
    onRenewEnded(outcome);
  });
  CommandRunner* runner = services_.runner;
  const std::chrono::milliseconds limit = timing_.commandLimit;
  watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [runner, limit] {
    return restartConnections(*runner, limit);
  }));
}

// Switches the networking off and on and sorts out which failure to report. `networkingOff` is
// true only when NetworkManager itself says so afterwards; a failed command alone is no proof of
// it.
MultiInternetController::RenewOutcome MultiInternetController::restartConnections(
    CommandRunner& runner, std::chrono::milliseconds limit) {
  const std::vector<Command>& commands = renewCommands();
  // The command as the user would type it, and why it failed.
  const auto failed = [&](std::size_t step, const QString& reason) {
    // Keeps only the part after the last slash, giving for example "nmcli networking off: "
    // followed by the reason.
    const QStringList words = QStringList{commands[step].program.section(QLatin1Char('/'), -1)} +
                              commands[step].arguments;
    return words.join(QLatin1Char(' ')) + QStringLiteral(": ") + reason;
  };
  const Command& off = commands[0];
  const Command& on = commands[1];
  const CommandResult down = runner.run(off.program, off.arguments, limit);
  const CommandOutcome offOutcome = judge_command_result(down);
  // Nothing ran: the networking is as it was.
  if (!down.started) return {false, failed(0, offOutcome.reason), false};
  // Whatever the switch off did (one that ran past its limit may have taken the networking down
  // all the same), the networking is switched on again, twice if need be.
  CommandOutcome onOutcome;
  for (int attempt = 0; attempt < 2 && !onOutcome.ok; ++attempt) {
    onOutcome = judge_command_result(runner.run(on.program, on.arguments, limit));
    if (!onOutcome.ok) {
      line(LogLevel::Warning, "Switching the networking back on failed: %1%", onOutcome.reason);
    }
  }
  if (!onOutcome.ok) {
    // Run with "networking" alone, nmcli prints the current state and changes nothing. If that
    // query fails or prints anything but "disabled", the failure of the command is reported below
    // instead.
    const CommandResult state = runner.run(on.program, {on.arguments.front()}, limit);
    if (judge_command_result(state).ok &&
        QString::fromLocal8Bit(state.standard_output).trimmed() == QLatin1String("disabled")) {
      line(LogLevel::Error, "NetworkManager's networking stays off");
      return {false, tr("Switch it on in your network settings, or with “nmcli networking on”."),
              true};
    }
  }
  // The first failure wins: if the switch off ran past its limit but the switch on worked, the
  // renewal still counts as failed, with the networking back on.
  if (!offOutcome.ok) return {false, failed(0, offOutcome.reason), false};
  if (!onOutcome.ok) return {false, failed(1, onOutcome.reason), false};
  return {true, {}, false};
}

// The order is set again and the settle time runs after a failure too, because a failed run may
// have dropped some routes all the same.
void MultiInternetController::onRenewEnded(const RenewOutcome& outcome) {
  if (!outcome.ok) {
    line(LogLevel::Error, "IP renew failed: %1%", outcome.reason);
    // The addresses were not renewed: the user may still ask for it.
    ipAddressRenewNeeded_ = true;
    emit ipAddressRenewNeededChanged(true);
    emit ipRenewFailed(outcome.reason, outcome.networkingOff);
  }
  // The connections were restarted (or half): their routes come back with the connection
  // manager's metrics, so the chosen order is set again as each interface's route comes.
  if (!chosenMetrics_.isEmpty()) {
    // A working copy that shrinks as routes come back; the chosen order itself stays whole for the
    // next renewal.
    reorderPending_ = chosenMetrics_;
    reorderWaitedMs_ = 0;
    reorderTimer_.start();
  }
  // The flag has to fall before the deferred discovery is started, or restartInterfacesDiscovery
  // would put it off again. Several requests during the renewal lead to one discovery. The timer
  // is bound to this object, so it does not fire once the controller is gone.
  QTimer::singleShot(timing_.renewSettleMs, this, [this] {
    ipRenewInProgress_ = false;
    if (discoveryRestartPending_) {
      line(LogLevel::Debug, "Running deferred discovery after IP renew.");
      restartInterfacesDiscovery();
    } else {
      line(LogLevel::Debug, "IP renew completed \u2014 no pending discovery.");
    }
  });
}

// Runs on each tick of the timer. Time is counted in ticks, including those on which a look is
// still running, so a long password wait uses up the limit as well.
void MultiInternetController::reorderAfterRenew() {
  reorderWaitedMs_ += timing_.reorderPollMs;
  // One look at a time: a look whose change waits for the user holds the next ones back.
  if (reorderJob_.isRunning()) return;
  if (reorderPending_.isEmpty()) {
    reorderTimer_.stop();
    return;
  }
  // With the default 500 and 60000, tick 120 reaches exactly 60000 and still looks; tick 121 makes
  // 60500 and gives up.
  if (reorderWaitedMs_ > timing_.reorderLimitMs) {
    reorderTimer_.stop();
    for (auto it = reorderPending_.begin(); it != reorderPending_.end(); ++it) {
      line(LogLevel::Warning,
           "Interface #%1% did not come back after the connections restarted: its priority is "
           "not set again",
           it.key());
    }
    reorderPending_.clear();
    return;
  }
  NetworkTables* tables = services_.tables;
  auto* watcher = new QFutureWatcher<ReorderOutcome>(this);
  connect(watcher, &QFutureWatcher<ReorderOutcome>::finished, this, [this, watcher] {
    const ReorderOutcome outcome = watcher->result();
    watcher->deleteLater();
    setPrioritiesWaitingFor({});
    // The worker had a copy of the map, so its results are taken out of the live one here. If that
    // was emptied by a call-off meanwhile, removing does nothing.
    for (const int index : outcome.settled) reorderPending_.remove(index);
    if (outcome.changed) services_.model->refreshModels();
    if (reorderPending_.isEmpty()) reorderTimer_.stop();
  });
  // A new flag for each look, so that a call-off reaches the look under way and not a later one.
  reorderCalledOff_ = std::make_shared<std::atomic<bool>>(false);
  reorderJob_ = QtConcurrent::run(QThreadPool::globalInstance(), [tables, pending = reorderPending_,
                                                                  calledOff = reorderCalledOff_] {
    return reorderPass(*tables, pending, *calledOff);
  });
  watcher->setFuture(reorderJob_);
}

MultiInternetController::ReorderOutcome MultiInternetController::reorderPass(
    NetworkTables& tables, const QHash<int, int>& pending, const std::atomic<bool>& calledOff) {
  ReorderOutcome outcome;
  QHash<int, int> metrics;
  std::vector<SystemRoute> routes;
  QString error;
  // If either table cannot be read, nothing counts as settled and the next tick tries again.
  if (!tables.interfaceMetrics(metrics, error) || !tables.routes(routes, error)) return outcome;
  // A default route of either IP version is enough, so an interface with IPv6 only is not waited
  // for until the limit.
  const auto routeBack = [&](int index) {
    if (metrics.contains(index)) return true;
    return std::any_of(routes.begin(), routes.end(), [index](const SystemRoute& route) {
      return route.interfaceIndex == index && route.prefixLength == 0;
    });
  };
  for (auto it = pending.begin(); it != pending.end(); ++it) {
    // Another change would ask the user again.
    if (calledOff) break;
    if (!routeBack(it.key())) continue;
    // Settled even if the change below is refused; otherwise each tick would try again and could
    // ask the user for the password every time.
    outcome.settled.append(it.key());
    // An interface back with only an IPv6 route may have no entry here. The -1 then differs from
    // any chosen metric, as those start at 10, so its metric is set.
    if (metrics.value(it.key(), -1) == it.value()) continue;
    QString refused;
    if (tables.setInterfaceMetric(it.key(), it.value(), refused)) {
      line(LogLevel::Info, "Interface #%1% is back: its metric is %2% again", it.key(), it.value());
      outcome.changed = true;
    } else {
      line(LogLevel::Error, "Setting interface #%1% metric to %2% again failed: %3%", it.key(),
           it.value(), refused);
    }
  }
  return outcome;
}

void MultiInternetController::callOffPrioritiesWait() {
  if (prioritiesWaitingFor_.isEmpty()) return;
  if (prioritiesApplying_) {
    // The user's own change: its metric change waiting for the password answers refused, the
    // interfaces changed before it get their metrics back, and its end tells what stays.
    line(LogLevel::Info, "The user called off the change of the network priority order");
    // Only noted here: the change still counts as running until its worker has undone what it did,
    // and onPrioritiesApplied then reports the end.
    applyCalledOff_ = true;
    if (applyCallOff_) applyCallOff_->cancel();
    services_.tables->callOffAuthorisationWaits();
    setPrioritiesWaitingFor({});
    return;
  }
  line(LogLevel::Info, "The user called off setting the network priority order again");
  reorderTimer_.stop();
  reorderPending_.clear();
  // Raised before the waits are released: the worker's pending change then fails, and it must find
  // the flag set before it turns to the next interface, or it would ask again.
  if (reorderCalledOff_) *reorderCalledOff_ = true;
  services_.tables->callOffAuthorisationWaits();
  setPrioritiesWaitingFor({});
}

// Does nothing while the switch is off, not even a signal. During a renewal the request is only
// noted, since the interfaces are going down and up just then.
void MultiInternetController::restartInterfacesDiscovery() {
  if (!isSwitchOn()) return;
  if (ipRenewInProgress_) {
    line(LogLevel::Debug,
         "Discovery requested during IP renew \u2014 scheduling deferred restart.");
    discoveryRestartPending_ = true;
    return;
  }
  discoveryRestartPending_ = false;
  services_.model->stopMonitoring();
  services_.model->startMonitoring();
  // A discovery with nothing to look up (or whose tables could not be read) ends inside the
  // start, without a signal of its own: its answer is given here.
  if (services_.model->isDiscoveryRunning()) return;
  // An end already signalled by the model could still be waiting in this timer and would give a
  // second finished() after the answer below.
  discoveryFinishedTimer_.stop();
  const QString failure = services_.model->discoveryFailure();
  if (failure.isEmpty()) {
    onDiscoveryDebounced();
    return;
  }
  // A failed discovery may still have announced its start, so the running flag is lowered here;
  // discoveryFailed then takes the place of finished().
  if (interfacesDiscoveryRunning_) {
    interfacesDiscoveryRunning_ = false;
    emit interfacesDiscoveryRunningChanged(false);
  }
  emit discoveryFailed(failure);
}

// Lists the interfaces the user has enabled, whether or not they are usable now; empty while the
// switch is off, though the single choices remain in the model.
QStringList MultiInternetController::getEnabledInterfaces() const {
  QStringList names;
  if (!isSwitchOn()) return names;
  for (const std::shared_ptr<NetworkInterface>& iface : services_.model->miInterfaces()) {
    if (iface->miEnabled()) names.append(iface->name);
  }
  return names;
}
