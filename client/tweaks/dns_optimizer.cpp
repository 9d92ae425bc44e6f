/*
 * Measures how fast DNS servers reply and switches the network adapters between them. The object
 * reads and changes adapter settings in worker jobs, which post their results back by queued
 * calls; applyReading() turns a result into state and signals. Reads queue up while a read job or
 * a change runs, and a change is refused while a read is pending. A test reads first, then sends
 * query rounds on a timer, and updateServers() ranks the entries and gives them the indexes that
 * setServer() takes. A switch records the adapters' former settings first, and the reset works
 * from that record.
 */
#include "client/tweaks/dns_optimizer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/pingers/dns_pinger.h"
#include "client/platform/adapter_dns.h"
#include "client/tweaks/adapter_dns_settings.h"

namespace {

// The host every test query asks for; the answer's content is not looked at.
const QString kTestHost = QStringLiteral("dnstest.velquor.com");

// An environment without providers of its own gets the built-in table.
std::vector<DnsProvider> providers_of(const DnsOptimizer::Environment& environment) {
  if (!environment.providers.empty()) return environment.providers;
  return {dns_providers().begin(), dns_providers().end()};
}

}  // namespace

DnsOptimizer::DnsOptimizer(Environment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)) {
  // Settled once, before initServers(): the probes and providerInUse() then work on the same list,
  // and an index into one fits the other.
  env_.providers = providers_of(env_);
  pinger_ = new DnsPinger(this);
  pinger_->port = env_.dns_port;
  localRanges_.add_reserved_ranges(true);
  initServers();
  pinger_->reportDnsReplies = true;
  connect(pinger_, &DnsPinger::dnsReply, this, &DnsOptimizer::onDnsReply);
  // The first read settles the server in use; the relay follows its answer, so that what the
  // optimizer finds at its start is sent through it by nothing.
  startRead(false, [this](const AdapterReading&) {
    settleFirstRead();
    connectRelay();
  });
}

DnsOptimizer::~DnsOptimizer() {
  // The jobs use the adapter layer and the settings: they end (their waits for the system and the
  // user bounded by its time limits) before those may go.
  wait_for_job(changeJob_);
  wait_for_job(readJob_);
}

// Needs no object and reads on the calling thread, so the caller waits for the system's answers.
// Without an adapter layer the answer is false.
bool DnsOptimizer::serverInUse(const Environment& environment) {
  if (!environment.adapters) return false;
  return providerInUse(providers_of(environment), readAdapters(*environment.adapters, false))
      .has_value();
}

void DnsOptimizer::connectRelay() {
  if (!env_.in_use_changed) return;
  // The relay is captured by value, so the connection does not depend on env_ keeping it.
  connect(this, &DnsOptimizer::optimizedServerInUseChanged, this,
          [relay = env_.in_use_changed](bool value) { relay(value); });
}

// Blocks on the system and touches no member, which lets it run on a worker. configs runs parallel
// to adapters: configs[i] belongs to adapters[i] and is empty where that adapter could not be
// read.
DnsOptimizer::AdapterReading DnsOptimizer::readAdapters(AdapterDns& adapters,
                                                        bool with_system_servers) {
  AdapterReading reading;
  reading.changeable = adapters.changeable();
  std::optional<std::vector<ActiveDnsAdapter>> active = find_active_dns_adapters(adapters);
  // Kept apart from an empty list: "could not be determined" gives a refusal text, "no adapter
  // active" does not.
  reading.listed = active.has_value();
  if (active) reading.adapters = std::move(*active);
  for (const ActiveDnsAdapter& adapter : reading.adapters) {
    uint32_t error = 0;
    reading.configs.push_back(get_interface_dns_config(adapters, adapter.interface_id, &error));
    // The first error stays: adapters answering 0, 5 and 7 give 5.
    if (reading.error == 0) reading.error = error;
  }
  if (with_system_servers) reading.system_servers = get_system_dns_servers(adapters);
  return reading;
}

// One matching adapter is enough, and the first one in the reading's order decides. Both addresses
// have to match in their order: an adapter set to A,B matches a provider with primary A and
// secondary B, while B,A does not match it.
std::optional<std::size_t> DnsOptimizer::providerInUse(const std::vector<DnsProvider>& providers,
                                                       const AdapterReading& reading) {
  for (const std::optional<InterfaceDnsConfig>& config : reading.configs) {
    if (!config) continue;
    std::string primary, secondary;
    config->primary_and_secondary(primary, secondary);
    // An adapter with fewer than two servers is passed over, so a provider is not recognised by
    // its primary address alone.
    if (primary.empty() || secondary.empty()) continue;
    for (std::size_t i = 0; i < providers.size(); ++i) {
      if (providers[i].primary == primary && providers[i].secondary == secondary) return i;
    }
  }
  return std::nullopt;
}

