/*
 * Keeps one record per network adapter in step with the system's tables, finds out which addresses
 * reach the internet and publishes the result as JSON lists and signals. A discovery pass creates,
 * rebuilds or drops records; an address is online by the system's report or by a fallback probe,
 * and online addresses get a public-address lookup. Discovery lasts while a probe has no verdict
 * or a lookup is pending. Once it ends, the lists are settled and the multi-internet interfaces
 * are handed to the routing library, with route pings if something relevant changed. A timer and
 * the connectivity monitor trigger the checks that start this again.
 */
#include "client/netenv/network_interfaces_model.h"

#include <QTimer>

#include <algorithm>
#include <atomic>
#include <map>

#include "client/common/command_line_options.h"
#include "client/host/client_base.h"
#include "client/netenv/connectivity_probe.h"
#include "client/netenv/ip_info.h"
#include "client/netenv/netenv_log.h"
#include "client/netenv/network_environment.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/network_map.h"

using netenv_log::line;

namespace {

// Bits of the family mask kept per interface index; a value of 3 means internet routes in both
// families.
constexpr int kRouteV4 = 1;
constexpr int kRouteV6 = 2;
// The metric of an interface the metrics table does not hold.
constexpr int kUnknownMetric = 25;

bool prefixCovers(const QHostAddress& prefix, int length, const QHostAddress& address) {
  if (prefix.protocol() != address.protocol()) return false;
  // A default route has length 0 and covers every address of its family. This test comes after the
  // family check, so an IPv4 default route says nothing about IPv6.
  if (length == 0) return true;
  const int bits = prefix.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128;
  if (length < 0 || length > bits) return false;
  return address.isInSubnet(prefix, length);
}

// Skipping empty parts makes an empty text an empty list, not a list holding one empty address;
// "A,,B" gives A and B.
QStringList splitSelection(const QString& text) {
  return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Same family, same bytes and (IPv6) the same scope id.
bool sameAddress(const QHostAddress& a, const QHostAddress& b) {
  return a.protocol() == b.protocol() && a == b && a.scopeId() == b.scopeId();
}

}  // namespace

// Only builds and connects the timers and the monitor. Nothing runs until startMonitoring(), which
// also makes the first discovery pass.
NetworkInterfacesModel::NetworkInterfacesModel(NetworkTables* tables,
                                               NetworkEnvironment* environment, QObject* parent,
                                               Timing timing)
    : QObject(parent),
      changeCheckTimer_(new QTimer(this)),
      ipInfoTimeoutTimer_(new QTimer(this)),
      timing_(timing),
      tables_(tables),
      environment_(environment),
      nlmMonitor_(new ConnectivityMonitor(tables, this, timing.changeDebounceMs)) {
  nlmDisabled_ = has_command_line_option(command_line_option::no_nlm);
  if (nlmDisabled_) {
    line(LogLevel::Info, "[NetworkInterfaces] NLM disabled, relying only on fallback probes");
  }
  // A signal from the monitor takes the same path as a tick of the timer below, so an address
  // change that comes with it is found too.
  connect(nlmMonitor_, &ConnectivityMonitor::connectivityChanged, this,
          &NetworkInterfacesModel::checkForChanges);
  changeCheckTimer_->setInterval(timing_.changeCheckMs);
  connect(changeCheckTimer_, &QTimer::timeout, this, &NetworkInterfacesModel::checkForChanges);
  ipInfoTimeoutTimer_->setInterval(timing_.ipInfoTimeoutMs);
  ipInfoTimeoutTimer_->setSingleShot(true);
  connect(ipInfoTimeoutTimer_, &QTimer::timeout, this, &NetworkInterfacesModel::onIpInfoTimeout);
}

NetworkInterfacesModel::~NetworkInterfacesModel() {
  // The records may outlive the model; their probes and lookups end with it.
  for (const auto& iface : interfaces_) {
    // release() gives up the pointer without running the deleter. The helpers are children of the
    // model and die with its QObject base, so a record that lives longer must not keep handles to
    // them.
    for (InterfaceAddress& address : iface->addresses) {
      (void)address.probe.release();
      (void)address.ipInfo.release();
    }
  }
}

// --- lookups -------------------------------------------------------------------------------

std::shared_ptr<NetworkInterface> NetworkInterfacesModel::interfaceByIndex(int index) const {
  for (const auto& iface : interfaces_) {
    if (iface->index == index) return iface;
  }
  return nullptr;
}

// Searches only the online interfaces, in list order. If two share a hardware address, the one
// with the lower metric is found.
std::shared_ptr<NetworkInterface> NetworkInterfacesModel::interfaceByMac(const QString& mac) const {
  for (const auto& iface : activeInterfaces_) {
    if (iface->macAddress == mac) return iface;
  }
  return nullptr;
}

// The published list is sorted by metric, so its first entry is the preferred online interface.
// The answer is as fresh as the last updateModels().
std::shared_ptr<NetworkInterface> NetworkInterfacesModel::firstActiveInterface() const {
  if (activeInterfacesModel_.isEmpty()) return nullptr;
  return interfaceByMac(
      activeInterfacesModel_.first().toObject().value(QLatin1String("macAddress")).toString());
}

// Reads the switch at this moment, whereas multiInternetEnabled_ holds the value taken by the last
// discovery pass or setInterfaces(). A pass notices a flipped switch by comparing the two.
bool NetworkInterfacesModel::currentMultiInternetSwitch() const {
  return environment_ && environment_->isMultiInternetEnabled();
}

void NetworkInterfacesModel::setInterfaces(
    std::vector<std::shared_ptr<NetworkInterface>> interfaces) {
  // Records are compared by pointer, so one present in both lists keeps its probes and lookups. A
  // dropped record may still be held elsewhere, hence the explicit release.
  for (const auto& iface : interfaces_) {
    if (std::find(interfaces.begin(), interfaces.end(), iface) == interfaces.end()) {
      iface->cancelIpInfoLookups();
      iface->deleteProbes();
    }
  }
  interfaces_ = std::move(interfaces);
  multiInternetEnabled_ = currentMultiInternetSwitch();
  updateModels(interfaceMetrics());
}

// --- the system's tables --------------------------------------------------------------------

NetworkInterfacesModel::RouteFamilies NetworkInterfacesModel::internetRoutes(
    QString* failure) const {
  // A route leads to the internet if it covers at least one public resolver of its family. A
  // default route does, and so does a /1 route whose half holds a resolver, while the route of a
  // home subnet does not. A failed read gives an empty result, just as having no such routes does;
  // only the failure text tells them apart.
  RouteFamilies families;
  if (!tables_) return families;
  std::vector<SystemRoute> routes;
  QString error;
  if (!tables_->routes(routes, error)) {
    line(LogLevel::Error, "[NetworkInterfaces] Getting the routes failed: error %1%", error);
    if (failure) *failure = error;
    return families;
  }
  const PublicTargets& targets = public_targets();
  for (const SystemRoute& route : routes) {
    const bool v4 = route.destination.protocol() == QAbstractSocket::IPv4Protocol;
    const bool v6 = route.destination.protocol() == QAbstractSocket::IPv6Protocol;
    if (!v4 && !v6) continue;
    bool counts = false;
    for (const QHostAddress& probe : v4 ? targets.resolversV4 : targets.resolversV6) {
      counts = counts || prefixCovers(route.destination, route.prefixLength, probe);
    }
    // The entry is created only for a route that counts, so contains() on the result means that
    // the interface has an internet route.
    if (counts) families[route.interfaceIndex] |= v4 ? kRouteV4 : kRouteV6;
  }
  return families;
}

QSet<QString> NetworkInterfacesModel::randomIPv6Addresses(
    const std::vector<SystemInterface>& list) const {
  // Collects the temporary IPv6 addresses of all interfaces as text, the form in which
  // isUsableAddress() looks them up.
  QSet<QString> random;
  for (const SystemInterface& system : list) {
    for (const SystemAddress& address : system.addresses) {
      if (address.temporary && address.ip.protocol() == QAbstractSocket::IPv6Protocol) {
        random.insert(address.ip.toString());
      }
    }
  }
  return random;
}

// Without tables or after a failed read the result is empty. updateModels() then gives every
// interface the same default metric, and the interface index decides the order.
QHash<int, InterfaceMetric> NetworkInterfacesModel::interfaceMetrics() const {
  QHash<int, InterfaceMetric> metrics;
  if (!tables_) return metrics;
  QHash<int, int> values;
  QString error;
  if (!tables_->interfaceMetrics(values, error)) {
    line(LogLevel::Error, "Getting interfaces metrics failed: %1%", error);
    return metrics;
  }
  QHash<int, QString> names;
  for (const SystemInterface& system : tables_->interfaces())
    names.insert(system.index, system.name);
  for (auto it = values.begin(); it != values.end(); ++it) {
    metrics.insert(it.key(), {it.value(), names.value(it.key())});
  }
  return metrics;
}

NetworkInterfacesModel::Connectivity NetworkInterfacesModel::osConnectivity() const {
  // An empty report counts as no family being online, which leaves the decision to the fallback
  // probes.
  if (nlmDisabled_) return {};
  return nlmMonitor_->interfaceConnectivity();
}

// Decides both what enters a record and what enters a snapshot, so the two stay comparable.
// Private IPv4 addresses are accepted, since a machine behind a router has nothing else, while
// unique-local and temporary IPv6 addresses are refused. An address also needs an internet route
// of its own family: with a mask of 1, each IPv6 address is refused.
bool NetworkInterfacesModel::isUsableAddress(const SystemAddress& entry,
                                             const QSet<QString>& random, int families) {
  const QHostAddress& ip = entry.ip;
  if (ip.isLoopback()) return false;
  if (ip.protocol() == QAbstractSocket::IPv4Protocol) {
    return !ip.isLinkLocal() && (families & kRouteV4) != 0;
  }
  if (ip.protocol() == QAbstractSocket::IPv6Protocol) {
    return !ip.isLinkLocal() && !random.contains(ip.toString()) && !ip.isUniqueLocalUnicast() &&
           (families & kRouteV6) != 0;
  }
  return false;
}

NetworkInterfacesModel::AddressSnapshot NetworkInterfacesModel::snapshotAddresses(
    const std::vector<SystemInterface>& list, const QSet<QString>& random,
    const RouteFamilies& routes) const {
  // The snapshot maps an interface index to its usable addresses. Interfaces that are down or have
  // no internet route are left out, matching the cases in which fillAddresses() leaves a record
  // empty.
  AddressSnapshot snapshot;
  for (const SystemInterface& system : list) {
    if (system.index == 0 || system.loopback || !system.up || system.hardwareAddress.isEmpty() ||
        !routes.contains(system.index)) {
      continue;
    }
    QStringList texts;
    for (const SystemAddress& address : system.addresses) {
      if (isUsableAddress(address, random, routes.value(system.index))) {
        texts << address.ip.toString();
      }
    }
    // Sorted, so that the system listing the same addresses in another order does not look like a
    // change.
    texts.sort(Qt::CaseSensitive);
    snapshot.insert(system.index, texts);
  }
  return snapshot;
}

void NetworkInterfacesModel::fillAddresses(const std::shared_ptr<NetworkInterface>& record,
                                           const SystemInterface& system,
                                           const QSet<QString>& random, const RouteFamilies& routes,
                                           const Connectivity& report) {
  // Clearing destroys the old entries, and their handles release the probes and lookups with them.
  // An interface that is down or has no internet route keeps its record but ends with no
  // addresses, which makes it offline.
  record->addresses.clear();
  if (!system.up) {
    line(LogLevel::Debug, "[NetworkInterfaces] Skip interface #%1% because it's not up",
         system.index);
    return;
  }
  if (!routes.contains(record->index)) {
    line(LogLevel::Info,
         "[NetworkInterfaces] Skip interface #%1% because it has no Internet routes", system.index);
    return;
  }
  const InterfaceInternetConnectivity os = report.value(record->index);
  const int families = routes.value(record->index);
  for (const SystemAddress& entry : system.addresses) {
    if (!isUsableAddress(entry, random, families)) {
      if (!entry.ip.isLoopback() &&
          entry.ip.protocol() != QAbstractSocket::UnknownNetworkLayerProtocol) {
        line(LogLevel::Debug, "[NetworkInterfaces] Ignore address %1% for network interface #%2%",
             entry.ip.toString(), system.index);
      }
      continue;
    }
    InterfaceAddress address;
    address.address = entry.ip;
    address.online =
        entry.ip.protocol() == QAbstractSocket::IPv4Protocol ? os.ipv4Internet : os.ipv6Internet;
    // The address stays offline until the probe has a verdict; onConnectivityChanged() then flips
    // the flag and starts the lookup.
    if (!address.online) address.probe.reset(createConnectivityProbe(entry.ip));
    line(LogLevel::Debug, "[NetworkInterfaces] Found IP for interface #%1%: %2% (online: %3%)",
         system.index, entry.ip.toString(), address.online ? 1 : 0);
    // The lookup has to finish after the entry is stored below, because onIpInfoFinished()
    // searches the record's addresses for it. A null result leaves the handle empty, so nothing
    // counts as pending.
    if (address.online) address.ipInfo.reset(startIpInfoLookup(record, entry.ip));
    record->addresses.push_back(std::move(address));
  }
}

// Logs every route of the interface, including those that internetRoutes() does not count.
void NetworkInterfacesModel::logInterfaceRoutes(int index) const {
  if (!tables_) return;
  std::vector<SystemRoute> routes;
  QString error;
  if (!tables_->routes(routes, error)) {
    line(LogLevel::Error, "[NetworkInterfaces] Getting the routes failed: error %1%", error);
    return;
  }
  for (const SystemRoute& route : routes) {
    if (route.interfaceIndex != index) continue;
    line(LogLevel::Debug, "[NetworkInterfaces] Interface #%1% route: %2%/%3%", index,
         route.destination.toString(), route.prefixLength);
  }
}

// A probe with a verdict is not pending, even if the verdict is offline. An address without
// internet therefore does not hold discovery open.
bool NetworkInterfacesModel::isInfoPending() const {
  for (const auto& iface : interfaces_) {
    for (const InterfaceAddress& address : iface->addresses) {
      if (address.ipInfo) return true;
      if (address.probe && !address.probe->isKnown()) return true;
    }
  }
  return false;
}

// --- discovery --------------------------------------------------------------------------------

void NetworkInterfacesModel::discoverInterfaces(bool rebuildAll) {
  const std::vector<SystemInterface> list =
      tables_ ? tables_->interfaces() : std::vector<SystemInterface>{};
  const QSet<QString> random = randomIPv6Addresses(list);
  // Cleared first, so the text tells of this pass only and stays empty when the routes were read.
  discoveryFailure_.clear();
  const RouteFamilies routes = internetRoutes(&discoveryFailure_);
  const Connectivity report = osConnectivity();

  bool changed = false;
  const bool multiInternet = currentMultiInternetSwitch();
  // A flipped switch counts as a change even if no interface differs, because the lists and the
  // hand-off to the library depend on it.
  if (multiInternet != multiInternetEnabled_) changed = true;
  multiInternetEnabled_ = multiInternet;

  if (environment_) {
    if (QObject* controller = environment_->networkMapController()) {
      // Tried on every pass, since the controller may not exist during the first one; the unique
      // connection keeps repeats from calling the slot twice. The string form is needed because
      // only the QObject type is known here.
      connect(controller, SIGNAL(networkMapCompleted(bool)), this, SLOT(onNetworkMapCompleted()),
              Qt::UniqueConnection);
    }
  }

  const AddressSnapshot snapshot = snapshotAddresses(list, random, routes);
  // Starts with all known records and loses each one the system still lists. What remains after
  // the loop has been removed from the machine.
  std::map<int, std::shared_ptr<NetworkInterface>> unseen;
  for (const auto& iface : interfaces_) unseen[iface->index] = iface;

  bool selectionRead = false;
  QStringList selection;
  for (const SystemInterface& system : list) {
    // Looser than the snapshot's filter: an interface that is down or has no internet route still
    // gets a record, just without addresses.
    if (system.index == 0 || system.hardwareAddress.isEmpty() || system.loopback) continue;
    const auto known = unseen.find(system.index);
    if (known == unseen.end()) {
      auto record = std::make_shared<NetworkInterface>();
      // The stored choice is read once per pass at most, and only when a new interface needs it.
      // Known records keep their own flag.
      if (!selectionRead) {
        selection = splitSelection(environment_ ? environment_->macAddressSelection() : QString());
        selectionRead = true;
      }
      const bool enabled = selection.contains(system.hardwareAddress, Qt::CaseSensitive);
      line(LogLevel::Debug, "[NetworkInterfaces] New interface: #%1% | %2% | %3% | %4% | %5% | %6%",
           system.index, system.name, system.hardwareAddress, system.humanReadableName,
           system.flags, enabled ? 1 : 0);
      // Checked here to spare another read of the route table when no log would take the lines.
      if (log_exists()) logInterfaceRoutes(system.index);
      record->id = libvelquor::NetworkInterfaceID(system.index);
      record->index = system.index;
      record->macAddress = system.hardwareAddress;
      record->name = system.humanReadableName;
      record->setMiEnabled(enabled);
      record->device = tables_ ? tables_->deviceName(system.name) : QString();
      record->medium = system.medium;
      fillAddresses(record, system, random, routes, report);
      interfaces_.push_back(record);
      changed = true;
      continue;
    }
    const std::shared_ptr<NetworkInterface> record = known->second;
    // The medium is not part of toJson(), so a new value needs no list update; the name is, so a
    // new one marks a change.
    record->medium = system.medium;
    if (system.humanReadableName != record->name) {
      record->name = system.humanReadableName;
      changed = true;
    }
    // value() gives an empty list for a missing index. An interface that had one address and went
    // down thus compares one entry with none, differs and is emptied by fillAddresses().
    const bool differ = addressSnapshot_.value(system.index) != snapshot.value(system.index);
    if (differ || rebuildAll) {
      if (differ) {
        line(LogLevel::Info, "[NetworkInterfaces] Interface #%1% changed, rebuilding addresses",
             system.index);
      }
      fillAddresses(record, system, random, routes, report);
      changed = true;
    }
    unseen.erase(known);
  }

  if (!unseen.empty()) {
    changed = true;
    // The map holds its own pointers, so erasing from interfaces_ is possible inside this loop.
    for (const auto& [index, record] : unseen) {
      line(LogLevel::Info, "[NetworkInterfaces] Interface removed: #%1%", index);
      record->cancelIpInfoLookups();
      record->deleteProbes();
      interfaces_.erase(std::remove(interfaces_.begin(), interfaces_.end(), record),
                        interfaces_.end());
    }
  }

  // Stored only now, because the loop above still compares against the previous snapshot.
  addressSnapshot_ = snapshot;
  const bool wasRunning = discoveryRunning_;
  // Discovery runs only while monitoring, so startMonitoring() has to set monitoring_ before it
  // calls this method.
  discoveryRunning_ = isInfoPending() && monitoring_;
  if (!wasRunning && discoveryRunning_) {
    // The mark belongs to a network-map pass that completed during an earlier discovery and must
    // not carry over to this one.
    passCompletedDuringDiscovery_ = false;
    line(LogLevel::Info, "[NetworkInterfaces] Discovery started");
    emit discoveryStarted();
  }
  if (changed) {
    // With answers still pending only the lists are refreshed. The hand-off to the library waits
    // for allInterfaceInfoResolved(), so that it sees settled online states.
    if (discoveryRunning_) {
      updateModels(interfaceMetrics());
    } else {
      allInterfaceInfoResolved();
    }
  }
  if (wasRunning && !discoveryRunning_) emit discoveryFinished();
  // Each pass during discovery restarts the timeout, so lookups begun by a rebuild get the full
  // time.
  if (discoveryRunning_) ipInfoTimeoutTimer_->start(timing_.ipInfoTimeoutMs);
}

// Compares a fresh snapshot with the stored one. A difference leads to a discovery pass; without
// one, only the online states are looked at again.
void NetworkInterfacesModel::checkForChanges() {
  if (!monitoring_ || isConnectivityCheckPaused()) return;
  const std::vector<SystemInterface> list =
      tables_ ? tables_->interfaces() : std::vector<SystemInterface>{};
  const AddressSnapshot fresh =
      snapshotAddresses(list, randomIPv6Addresses(list), internetRoutes());
  bool change = false;
  for (auto it = fresh.begin(); it != fresh.end(); ++it) {
    const auto known = addressSnapshot_.find(it.key());
    if (known == addressSnapshot_.end()) {
      line(LogLevel::Info, "[NetworkInterfaces] New interface detected: #%1%", it.key());
      change = true;
    } else if (known.value() != it.value()) {
      line(LogLevel::Info, "[NetworkInterfaces] IP change detected for interface: #%1%", it.key());
      change = true;
    }
  }
  // The loop above cannot see an index that vanished, so the comparison is also made in the other
  // direction.
  for (auto it = addressSnapshot_.begin(); it != addressSnapshot_.end(); ++it) {
    if (!fresh.contains(it.key())) {
      line(LogLevel::Info, "[NetworkInterfaces] Interface removed: #%1%", it.key());
      change = true;
    }
  }
  if (change) {
    line(LogLevel::Info, "[NetworkInterfaces] Network interface changes detected");
    discoverInterfaces(false);
  } else {
    onConnectivityChanged();
  }
}

// Called whenever something that discovery waits for may have ended. The lists are settled and the
// hand-off attempted before discoveryFinished is emitted, so its slots read final values.
void NetworkInterfacesModel::checkDiscoveryFinished() {
  if (!discoveryRunning_ || isInfoPending()) return;
  line(LogLevel::Info, "[NetworkInterfaces] Discovery finished");
  allInterfaceInfoResolved();
  emit discoveryFinished();
}

void NetworkInterfacesModel::rediscoverIfMonitoring() {
  if (monitoring_) discoverInterfaces(false);
}

// --- connectivity -----------------------------------------------------------------------------

void NetworkInterfacesModel::startMonitoring() {
  if (monitoring_) {
    line(LogLevel::Debug, "[NetworkInterfaces] Already monitoring");
    return;
  }
  // A leftover pause has to end first: createConnectivityProbe() does not start probes while
  // paused.
  if (resumeTimer_) {
    resumeTimer_->stop();
    resumeTimer_->deleteLater();
    resumeTimer_ = nullptr;
  }
  // A monitor that fails to start is not fatal, since addresses not reported online get a probe.
  if (!nlmDisabled_ && !nlmMonitor_->isRunning() && !nlmMonitor_->start()) {
    line(LogLevel::Error,
         "[NetworkInterfaces] Failed to start NLM monitor, relying on fallback probes");
  }
  line(LogLevel::Info, "[NetworkInterfaces] Monitoring started");
  monitoring_ = true;
  discoverInterfaces(true);
  changeCheckTimer_->start(timing_.changeCheckMs);
}

// Releases all probes and lookups but keeps the records and the published lists as they were. A
// discovery cut short here emits no discoveryFinished.
void NetworkInterfacesModel::stopMonitoring() {
  if (!monitoring_) return;
  line(LogLevel::Info, "[NetworkInterfaces] Stop monitoring");
  if (resumeTimer_) {
    resumeTimer_->stop();
    resumeTimer_->deleteLater();
    resumeTimer_ = nullptr;
  }
  nlmMonitor_->stop();
  for (const auto& iface : interfaces_) {
    iface->cancelIpInfoLookups();
    iface->deleteProbes();
  }
  changeCheckTimer_->stop();
  // If the lookup timeout is still armed, its slot finds this flag false and finishes nothing.
  discoveryRunning_ = false;
  monitoring_ = false;
}

void NetworkInterfacesModel::pauseConnectivityCheck(int milliseconds) {
  if (milliseconds <= 0 || !monitoring_) return;
  // An existing timer means the pause is already on, so the change timer and the probes are
  // stopped once. A further call only restarts the countdown: 5000 followed at once by 1000
  // resumes after one second.
  if (!resumeTimer_) {
    resumeTimer_ = new QTimer(this);
    resumeTimer_->setSingleShot(true);
    connect(resumeTimer_, &QTimer::timeout, this, &NetworkInterfacesModel::resumeConnectivityCheck);
    changeCheckTimer_->stop();
    // Stopped, not deleted, so that resumeConnectivityCheck() can start the same probes again.
    for (const auto& iface : interfaces_) iface->stopProbes();
  }
  line(LogLevel::Debug, "[NetworkInterfaces] Connectivity check paused");
  resumeTimer_->start(milliseconds);
}

bool NetworkInterfacesModel::isConnectivityCheckPaused() const {
  return resumeTimer_ && resumeTimer_->isActive();
}

void NetworkInterfacesModel::resumeConnectivityCheck() {
  if (!monitoring_ || !resumeTimer_) return;
  // This runs inside the timer's own timeout signal, so the timer must not be deleted directly.
  // With the pointer cleared, a new pause can create a fresh timer.
  resumeTimer_->deleteLater();
  resumeTimer_ = nullptr;
  changeCheckTimer_->start(timing_.changeCheckMs);
  for (const auto& iface : interfaces_) iface->startProbes();
  // Signals that arrived during the pause were ignored, so the states are evaluated once now.
  onConnectivityChanged();
  line(LogLevel::Debug, "[NetworkInterfaces] Connectivity check resumed");
}

// Brings the online flag of every address up to date, then reacts per interface and family. It
// serves the probes' signals, the periodic check and the end of a pause.
void NetworkInterfacesModel::onConnectivityChanged() {
  if (!monitoring_ || isConnectivityCheckPaused()) return;
  const Connectivity report = osConnectivity();
  // There is nothing to update, but a discovery whose last interface has gone still has to end.
  if (interfaces_.empty()) {
    checkDiscoveryFinished();
    return;
  }
  bool anyChanged = false;
  bool wentOnline = false;
  for (const auto& iface : interfaces_) {
    bool v4Before = false, v6Before = false;
    iface->onlineFamilies(v4Before, v6Before);
    const InterfaceInternetConnectivity os = report.value(iface->index);
    for (InterfaceAddress& address : iface->addresses) {
      updateAddressConnectivity(*iface, address,
                                address.address.protocol() == QAbstractSocket::IPv4Protocol
                                    ? os.ipv4Internet
                                    : os.ipv6Internet);
    }
    bool v4After = false, v6After = false;
    iface->onlineFamilies(v4After, v6After);
    // Compared by family, not by address: if one of two online IPv4 addresses fails, the interface
    // still has IPv4 and nothing is reported.
    if (v4After == v4Before && v6After == v6Before) continue;
    anyChanged = true;
    iface->clearOfflinePublicInfo();
    line(LogLevel::Info,
         "[NetworkInterfaces] Interface %1% connectivity changed: ipv4=%2%, ipv6=%3%", iface->name,
         v4After ? 1 : 0, v6After ? 1 : 0);
    // Only a gained family starts lookups. They then cover each online address without a pending
    // one, so the other family's public address is refreshed too.
    if ((v4After && !v4Before) || (v6After && !v6Before)) {
      wentOnline = true;
      line(LogLevel::Debug, "[NetworkInterfaces] Interface went online, restarting ip info check");
      for (InterfaceAddress& address : iface->addresses) {
        if (address.online && !address.ipInfo) {
          address.ipInfo.reset(startIpInfoLookup(iface, address.address));
        }
      }
    }
  }
  // During discovery the lists wait: if this was the last missing answer, checkDiscoveryFinished()
  // settles and hands over everything, otherwise a later call does.
  if (!anyChanged || discoveryRunning_) {
    checkDiscoveryFinished();
    return;
  }
  // New lookups open a discovery phase of their own, with the same reset and timeout as in
  // discoverInterfaces().
  if (wentOnline && isInfoPending()) {
    line(LogLevel::Info, "[NetworkInterfaces] Discovery started");
    passCompletedDuringDiscovery_ = false;
    discoveryRunning_ = true;
    emit discoveryStarted();
    ipInfoTimeoutTimer_->start(timing_.ipInfoTimeoutMs);
  }
  updateModels(interfaceMetrics());
  // If a discovery has just started, the hand-off follows at its end, when the public addresses
  // are known.
  if (!discoveryRunning_) applyMultiInternetInterfaces();
}

// The system's word is final when it reports internet, and the probe is dropped. Otherwise a probe
// decides. Until it has a verdict the old state stays, so an online address does not go offline
// merely because the system stopped reporting it.
void NetworkInterfacesModel::updateAddressConnectivity(NetworkInterface& iface,
                                                       InterfaceAddress& address,
                                                       bool osReportsInternet) {
  if (osReportsInternet) address.probe.reset();
  if (!osReportsInternet && !address.probe) {
    line(LogLevel::Debug,
         "[NetworkInterfaces] OS reports interface #%1% offline via %2%, starting fallback probe",
         iface.index, address.address.toString());
    address.probe.reset(createConnectivityProbe(address.address));
  }
  bool state = osReportsInternet;
  if (address.probe) {
    if (!address.probe->isKnown()) return;
    state = address.probe->isOnline();
  }
  if (state == address.online) return;
  address.online = state;
  line(LogLevel::Debug,
       state ? "[NetworkInterfaces] Interface #%1% has internet via %2%"
             : "[NetworkInterfaces] Interface #%1% lost internet via %2%",
       iface.index, address.address.toString());
}

ConnectivityProbe* NetworkInterfacesModel::createConnectivityProbe(const QHostAddress& address) {
  auto* probe = new ConnectivityProbe(address.protocol() == QAbstractSocket::IPv6Protocol ? 1 : 0,
                                      environment_, this, timing_.probe);
  probe->setBindAddress(address);
  // Queued, so the slot never runs inside the probe's own call or amid a loop over the addresses;
  // it may release the very probe that signalled.
  connect(probe, &ConnectivityProbe::onlineChanged, this,
          &NetworkInterfacesModel::onConnectivityChanged, Qt::QueuedConnection);
  // A probe created during a pause stays idle until resumeConnectivityCheck() starts it.
  if (!isConnectivityCheckPaused()) probe->start();
  return probe;
}

void NetworkInterfacesModel::updateOnlineState() {
  bool v4 = false;
  bool v6 = false;
  for (const auto& iface : interfaces_) {
    for (const InterfaceAddress& address : iface->addresses) {
      // One probe without a verdict leaves the whole state as it was, so a rebuild does not
      // briefly announce the machine as offline.
      if (address.probe && !address.probe->isKnown()) return;
      if (!address.online) continue;
      if (address.address.protocol() == QAbstractSocket::IPv4Protocol) v4 = true;
      if (address.address.protocol() == QAbstractSocket::IPv6Protocol) v6 = true;
    }
  }
  // Each member is set before its signal, so a slot reading it gets the new value. The combined
  // state follows last: losing IPv4 while IPv6 stays online emits only ipv4OnlineChanged.
  if (v4 != ipv4Online_) {
    ipv4Online_ = v4;
    emit ipv4OnlineChanged(v4);
  }
  if (v6 != ipv6Online_) {
    ipv6Online_ = v6;
    emit ipv6OnlineChanged(v6);
  }
  if ((v4 || v6) != hasInternetConnection_) {
    hasInternetConnection_ = v4 || v6;
    emit hasInternetConnectionChanged(hasInternetConnection_);
  }
}

// --- public addresses and the lists -----------------------------------------------------------

IpInfo* NetworkInterfacesModel::startIpInfoLookup(const std::shared_ptr<NetworkInterface>& iface,
                                                  const QHostAddress& address) {
  IpInfo* lookup = IpInfo::create(this, address, environment_);
  if (!lookup) return nullptr;
  line(LogLevel::Debug, "[NetworkInterfaces] Check ip info for interface #%1% - address %2%",
       iface->index, address.toString());
  // The lambda holds the record and the record owns the lookup. Dropping a record without
  // cancelIpInfoLookups() would therefore let the lookup keep it alive.
  connect(lookup, &IpInfo::finished, this, [this, iface, lookup, address](bool success) {
    onIpInfoFinished(iface, lookup, address, success);
  });
  return lookup;
}

void NetworkInterfacesModel::onIpInfoFinished(const std::shared_ptr<NetworkInterface>& iface,
                                              IpInfo* lookup, const QHostAddress& address,
                                              bool success) {
  if (success) {
    (lookup->ipv6 ? iface->publicIPv6 : iface->publicIPv4) = lookup->ip;
    line(LogLevel::Debug, "[NetworkInterfaces] Public IP of #%1%: %2%", iface->index, lookup->ip);
    // Provider and place exist once per interface, so with a lookup for each family the last one
    // to succeed determines them.
    iface->isp = lookup->isp;
    iface->city = lookup->city;
    iface->country = lookup->country;
  } else {
    line(LogLevel::Debug,
         "[NetworkInterfaces] Getting ip info for interface #%1% address %2% - failed",
         iface->index, address.toString());
  }
  for (InterfaceAddress& entry : iface->addresses) {
    // The handle is emptied after a failure as well, because a lookup still held counts as pending
    // and would keep discovery open.
    if (entry.ipInfo && sameAddress(entry.address, address)) {
      entry.ipInfo.reset();
      checkDiscoveryFinished();
      // Slots of the signals just emitted may rebuild this address list, so the loop must not go
      // on.
      return;
    }
  }
  // Reached when the address no longer has a pending lookup, for instance because the list was
  // rebuilt in the meantime.
  line(LogLevel::Warning, "[NetworkInterfaces] No ip info match for interface #%1% address %2%",
       iface->index, address.toString());
}

// Gives up on lookups only. A probe without a verdict still keeps discovery open, and a later
// connectivity check ends it.
void NetworkInterfacesModel::onIpInfoTimeout() {
  line(LogLevel::Info, "[NetworkInterfaces] IpInfo timed out");
  for (const auto& iface : interfaces_) iface->cancelIpInfoLookups();
  checkDiscoveryFinished();
}

void NetworkInterfacesModel::allInterfaceInfoResolved() {
  line(LogLevel::Debug, "[NetworkInterfaces] All interface info resolved");
  // Cleared before the calls below: updateModels() reports disconnected interfaces, and the
  // hand-off evaluates the mark of a completed pass, only when no discovery runs.
  discoveryRunning_ = false;
  ipInfoTimeoutTimer_->stop();
  for (const auto& iface : interfaces_) {
    iface->cancelIpInfoLookups();
    iface->clearOfflinePublicInfo();
  }
  if (multiInternetEnabled_) {
    bool usable = false;
    bool online = false;
    for (const auto& iface : interfaces_) {
      usable = usable || iface->isMultiInternetUsable();
      online = online || iface->isOnline();
    }
    // If the stored choice names only Wi-Fi, which is offline, while Ethernet is online, Ethernet
    // is enabled as well. Wi-Fi keeps its flag, and the widened choice is saved.
    if (!usable && online) {
      line(LogLevel::Info,
           "[NetworkInterfaces] No multi-internet interface was enabled, enabling all");
      for (const auto& iface : interfaces_) {
        if (iface->isOnline()) iface->setMiEnabled(true);
      }
      saveMultiInternetSelection();
    }
    if (!online) {
      line(LogLevel::Warning, "[NetworkInterfaces] No interfaces available for multi-internet");
    }
  }
  // The lists come first, because the hand-off may look up the first active interface in them.
  updateModels(interfaceMetrics());
  applyMultiInternetInterfaces();
}

void NetworkInterfacesModel::refreshModels() { updateModels(interfaceMetrics()); }

// Sorts the interfaces, renumbers their priorities and rebuilds both lists, then emits signals
// only for what differs from the previous lists. It can run at any time; an unchanged state emits
// nothing.
void NetworkInterfacesModel::updateModels(const QHash<int, InterfaceMetric>& metrics) {
  line(LogLevel::Debug, "[NetworkInterfaces] Update models");
  struct Entry {
    std::size_t position;
    int index;
    int metric;
  };
  // The sorting is done on positions, so interfaces_ keeps its own order. Ties go to the lower
  // index: with metrics of 35 for #3 and none for #8 and #5, the order is #5, #8, #3.
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < interfaces_.size(); ++i) {
    const int index = interfaces_[i]->index;
    const auto found = metrics.find(index);
    entries.push_back({i, index, found == metrics.end() ? kUnknownMetric : found->metric});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.metric != b.metric ? a.metric < b.metric : a.index < b.index;
  });

  // The previous objects are kept for the comparison below, and the member is reset explicitly
  // because a moved-from container has no promised content.
  const QHash<int, QJsonObject> oldJson = std::move(activeJsonByIndex_);
  activeJsonByIndex_ = {};
  miInterfaces_.clear();
  activeInterfaces_.clear();
  QJsonArray miArray;
  QJsonArray activeArray;
  std::vector<MiConnected> connected;
  std::vector<std::shared_ptr<NetworkInterface>> added;
  std::vector<std::shared_ptr<NetworkInterface>> changed;
  int miCounter = 1;
  int activeCounter = 1;
  for (const Entry& entry : entries) {
    const std::shared_ptr<NetworkInterface>& iface = interfaces_[entry.position];
    // Metric and priority have to be written before toJson(), which copies them into the object.
    iface->metric = entry.metric;
    // An enabled interface that is offline is still listed and numbered here, but only a usable
    // one counts as connected.
    if (multiInternetEnabled_ && iface->isMultiInternetListed()) {
      iface->miPriority = miCounter++;
      miArray.append(iface->toJson(true, currentMultiInternetSwitch()));
      miInterfaces_.push_back(iface);
      if (iface->isMultiInternetUsable()) connected.push_back({iface->index, iface->name});
    }
    if (iface->isOnline()) {
      iface->priority = activeCounter++;
      const QJsonObject json = iface->toJson(false, currentMultiInternetSwitch());
      activeArray.append(json);
      // The priority is part of the object. When a new interface takes first place, the former
      // first moves from 1 to 2 and is therefore reported as changed.
      const auto old = oldJson.find(iface->index);
      if (old == oldJson.end()) {
        added.push_back(iface);
      } else if (old.value() != json) {
        changed.push_back(iface);
      }
      activeInterfaces_.push_back(iface);
      activeJsonByIndex_.insert(iface->index, json);
    }
  }
  // An interface also counts as removed when it merely went offline; its record may well stay in
  // interfaces_.
  std::vector<int> removed;
  for (auto it = oldJson.begin(); it != oldJson.end(); ++it) {
    if (!activeJsonByIndex_.contains(it.key())) removed.push_back(it.key());
  }

  if (activeArray != activeInterfacesModel_) {
    activeInterfacesModel_ = activeArray;
    emit activeInterfacesModelChanged(activeInterfacesModel_);
  }
  if (miArray != miInterfacesModel_) {
    miInterfacesModel_ = miArray;
    emit miInterfacesModelChanged(miInterfacesModel_);
  }
  // Emitted after both lists are stored, so a slot finds them up to date.
  for (const auto& iface : added) emit interfaceAdded(iface);
  for (const auto& iface : changed) emit interfaceChanged(iface);
  for (int index : removed) emit interfaceRemoved(index);

  // With the switch off, the connected set is forgotten without notice. During discovery it is
  // left alone, because a rebuilt address is offline until its probe answers and would be
  // announced as a disconnection.
  if (!multiInternetEnabled_) {
    miConnected_.clear();
  } else if (!discoveryRunning_) {
    // An interface counts as disconnected if it lost internet, was switched off by choice or is no
    // longer listed.
    for (const MiConnected& before : miConnected_) {
      bool stillUsable = false;
      for (const auto& iface : miInterfaces_) {
        if (iface->index == before.index) {
          stillUsable = iface->isMultiInternetUsable();
          break;
        }
      }
      if (!stillUsable) {
        line(LogLevel::Info, "[NetworkInterfaces] Notify interface %1% disconnected", before.name);
        emit miInterfaceDisconnected(before.name);
      }
    }
    miConnected_ = std::move(connected);
  }
  updateOnlineState();
}