// `then` runs on the GUI thread after the reading has been applied. reading_ goes up at once, even
// when the job has to wait, so busyReason() refuses changes from this moment.
void DnsOptimizer::startRead(bool with_system_servers,
                             std::function<void(const AdapterReading&)> then) {
  readRequests_.push_back({with_system_servers, std::move(then)});
  setReading(true);
  // Otherwise the request stays queued, and the end of the running job or change starts it.
  if (!readJobRunning_ && !changeRunning_) runNextRead();
}

// Answers every waiting request with a single job; an empty queue ends the reading state.
void DnsOptimizer::runNextRead() {
  if (readRequests_.empty()) {
    setReading(false);
    return;
  }
  std::vector<ReadRequest> requests = std::move(readRequests_);
  // A moved-from vector has no promised content, so it is emptied for the requests that arrive
  // during the job.
  readRequests_.clear();
  // The job does the most that any request wants: requests with false, true and false share one
  // reading that includes the system's servers.
  bool with_system_servers = false;
  for (const ReadRequest& request : requests) {
    with_system_servers = with_system_servers || request.with_system_servers;
  }
  readJobRunning_ = true;
  // Copied out so that the job reads no member of this object; the adapter layer itself has to
  // live until the destructor has waited for the job.
  AdapterDns* adapters = env_.adapters;
  QPointer<DnsOptimizer> self(this);
  // Handed over by a queued call: the destructor waits for the job on the GUI thread (see
  // runChange).
  readJob_ = QtConcurrent::run(
      [self, adapters, with_system_servers, requests = std::move(requests)]() mutable {
        AdapterReading reading;
        // Without an adapter layer a reading is still handed over, so the waiting callbacks run
        // and the reading state ends.
        if (adapters) {
          reading = readAdapters(*adapters, with_system_servers);
        } else {
          reading.listed = true;  // nothing to list
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, reading, requests = std::move(requests)] {
              // The object may have gone between the job's end and this call; the reading is then
              // dropped.
              if (!self) return;
              self->readJobRunning_ = false;
              // Applied before the callbacks, which rely on it: settleFirstRead() looks at
              // optimizedServerInUse_.
              self->applyReading(reading);
              for (const ReadRequest& request : requests) {
                if (request.then) request.then(reading);
              }
              if (!self->changeRunning_) self->runNextRead();
            },
            Qt::QueuedConnection);
      });
}

void DnsOptimizer::setReading(bool value) {
  if (value == reading_) return;
  reading_ = value;
  emit readingChanged(value);
}

void DnsOptimizer::applyReading(const AdapterReading& reading) {
  if (!settled_) {
    // The placeholder goes: the first answer names (and logs) the server in use, whichever.
    settled_ = true;
    // With the placeholder left in place, a first answer naming windowsServer_ would equal it, and
    // setCurrentServer() would return without a signal.
    currentServer_ = nullptr;
  }
  updateCurrentServer(reading);
  setChangeable(reading.changeable);
  // Both are needed: a system that lets the servers be changed, and at least one active adapter to
  // change.
  setAvailable(reading.changeable && !reading.adapters.empty());
  setReadRefusal(reading);
}

// A failed listing outranks a timeout, and a timeout outranks other errors. A reading without any
// of them leaves the text empty, which withdraws an earlier refusal.
void DnsOptimizer::setReadRefusal(const AdapterReading& reading) {
  QString text;
  if (!reading.listed) {
    text =
        tr("The network adapters in use could not be determined, so the DNS servers they use "
           "are not known.");
  } else if (reading.error == AdapterDns::kTimedOut) {
    text =
        tr("The system did not tell the DNS servers of the network adapters in time: "
           "systemd-resolved did not answer.");
  } else if (reading.error != 0) {
    text = tr("The system could not tell the DNS servers of some network adapters.");
  }
  if (text == readRefusal_) return;
  readRefusal_ = text;
  emit readRefusalChanged(text);
}

void DnsOptimizer::setChangeable(bool value) {
  if (value == changeable_) return;
  changeable_ = value;
  emit changeableChanged(value);
}

QList<DnsServer*> DnsOptimizer::entries() const {
  QList<DnsServer*> list;
  for (const ServerProbe& probe : probes_) list.push_back(probe.server);
  return list;
}

// Goes by the name and not by the pointer, so no provider may carry this name. A null server gives
// false.
bool DnsOptimizer::isWindowsServer(const DnsServer* server) {
  return server && server->name() == QLatin1String("Windows");
}

void DnsOptimizer::initServers() {
  for (const DnsProvider& provider : env_.providers) {
    auto* server = new DnsServer(this);
    server->setName(QString::fromUtf8(provider.name));
    server->setPrimaryIp(QString::fromUtf8(provider.primary));
    server->setSecondaryIp(QString::fromUtf8(provider.secondary));
    probes_.push_back({server});
  }
  // Appended after the providers: updateCurrentServer() uses a provider's index on probes_, which
  // holds only while they come first.
  windowsServer_ = new DnsServer(this);
  windowsServer_->setName(QStringLiteral("Windows"));
  probes_.push_back({windowsServer_});
  windowsServerFollowsSystem_ = true;
  // Until the first read has answered: the entry nothing is known of, shown by no page.
  currentServer_ = windowsServer_;
}

// Runs once, after the first reading was applied. When a provider is already in use then, the
// addresses stored at an earlier switch stand for the system's own servers; with none stored, the
// entry goes on following the system.
void DnsOptimizer::settleFirstRead() {
  if (optimizedServerInUse_ && env_.settings) {
    const QString primary = env_.settings->sys_primary_dns.value();
    if (!primary.isEmpty()) {
      windowsServer_->setPrimaryIp(primary);
      windowsServer_->setSecondaryIp(env_.settings->sys_secondary_dns.value());
      updateWindowsUsesLocalDns();
      windowsServerFollowsSystem_ = false;
    }
  }
}

void DnsOptimizer::updateCurrentServer(const AdapterReading& reading) {
  // The probes begin with the providers, in the table's order.
  const std::optional<std::size_t> provider = providerInUse(env_.providers, reading);
  DnsServer* match = provider ? probes_[*provider].server : nullptr;
  // Adapters with servers of no known provider count as using the system's own entry, also when
  // those servers were set by hand.
  setCurrentServer(match ? match : windowsServer_);
  setOptimizedServerInUse(match != nullptr);
}

// `server` must not be null: its name and addresses are read for the log. Entries are compared by
// pointer, so new addresses on the same entry send no signal here.
void DnsOptimizer::setCurrentServer(DnsServer* server) {
  if (server == currentServer_) return;
  if (log_exists()) {
    // The entry of the system's own servers is named for what it is, and addresses not read yet
    // are not shown as blanks.
    const std::string name =
        isWindowsServer(server) ? "the system's own servers" : server->name().toStdString();
    if (server->primaryIp().isEmpty() && server->secondaryIp().isEmpty()) {
      log_debug("[DNS] Current DNS: " + name);
    } else {
      log_debug_format(make_log_format("[DNS] Current DNS: %1% (%2% / %3%)") % name %
                       server->primaryIp().toStdString() % server->secondaryIp().toStdString());
    }
  }
  currentServer_ = server;
  emit currentServerChanged(server);
}

void DnsOptimizer::setOptimizedServerInUse(bool value) {
  if (value == optimizedServerInUse_) return;
  optimizedServerInUse_ = value;
  emit optimizedServerInUseChanged(value);
}

void DnsOptimizer::refreshWindowsServer(const AdapterReading& reading) {
  const auto& servers = reading.system_servers;
  // A reading made without the system's servers, or one that could not get them, leaves the
  // entry's addresses as they are.
  if (!servers) return;
  windowsServer_->setPrimaryIp(QString::fromStdString(servers->first));
  windowsServer_->setSecondaryIp(QString::fromStdString(servers->second));
  updateWindowsUsesLocalDns();
}

// One local address is enough. The entry is then left out of the query rounds and gets the time -1
// in updateServers(), so this has to run again whenever its addresses change.
void DnsOptimizer::updateWindowsUsesLocalDns() {
  const QString primary = windowsServer_->primaryIp();
  const QString secondary = windowsServer_->secondaryIp();
  windowsUsesLocalDns_ = (!primary.isEmpty() && localRanges_.find_text(primary.toStdString())) ||
                         (!secondary.isEmpty() && localRanges_.find_text(secondary.toStdString()));
  if (log_exists()) {
    log_debug_format(make_log_format("[DNS] The system's own DNS servers are local: %1%") %
                     (windowsUsesLocalDns_ ? 1 : 0));
  }
}

void DnsOptimizer::recheckAvailability() { startRead(false, {}); }

void DnsOptimizer::setAvailable(bool value) {
  if (value == available_) return;
  available_ = value;
  emit availableChanged(value);
}