// --- multi-internet hand-off ------------------------------------------------------------------

bool NetworkInterfacesModel::publicAddressMoved(QString& recorded, const QString& now,
                                                bool lookupEndedSincePass) {
  // Tells whether routes measured from the recorded public address need measuring again. Going
  // from A to B does, and so does losing A. Going from empty to A does not if the discovery that
  // overlapped the last pass has ended: the address is then recorded as the one that pass used.
  if (recorded == now) return false;
  if (lookupEndedSincePass && recorded.isEmpty()) {
    recorded = now;
    return false;
  }
  return true;
}

// Chooses the interfaces for the library, compares their public addresses with those of the last
// completed map, queues the hand-off and asks for route pings if anything moved.
// appliedInterfaces_ remembers the choice for onNetworkMapCompleted().
void NetworkInterfacesModel::applyMultiInternetInterfaces() {
  appliedInterfaces_.clear();
  std::vector<std::shared_ptr<libvelquor::NetworkInterface>> handed;
  bool change = false;
  // The discovery that was under way when the last pass completed has ended: what it found is
  // what that pass measured from.
  const bool lookupEnded = passCompletedDuringDiscovery_ && !discoveryRunning_;
  if (multiInternetEnabled_) {
    for (const auto& iface : interfaces_) {
      if (!iface->isMultiInternetUsable()) continue;
      const OnlineAddresses first = iface->firstOnlineAddresses();
      // Without an address in either family there is nothing the library could bind to.
      if (first.ipv4 == 0 && first.ipv6 == std::array<std::uint8_t, 16>{}) continue;
      auto library = std::make_shared<libvelquor::NetworkInterface>();
      library->id = iface->id;
      library->ipv4 = first.ipv4;
      library->ipv6 = first.ipv6;
      library->ipv6_scope_id = first.ipv6ScopeId;
      handed.push_back(std::move(library));
      // An interface that was in no completed map has no measured routes yet, so it calls for
      // pings regardless of its addresses.
      if (!iface->mapApplied) {
        change = true;
      } else {
        // Both families are looked at: each records what the lookup found.
        const bool moved4 =
            publicAddressMoved(iface->mapPublicIPv4, iface->publicIPv4, lookupEnded);
        const bool moved6 =
            publicAddressMoved(iface->mapPublicIPv6, iface->publicIPv6, lookupEnded);
        change = change || moved4 || moved6;
      }
      appliedInterfaces_.push_back(iface);
    }
  }
  // One interface is no choice between interfaces: the library keeps its default interface, the
  // one whose routes the runs measured. Handed over alone, the interface would have no measured
  // route until a run measured it, and every route question would answer "Not found" meanwhile
  // (a game with a fixed server was disabled at the end of the next run).
  const bool single = multiInternetEnabled_ && appliedInterfaces_.size() == 1;
  if (single) {
    handed.clear();
    appliedInterfaces_.clear();
    // Dropped along with the choice: the default interface is judged afresh below, against the
    // addresses recorded for it.
    change = false;
  }
  const std::shared_ptr<ClientBase> host = environment_ ? environment_->clientBase() : nullptr;
  // Without a host, or a map below, nothing is handed over, miInterfacesApplied() is not emitted
  // and the completed-pass mark stays set for the next call.
  if (!host) {
    line(LogLevel::Error,
         "[NetworkInterfaces] Multi-internet: cannot copy interfaces, client base undefined");
    return;
  }
  std::shared_ptr<libvelquor::NetworkMap> map =
      host->api ? host->api->get_nullable_network_map() : nullptr;
  if (!map) {
    line(LogLevel::Error, "[NetworkInterfaces] Pointer to network map is undefined");
    return;
  }
  // The library uses its default interface in this case, and the first active interface stands for
  // it. As long as no map has completed in this mode, there is no record to compare with and pings
  // are due.
  if (appliedInterfaces_.empty()) {
    const std::shared_ptr<NetworkInterface> first = firstActiveInterface();
    if (!mapPublicAddresses_.valid) {
      change = true;
    } else if (first) {
      const bool moved4 =
          publicAddressMoved(mapPublicAddresses_.publicIPv4, first->publicIPv4, lookupEnded);
      const bool moved6 =
          publicAddressMoved(mapPublicAddresses_.publicIPv6, first->publicIPv6, lookupEnded);
      change = change || moved4 || moved6;
    }
  }
  // The mark excuses one comparison only; from now on an address that appears counts as moved.
  if (lookupEnded) passCompletedDuringDiscovery_ = false;
  const bool multiInternet = multiInternetEnabled_;
  if (single && !change) {
    line(LogLevel::Info,
         "[NetworkInterfaces] Skipping network map: fewer than 2 active multi-internet "
         "interfaces");
  }
  // Queued, never waited for: the route pings asked for below, and every later read of the map,
  // run on the library's thread after it.
  host->post([map, multiInternet, handed = std::move(handed)]() mutable {
    if (multiInternet && !handed.empty()) {
      line(LogLevel::Debug, "[NetworkInterfaces] Use %1% interfaces for multi-internet",
           handed.size());
    }
    // An empty list is passed on too, so that a hand-off made earlier does not stay in force. The
    // captured pointer keeps the map alive until this has run.
    map->set_multi_internet_interfaces(std::move(handed));
  });
  // The interfaces are handed over each time, but measuring is requested only after a change.
  // environment_ cannot be null here, because the host was obtained through it.
  if (change) {
    if (!routePingsAllowed_) {
      line(LogLevel::Debug, "[NetworkInterfaces] Omit pinging routes, as it's currently inhibited");
    } else if (!environment_->scheduleRoutePings()) {
      line(LogLevel::Error, "[NetworkInterfaces] Network map controller is not defined");
    }
  }
  emit miInterfacesApplied();
}