void DnsOptimizer::setTestRunning(bool value) {
  if (value == testRunning_) return;
  testRunning_ = value;
  emit testRunningChanged(value);
}

// Returns before anything is measured. False means only that a test is running already; the end of
// the test comes with testFinished.
bool DnsOptimizer::startTest() {
  if (testRunning_) return false;
  log_info("[DNS] Start test");
  for (ServerProbe& probe : probes_) probe.sentCount = probe.replyCount = probe.rttSumMs = 0;
  // The number tells this test from a later one. When test 1 is stopped and test 2 started during
  // the read, the callback of test 1 finds testRunning_ true but tests_ at 2 and begins nothing,
  // so only one pair of timers is made.
  const uint64_t test = ++tests_;
  setTestRunning(true);
  // The system's servers and the server in use are read first; a test stopped meanwhile
  // measures nothing.
  startRead(true, [this, test](const AdapterReading& reading) {
    refreshForTest(reading);
    if (testRunning_ && test == tests_) beginMeasuring();
  });
  return true;
}

// Brings the system's entry up to date before it is measured. While a provider is in use and the
// addresses were remembered at a switch, they stay.
void DnsOptimizer::refreshForTest(const AdapterReading& reading) {
  // The reading's answer has set the server in use already.
  if (windowsServerFollowsSystem_) {
    refreshWindowsServer(reading);
  } else if (!optimizedServerInUse_) {
    // No provider is in use although addresses were remembered, so the adapters were set back by
    // other means; the stored addresses are dropped and the entry follows the system again.
    if (env_.settings) {
      env_.settings->sys_primary_dns.erase();
      env_.settings->sys_secondary_dns.erase();
    }
    windowsServerFollowsSystem_ = true;
    refreshWindowsServer(reading);
  }
  updateCurrentServer(reading);
}

// Both timers live for one test. testFinished ends them, whether it comes from finishTest() or
// stopTest(), and deleteLater() allows for the signal being sent from within a timer's own
// timeout.
void DnsOptimizer::beginMeasuring() {
  auto* round = new QTimer(this);
  auto* completion = new QTimer(this);
  round->setInterval(kRoundInterval);
  completion->setInterval(kTestLength);
  connect(round, &QTimer::timeout, this, &DnsOptimizer::sendQueryRound);
  connect(completion, &QTimer::timeout, this, &DnsOptimizer::finishTest);
  for (QTimer* timer : {round, completion}) {
    connect(this, &DnsOptimizer::testFinished, timer, &QTimer::stop);
    connect(this, &DnsOptimizer::testFinished, timer, &QObject::deleteLater);
    timer->start();
  }
  // The timer first fires after a full interval, so the first round is sent by hand.
  sendQueryRound();
}

// The replies so far are not evaluated, so the times, the order and the timestamp of the last
// ranking stay. A read under way runs on, and its callback finds testRunning_ false.
void DnsOptimizer::stopTest() {
  if (!testRunning_) return;
  log_info("[DNS] Abort test");
  setTestRunning(false);
  emit testFinished(false);
}

void DnsOptimizer::sendQueryRound() {
  pinger_->queryName = kTestHost;
  QSet<QString> sent;
  for (ServerProbe& probe : probes_) {
    if (probe.server == windowsServer_ && windowsUsesLocalDns_) continue;
    const QString primary = probe.server->primaryIp();
    const QString secondary = probe.server->secondaryIp();
    // Queries alternate between an entry's two addresses: sentCount 0 asks the primary, 1 the
    // secondary, 2 the primary again.
    const QString chosen =
        secondary.isEmpty() ? primary : (probe.sentCount % 2 == 1 ? secondary : primary);
    const QHostAddress address(chosen);
    // An empty or unreadable address, such as that of a system entry not read yet, gives a null
    // address.
    if (address.isNull()) continue;
    // An address shared by two entries is asked once in a round. The skipped entry's sentCount
    // does not move, so it tries the same address in the next round; with both at A,B, the first
    // entry then asks B and the second A.
    if (sent.contains(chosen)) continue;
    sent.insert(chosen);
    pinger_->ping(address, kQueryTimeout);
    ++probe.sentCount;
  }
}

// Replies after the end of a test are dropped. The unnamed flag is not used: a reply counts
// whatever it says.
void DnsOptimizer::onDnsReply(const QHostAddress& server, bool, int rtt) {
  if (!testRunning_) return;
  // An IPv4 server can be reported in its IPv6-mapped form, whose text would equal no entry's
  // address, so it is turned back into plain IPv4.
  QHostAddress plain = server;
  bool mapped = false;
  const quint32 v4 = server.toIPv4Address(&mapped);
  if (mapped) plain = QHostAddress(v4);
  const QString text = plain.toString();
  // No break at a match: entries that share the address were queried once for all of them, and
  // each gets the reply.
  for (ServerProbe& probe : probes_) {
    if (probe.server->primaryIp() == text || probe.server->secondaryIp() == text) {
      ++probe.replyCount;
      probe.rttSumMs += static_cast<uint32_t>(std::max(rtt, 0));
    }
  }
}

// The ranking and the timestamp are in place before testRunning_ falls and testFinished is sent,
// so listeners find the new results.
void DnsOptimizer::finishTest() {
  log_info("[DNS] Test completed");
  updateServers();
  const uint now = static_cast<uint>(QDateTime::currentSecsSinceEpoch());
  if (now != testTimestamp_) {
    testTimestamp_ = now;
    emit testTimestampChanged(now);
  }
  setTestRunning(false);
  emit testFinished(true);
}

// Works from the counters of the probes, which stay until the next test starts. It can therefore
// run again after a switch or a reset, where the current server has changed but no new times
// exist.
void DnsOptimizer::updateServers() {
  constexpr int kNoAnswer = DnsServer::kNoAnswerMs;
  std::vector<DnsServer*> list;
  bool duplicate = false;
  for (const ServerProbe& probe : probes_) {
    DnsServer* server = probe.server;
    int time = kNoAnswer;
    if (server == windowsServer_ && windowsUsesLocalDns_) {
      time = -1;
    } else if (probe.replyCount > 0) {
      // Whole milliseconds, rounded down: 3 replies with a sum of 50 ms give 16.
      time = static_cast<int>(probe.rttSumMs / probe.replyCount);
    }
    server->setResponseTimeMs(time);
    // A provider with the same two addresses as the system's entry would show the same servers
    // twice; the loop below then drops the system's entry.
    if (server != windowsServer_ && server->primaryIp() == windowsServer_->primaryIp() &&
        server->secondaryIp() == windowsServer_->secondaryIp()) {
      duplicate = true;
    }
    list.push_back(server);
  }
  // Measured times come first, then the unmeasured local resolver (-1), then entries without an
  // answer: 30, no answer and -1 are ordered 30, -1, no answer.
  const auto rank = [](int time) {
    return time == -1 ? 1 : time == DnsServer::kNoAnswerMs ? 2 : 0;
  };
  // With equal times the current server goes first, and the stable sort keeps the others in the
  // order of the probes.
  std::stable_sort(list.begin(), list.end(), [&](DnsServer* a, DnsServer* b) {
    const int ra = rank(a->responseTimeMs());
    const int rb = rank(b->responseTimeMs());
    if (ra != rb) return ra < rb;
    if (a->responseTimeMs() != b->responseTimeMs())
      return a->responseTimeMs() < b->responseTimeMs();
    return a == currentServer_ && b != currentServer_;
  });
  for (std::size_t p = 0; p < list.size();) {
    DnsServer* server = list[p];
    // The entry in use stays even as a duplicate, since the code below takes its index as its
    // position. After an erase, p already points at the next entry and must not move.
    if (duplicate && server == windowsServer_ && server != currentServer_) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
      continue;
    }
    // Only a measured time can be the fastest: the system's resolver, whose answers come from a
    // cache here, is not measured and ranks first only when nothing else answered.
    server->setIsFastest(p == 0 && server->responseTimeMs() >= 0 &&
                         server->responseTimeMs() != kNoAnswer);
    server->setIndex(static_cast<int>(p) + 1);
    ++p;
  }
  // The published list leaves out the server in use, but the others keep their numbers: with three
  // entries and the second in use, the list holds 1 and 3. setServer() searches by these numbers,
  // not by position.
  const int current = currentServer_ ? currentServer_->index() - 1 : -1;
  if (current >= 0 && current < static_cast<int>(list.size())) {
    list.erase(list.begin() + current);
  }
  const QList<DnsServer*> published(list.begin(), list.end());
  // Compares the pointers and their order, so a test that changes only times sends no signal here.
  if (published != servers_) {
    servers_ = published;
    emit serversChanged(servers_);
  }
}