// Records which public addresses the finished map was measured from; the next hand-off compares
// against them.
void NetworkInterfacesModel::onNetworkMapCompleted() {
  line(LogLevel::Debug, "[NetworkInterfaces] Network map completed - %1% interfaces",
       appliedInterfaces_.size());
  // If lookups were still pending, the addresses stored below may be empty although the pass used
  // real ones. The mark lets publicAddressMoved() fill them in later instead of requesting another
  // run.
  passCompletedDuringDiscovery_ = discoveryRunning_;
  if (appliedInterfaces_.empty()) {
    // Marked valid even without an active interface. One that comes online later then differs from
    // the empty record, which leads to new pings.
    mapPublicAddresses_ = {true, QString(), QString()};
    if (const std::shared_ptr<NetworkInterface> first = firstActiveInterface()) {
      mapPublicAddresses_.publicIPv4 = first->publicIPv4;
      mapPublicAddresses_.publicIPv6 = first->publicIPv6;
    }
    return;
  }
  for (const auto& iface : appliedInterfaces_) {
    iface->mapApplied = true;
    iface->mapPublicIPv4 = iface->publicIPv4;
    iface->mapPublicIPv6 = iface->publicIPv6;
  }
}

// Returns whether the interface can be chosen, not whether something changed, so repeating the
// current state gives true. Switching off the last usable one is accepted, but with multi-internet
// on, the next allInterfaceInfoResolved() enables every online interface again.
bool NetworkInterfacesModel::setMultiInternetInterfaceEnabled(int ifindex, bool enabled) {
  const std::shared_ptr<NetworkInterface> iface = interfaceByIndex(ifindex);
  if (!iface || !iface->isMultiInternetListed()) {
    line(LogLevel::Debug, "[NetworkInterfaces] Unknown multi-internet interface: %1%", ifindex);
    return false;
  }
  if (enabled != iface->miEnabled()) {
    line(LogLevel::Debug, "[NetworkInterfaces] Multi-internet interface changed: %1%, enabled=%2%",
         iface->macAddress, enabled ? 1 : 0);
    iface->setMiEnabled(enabled);
    updateModels(interfaceMetrics());
    applyMultiInternetInterfaces();
    saveMultiInternetSelection();
  }
  return true;
}

// Merges into the stored choice instead of replacing it, so adapters that are currently unplugged
// keep theirs. With "A,B" stored, A absent, B switched off and C enabled, the result is "A,C".
void NetworkInterfacesModel::saveMultiInternetSelection() {
  if (!environment_) return;
  QStringList list = splitSelection(environment_->macAddressSelection());
  for (const auto& iface : interfaces_) {
    if (iface->miEnabled()) {
      if (!list.contains(iface->macAddress, Qt::CaseSensitive)) list << iface->macAddress;
    } else {
      list.removeAll(iface->macAddress);
    }
  }
  environment_->setMacAddressSelection(list.join(QLatin1Char(',')));
}