// Adds to a stored JSON object keyed by interface id. It has to run before the adapters are
// changed, or the new servers would be recorded as the former ones.
void DnsOptimizer::rememberAdaptersBefore(AdapterDns& adapters,
                                          DiskStorage::DnsOptimizer* settings) {
  if (!settings) return;
  // Empty or unreadable text gives an empty object, so the record starts afresh.
  QJsonObject before = QJsonDocument::fromJson(settings->adapters_before.value().toUtf8()).object();
  bool added = false;
  for (const ActiveDnsAdapter& adapter : get_active_dns_adapters(adapters)) {
    const QString id = QString::fromStdString(adapter.interface_id);
    if (before.contains(id)) continue;  // what it had before the first switch stays
    const auto config = get_interface_dns_config(adapters, adapter.interface_id);
    // An adapter that could not be read gets no record, and a later reset makes it automatic.
    if (!config) continue;
    before.insert(id, QJsonObject{{"automatic", config->automatic},
                                  {"servers", QString::fromStdString(config->servers)}});
    added = true;
  }
  if (added) {
    settings->adapters_before.set_value(
        QString::fromUtf8(QJsonDocument(before).toJson(QJsonDocument::Compact)));
  }
}

// A failed adapter does not stop the rest: with the second of three refused, taken is true,
// takenIds holds two ids and failedNames one name. `error` is the first error met.
DnsOptimizer::ChangeOutcome DnsOptimizer::applyChanges(AdapterDns& adapters,
                                                       const std::vector<AdapterChange>& changes,
                                                       bool verify) {
  ChangeOutcome outcome;
  for (const AdapterChange& change : changes) {
    uint32_t error = 0;
    bool taken = false;
    if (change.automatic) {
      // The empty config is the request for automatic servers.
      taken = set_interface_dns_config(adapters, change.adapter.interface_id, {}, &error);
    } else {
      InterfaceDnsConfig config;
      config.servers = change.servers;
      std::string primary, secondary;
      config.primary_and_secondary(primary, secondary);
      taken = set_adapter_dns_servers(adapters, change.adapter.interface_id, primary, secondary,
                                      &error);
    }
    if (taken && verify) {
      // Counted only when the adapter reads back what was set.
      const auto read = get_interface_dns_config(adapters, change.adapter.interface_id);
      // An adapter that took the call but reads back differently counts as failed. The mismatch
      // sets no error code of its own, so the refusal text can be empty.
      taken = read && read->automatic == change.automatic &&
              (change.automatic || read->servers == change.servers);
    }
    if (taken) {
      outcome.taken = true;
      outcome.takenIds.push_back(QString::fromStdString(change.adapter.interface_id));
    } else {
      outcome.failedNames.push_back(QString::fromStdString(change.adapter.adapter_name));
      if (outcome.error == 0) outcome.error = error;
    }
  }
  return outcome;
}

// `job` runs on a worker and `done` on the GUI thread. Callers check busyReason() first, because
// changeJob_ keeps only the latest job for the destructor to wait on.
void DnsOptimizer::runChange(std::function<ChangeOutcome()> job,
                             std::function<void(const ChangeOutcome&)> done) {
  // Raised before the job starts, so a read asked for from now on stays in the queue.
  changeRunning_ = true;
  emit changeRunningChanged(true);
  // The outcome is handed over by a queued call, not by a continuation bound to this object: the
  // destructor waits for the job on the GUI thread, where such a continuation could never run.
  QPointer<DnsOptimizer> self(this);
  changeJob_ = QtConcurrent::run([self, job = std::move(job), done = std::move(done)] {
    const ChangeOutcome outcome = job();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, done, outcome] {
          if (!self) return;
          self->changeRunning_ = false;
          done(outcome);
          emit self->changeRunningChanged(false);
          // Reads asked while the change ran read what it left.
          if (self && !self->readJobRunning_ && !self->readRequests_.empty()) self->runNextRead();
        },
        Qt::QueuedConnection);
  });
}

// A code without a text of its own gives an empty one; the failure is then told by the signal
// alone.
QString DnsOptimizer::refusalText(uint32_t error) {
  switch (error) {
    case AdapterDns::kRefused:
      return tr(
          "The system refused to change the DNS servers: the change needs an administrator's "
          "authorisation, which was not given.");
    case AdapterDns::kAuthorizationUnavailable:
      return tr(
          "Changing the DNS servers needs an administrator's password, and nothing on this "
          "system could ask for it: no authentication agent of the desktop runs.");
    case AdapterDns::kTimedOut:
      return tr("The system did not answer in time: the administrator's password was not given.");
    case AdapterDns::kNotSupported:
      return tr("Nothing on this system changes the DNS servers: systemd-resolved does not run.");
    default:
      return {};
  }
}

void DnsOptimizer::setChangeRefusal(const QString& text) {
  if (text == changeRefusal_) return;
  changeRefusal_ = text;
  emit changeRefusalChanged(text);
}

// Returns false so that a caller can store the reason and leave in one statement.
bool DnsOptimizer::refuseChange(const QString& reason) {
  setChangeRefusal(reason);
  return false;
}

// Why a switch or a reset cannot begin now; empty when it can.
QString DnsOptimizer::busyReason() const {
  // Comes first because waiting would not help here, as it does with the two reasons below.
  if (!changeable_) return refusalText(AdapterDns::kNotSupported);
  if (changeRunning_) {
    return tr("Another change of the DNS servers is under way: wait for it to end.");
  }
  if (reading_) {
    return tr("The adapters' settings are still being read: try again in a moment.");
  }
  return {};
}

QString DnsOptimizer::noAdapterReason() {
  return tr("No network adapter is connected to an IPv4 network.");
}

// True means that the switch was started or is not needed, and its result follows by signal. False
// means that nothing was begun, with the reason in changeRefusal_.
bool DnsOptimizer::setServer(int index) {
  DnsServer* entry = nullptr;
  for (const ServerProbe& probe : probes_) {
    if (probe.server->index() == index) {
      entry = probe.server;
      break;
    }
  }
  if (!entry) {
    if (log_exists()) log_error_format(make_log_format("[DNS] No server with index %1%") % index);
    return refuseChange(tr("This DNS server is not in the list any more: run the test again."));
  }
  if (log_exists()) {
    log_info_format(make_log_format("[DNS] Set DNS servers to %1%,%2%") %
                    entry->primaryIp().toStdString() % entry->secondaryIp().toStdString());
  }
  // Asked before busyReason(), so choosing the server in use succeeds also during a read or a
  // change. The signal is posted, so it comes after this call has returned, as it does for a real
  // switch.
  if (entry == currentServer_) {
    QTimer::singleShot(0, entry,
                       [this, entry] { emit serverUnchanged(entry->name(), entry->isFastest()); });
    return true;
  }
  if (const QString busy = busyReason(); !busy.isEmpty()) return refuseChange(busy);
  const std::string primary = entry->primaryIp().toStdString();
  const std::string secondary = entry->secondaryIp().toStdString();
  // The same "primary,secondary" form that applyChanges() compares with what the adapter reads
  // back; without a secondary it is the primary alone, with no comma.
  const std::string servers =
      !primary.empty() && !secondary.empty() ? primary + "," + secondary : primary;
  AdapterDns* adapters = env_.adapters;
  DiskStorage::DnsOptimizer* settings = env_.settings;
  QPointer<DnsServer> chosen(entry);
  runChange(
      [adapters, settings, servers, flush = env_.flush_dns_cache] {
        // An empty outcome has neither a taken adapter nor a failed name, which
        // finishServerChange() reports as no adapter being connected.
        if (!adapters) return ChangeOutcome();
        // The adapters are read here, on the worker: the system's resolver answers over the bus.
        std::vector<AdapterChange> changes;
        for (const ActiveDnsAdapter& adapter : get_active_dns_adapters(*adapters)) {
          changes.push_back({adapter, false, servers});
        }
        ChangeOutcome outcome;
        if (!changes.empty()) {
          // On the worker and ahead of applyChanges(), while the adapters still have their former
          // servers.
          rememberAdaptersBefore(*adapters, settings);
          outcome = applyChanges(*adapters, changes, true);
        }
        // Run as soon as one adapter was switched, so that names cached from the former servers
        // are asked for again.
        if (outcome.taken && flush) flush();
        // Read after the last change, also when all were refused, so the state shown is what the
        // adapters really have.
        outcome.after = readAdapters(*adapters, false);
        return outcome;
      },
      [this, chosen](const ChangeOutcome& outcome) {
        if (chosen) finishServerChange(chosen, outcome);
      });
  return true;
}

void DnsOptimizer::finishServerChange(DnsServer* entry, const ChangeOutcome& outcome) {
  const bool success = outcome.taken;
  // Without an adapter to change nothing refused it: that is the reason.
  setChangeRefusal(success                       ? QString()
                   : outcome.failedNames.empty() ? noAdapterReason()
                                                 : refusalText(outcome.error));
  if (success) {
    // currentServer_ is still the server from before the switch, since applyReading() comes below.
    // The system's addresses are therefore stored when leaving them, and a switch from one
    // provider to another does not touch them.
    if (currentServer_ == windowsServer_ && env_.settings) {
      env_.settings->sys_primary_dns.set_value(windowsServer_->primaryIp());
      env_.settings->sys_secondary_dns.set_value(windowsServer_->secondaryIp());
      windowsServerFollowsSystem_ = false;
    }
  }
  // Goes before updateServers(), which leaves the current server out of the list, and before the
  // signals, whose listeners then see the new state.
  applyReading(outcome.after);
  updateServers();
  const QStringList failed = outcome.failedNames;
  if (success && !failed.isEmpty() && log_exists()) {
    log_warning_format(make_log_format("[DNS] DNS servers of %1% were not changed") %
                       failed.join(QStringLiteral(", ")).toStdString());
  }
  if (!success) {
    emit serverChangeError(entry->name());
    return;
  }
  emit serverChanged(entry->name(), entry->isFastest());
  // A partial success sends both signals: the switch counts, and the names of the adapters left
  // behind follow.
  if (!failed.isEmpty()) emit serverChangeIncomplete(entry->name(), failed);
}

// Returns as setServer() does; the result comes with resetFinished.
bool DnsOptimizer::resetWindowsDefault() {
  if (const QString busy = busyReason(); !busy.isEmpty()) return refuseChange(busy);
  if (!env_.adapters) return refuseChange(noAdapterReason());
  // Each adapter gets back what it had before the first switch: its own static servers, or
  // automatic servers; an adapter the optimizer never changed becomes automatic.
  const QJsonObject before =
      env_.settings
          ? QJsonDocument::fromJson(env_.settings->adapters_before.value().toUtf8()).object()
          : QJsonObject();
  AdapterDns* dns = env_.adapters;
  runChange(
      [dns, before, flush = env_.flush_dns_cache] {
        // The adapters are read here, on the worker: the system's resolver answers over the bus.
        std::vector<AdapterChange> changes;
        for (const ActiveDnsAdapter& adapter : get_active_dns_adapters(*dns)) {
          if (log_exists()) {
            log_info_format(make_log_format("[DNS] Reset DNS servers of %1%") %
                            adapter.adapter_name);
          }
          // Automatic unless the record says otherwise. Static servers come back only when the
          // record exists, has "automatic" set to false and names servers; a missing "automatic"
          // counts as true.
          AdapterChange change{adapter, true, {}};
          const QJsonObject had =
              before.value(QString::fromStdString(adapter.interface_id)).toObject();
          const std::string servers = had.value("servers").toString().toStdString();
          if (!had.isEmpty() && !had.value("automatic").toBool(true) && !servers.empty()) {
            change.automatic = false;
            change.servers = servers;
          }
          changes.push_back(std::move(change));
        }
        // The empty list still goes on: nothing is taken and no name failed, so finishReset()
        // gives the missing adapter as the reason.
        if (changes.empty()) log_error("[DNS] No active IPv4 adapters found");
        // Without reading back: here the result of the call alone decides, unlike in a switch.
        ChangeOutcome outcome = applyChanges(*dns, changes, false);
        if (outcome.taken && flush) flush();
        // With the system's servers this time, which refreshWindowsServer() needs in
        // finishReset().
        outcome.after = readAdapters(*dns, true);
        return outcome;
      },
      [this, before](const ChangeOutcome& outcome) { finishReset(before, outcome); });
  return true;
}

void DnsOptimizer::finishReset(const QJsonObject& before, const ChangeOutcome& outcome) {
  // Without an adapter to change nothing refused it: that is the reason.
  setChangeRefusal(outcome.taken                 ? QString()
                   : outcome.failedNames.empty() ? noAdapterReason()
                                                 : refusalText(outcome.error));
  // The stored addresses and the record stay untouched, so the reset can be tried again.
  if (!outcome.taken) {
    log_error("[DNS] Reset failed");
    emit resetFinished(false);
    return;
  }
  if (env_.settings) {
    env_.settings->sys_primary_dns.erase();
    env_.settings->sys_secondary_dns.erase();
    // An adapter that did not take its old settings back keeps them on record for the next
    // reset.
    QJsonObject not_restored = before;
    // With records for X and Y and only X restored, Y stays on record. The same holds for an
    // adapter that was not active during this reset.
    for (const QString& id : outcome.takenIds) not_restored.remove(id);
    if (not_restored.isEmpty()) {
      env_.settings->adapters_before.erase();
    } else {
      env_.settings->adapters_before.set_value(
          QString::fromUtf8(QJsonDocument(not_restored).toJson(QJsonDocument::Compact)));
    }
  }
  windowsServerFollowsSystem_ = true;
  // Refreshed before applyReading(), so that a change of the current server to the system's entry
  // is logged with its new addresses.
  refreshWindowsServer(outcome.after);
  applyReading(outcome.after);
  updateServers();
  emit resetFinished(true);
}
