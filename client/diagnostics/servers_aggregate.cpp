/*
 * Presents two monitored hosts as a single DiagnosticServer. Two child servers do the probing;
 * their change signals make the aggregate read both again and store one combined figure through
 * the inherited setters. Loss and spikes take another path: the outcomes of both hosts are paired
 * by sample time, and each pair counts once, as lost only when both hosts lost it. While the
 * second host is empty or equal to the first, the first host's figures are used alone. Starting
 * clears the pairs and tallies, and changing a host stops and restarts a running measurement.
 */
#include "client/diagnostics/servers_aggregate.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Unpaired outcomes kept per host; an outcome its partner has moved past is dropped anyway.
constexpr std::size_t kMaxPending = 8;

}  // namespace

ServersAggregate::ServersAggregate(QObject* parent, IcmpEcho* icmp)
    : DiagnosticServer(parent, icmp),
      server1_(new DiagnosticServer(this, icmp)),
      server2_(new DiagnosticServer(this, icmp)),
      aggregateLoss_(new RTT_SamplesGenerator(this, 0, false)),
      aggregateUptime_(new RTT_SamplesGenerator(this, 0, false)) {
  connectServer(server1_);
  connectServer(server2_);
  // With two active hosts spikes are counted pair by pair in combine(), so the first host's own
  // count must not overwrite that number.
  connect(server1_, &DiagnosticServer::spikesChanged, this, [this](int n) {
    if (!isServer2Active()) setSpikes(n);
  });
  connect(server1_, &DiagnosticServer::spikesHealthChanged, this, [this](MetricHealth) {
    if (!isServer2Active())
      updateMetricHealth(&DiagnosticServer::spikesHealth, &ServersAggregate::setSpikesHealth);
  });
  // Only the first host drives the tick; samples of the second don't bump it.
  connect(server1_->source(), &RTT_SamplesGenerator::sampleAdded, this,
          &DiagnosticServer::bumpSampleTick);
  // With two active hosts one silent host isn't enough: the flags remember who has reported, and
  // whichever host reports second raises the signal. startMonitoring() clears both flags.
  connect(server1_, &DiagnosticServer::unreacheable, this, [this] {
    server1Unreachable_ = true;
    if (!isServer2Active() || server2Unreachable_) emit unreacheable();
  });
  connect(server2_, &DiagnosticServer::unreacheable, this, [this] {
    server2Unreachable_ = true;
    if (server1Unreachable_) emit unreacheable();
  });
  connect(server1_, &DiagnosticServer::hostChanged, this, &DiagnosticServer::hostChanged);
  connect(server2_, &DiagnosticServer::hostChanged, this, &ServersAggregate::host2Changed);
  connect(server1_, &DiagnosticServer::lastPingChanged, this,
          &ServersAggregate::lastPingHost1Changed);
  connect(server2_, &DiagnosticServer::lastPingChanged, this,
          &ServersAggregate::lastPingHost2Changed);
  // The starting value against which setHostOf() detects a change.
  server2Available_ = isServer2Active();
}

ServersAggregate::~ServersAggregate() = default;

void ServersAggregate::setClock(const MonitorClock& clock) {
  DiagnosticServer::setClock(clock);
  server1_->setClock(clock);
  server2_->setClock(clock);
  // Looks the clock up at each call instead of keeping a copy; `this->` is needed because the
  // parameter hides the method of the same name.
  const auto system = [this] { return this->clock().systemNow(); };
  aggregateLoss_->samples.setClock(system);
  aggregateUptime_->samples.setClock(system);
}

// The same host entered twice counts as one host.
bool ServersAggregate::isServer2Active() const {
  return !server2_->host().isEmpty() && server2_->host() != server1_->host();
}

void ServersAggregate::connectServer(DiagnosticServer* server) {
  using Getter = int (DiagnosticServer::*)() const;
  using Setter = bool (DiagnosticServer::*)(int);
  struct Figure {
    void (DiagnosticServer::*signal)(int);
    Getter get;
    Setter set;
  };
  // Each row ties a change signal to the getter and setter of its figure. The signal's value is
  // ignored, since the result needs the current figure of both hosts. The row is captured by value
  // because the table is gone once the loop ends.
  for (const Figure& f : {Figure{&DiagnosticServer::minPingChanged, &DiagnosticServer::minPing,
                                 &ServersAggregate::setMinPing},
                          Figure{&DiagnosticServer::maxPingChanged, &DiagnosticServer::maxPing,
                                 &ServersAggregate::setMaxPing},
                          Figure{&DiagnosticServer::avgPingChanged, &DiagnosticServer::avgPing,
                                 &ServersAggregate::setAvgPing},
                          Figure{&DiagnosticServer::lostPacketsChanged,
                                 &DiagnosticServer::lostPackets, &ServersAggregate::setLostPackets},
                          Figure{&DiagnosticServer::minJitterChanged, &DiagnosticServer::minJitter,
                                 &ServersAggregate::setMinJitter},
                          Figure{&DiagnosticServer::avgJitterChanged, &DiagnosticServer::avgJitter,
                                 &ServersAggregate::setAvgJitter},
                          Figure{&DiagnosticServer::maxJitterChanged, &DiagnosticServer::maxJitter,
                                 &ServersAggregate::setMaxJitter}}) {
    connect(server, f.signal, this, [this, f] {
      const int a = (server1_->*f.get)();
      const int b = (server2_->*f.get)();
      // The Internet is as good as its better host: the maxima too are the smaller one.
      (this->*f.set)(combineValue(a, b));
    });
  }
  connect(server, &DiagnosticServer::lastPingChanged, this,
          [this] { setLastPing(combineValue(server1_->lastPing(), server2_->lastPing())); });
  connect(server, &DiagnosticServer::rttMeasured, this, &DiagnosticServer::rttMeasured);
  connect(server, &DiagnosticServer::latencyHealthChanged, this, [this] {
    updateMetricHealth(&DiagnosticServer::latencyHealth, &ServersAggregate::setLatencyHealth);
  });
  connect(server, &DiagnosticServer::jitterHealthChanged, this, [this] {
    updateMetricHealth(&DiagnosticServer::jitterHealth, &ServersAggregate::setJitterHealth);
  });
  // With two active hosts combine() grades the loss from the paired outcomes, so a single host's
  // grade or percentage is ignored here and in the next connection.
  connect(server, &DiagnosticServer::packetLossHealthChanged, this, [this] {
    if (!isServer2Active()) updatePacketLossHealth(clock().steadyNow());
  });
  connect(server, &DiagnosticServer::packetLossPercChanged, this, [this] {
    if (isServer2Active()) return;
    setPacketLossPerc(server1_->packetLossPerc());
    updatePacketLossHealth(clock().steadyNow());
  });
  connect(server, &DiagnosticServer::healthChanged, this, [this] { setHealth(computeHealth()); });
  connect(server, &DiagnosticServer::messageLogged, this,
          [this, server](DiagnosticsLogLine* line) { appendForeignLine(line, server); });
  // The source that fires tells the outcome: the loss source means a lost probe, the uptime source
  // an answered one.
  connect(server->packetLossSource(), &RTT_SamplesGenerator::sampleAdded, this,
          [this, server](time_point time, int, bool) { onSubServerSample(server, time, true); });
  connect(server->uptimeSource(), &RTT_SamplesGenerator::sampleAdded, this,
          [this, server](time_point time, int, bool) { onSubServerSample(server, time, false); });
}

// A zero gives way to the other host's value: pings of 0 and 35 give 35, while 20 and 35 give 20.
// The first host's value passes unchanged, even a zero, when the second is inactive.
int ServersAggregate::combineValue(int a, int b) const {
  if (!isServer2Active()) return a;
  if (a == 0) return b;
  if (b == 0) return a;
  return std::min(a, b);
}

// One Good host is enough for Good. Unknown gives way to the other host's grade, so Unknown and
// Bad give Bad, and two Unknowns stay Unknown.
DiagnosticServer::MetricHealth ServersAggregate::combineHealth(MetricHealth a,
                                                               MetricHealth b) const {
  if (!isServer2Active()) return a;
  if (a == MetricHealth::Unknown) return b;
  if (b == MetricHealth::Unknown) return a;
  return a == MetricHealth::Good || b == MetricHealth::Good ? MetricHealth::Good
                                                            : MetricHealth::Bad;
}

void ServersAggregate::updateMetricHealth(MetricHealth (DiagnosticServer::*read)() const,
                                          bool (DiagnosticServer::*write)(MetricHealth)) {
  const MetricHealth combined = combineHealth((server1_->*read)(), (server2_->*read)());
  // The overall health is computed again only when the setter returns true.
  if ((this->*write)(combined)) setHealth(computeHealth());
}

float ServersAggregate::packetLossPercForLastSeconds(int seconds) {
  const int lost = aggregateLoss_->countForLastSeconds(seconds);
  const int up = aggregateUptime_->countForLastSeconds(seconds);
  // Returns -1 when the window holds no outcome, which keeps "no data" apart from a real 0% loss.
  // One lost and three answered give 25.
  if (lost + up <= 0) return -1.f;
  return static_cast<float>(static_cast<double>(lost) / (lost + up) * 100.0);
}

void ServersAggregate::setHostOf(DiagnosticServer* server, const QString& host) {
  if (host == server->host()) return;
  // Must be read before stopMonitoring(), or the restart at the end would not happen.
  const bool wasMonitoring = isMonitoring() || server2_->isMonitoring();
  stopMonitoring();
  server->setHost(host);
  // Setting either host can change this: giving the first host the second one's name makes the
  // second inactive. The signal goes out while monitoring is still stopped.
  const bool available = isServer2Active();
  if (available != server2Available_) {
    server2Available_ = available;
    emit server2AvailableChanged(available);
  }
  if (wasMonitoring) startMonitoring();
}

void ServersAggregate::setHost(const QString& host) { setHostOf(server1_, host); }

void ServersAggregate::setHost2(const QString& host) { setHostOf(server2_, host); }

bool ServersAggregate::isPacketLossActive() const {
  if (isServer2Active()) return server1_->isPacketLossActive() && server2_->isPacketLossActive();
  return server1_->isPacketLossActive();
}

void ServersAggregate::setBindAddress(const QHostAddress& address) {
  server1_->setBindAddress(address);
  server2_->setBindAddress(address);
}

void ServersAggregate::setPingProtocol(Pinger::Protocol protocol, uint16_t port) {
  if (protocol == server1_->pingProtocol()) return;
  const bool wasMonitoring = isMonitoring() || server2_->isMonitoring();
  stopMonitoring();
  server1_->setPingProtocol(protocol, port);
  server2_->setPingProtocol(protocol, port);
  emit pingProtocolChanged(protocol);
  if (wasMonitoring) startMonitoring();
}

// Clears the pairs, tallies and flags before either host starts, so that outcomes of the previous
// run can't enter the new percentage or spike count. Returns true when at least one host started.
bool ServersAggregate::startMonitoring() {
  server1Unreachable_ = server2Unreachable_ = false;
  pending1_.clear();
  pending2_.clear();
  lastSpikes1_ = lastSpikes2_ = 0;
  combinedSpikeTimes_.clear();
  combinedLost_ = combinedAnswered_ = 0;
  aggregateLoss_->samples.clear();
  aggregateUptime_->samples.clear();
  setSpikes(0);
  setSpikesHealth(MetricHealth::Unknown);
  setPacketLossPerc(0.f);
  lossActiveSeen_ = false;
  // Both hosts start, whatever the first one answered.
  const bool first = server1_->startMonitoring();
  const bool second = isServer2Active() && server2_->startMonitoring();
  return first || second;
}

void ServersAggregate::stopMonitoring() {
  server1_->stopMonitoring();
  server2_->stopMonitoring();
}

// With two active hosts these are counts of paired outcomes, not of single probes: a pair with one
// loss and one answer adds one to `answered`.
void ServersAggregate::probeCounts(uint64_t& answered, uint64_t& lost) const {
  if (!isServer2Active()) {
    server1_->probeCounts(answered, lost);
    return;
  }
  answered = combinedAnswered_;
  lost = combinedLost_;
}

// Files one host's outcome and combines it once the other host has one for exactly the same time.
// If the first host has times 10 and 11 waiting and the second reports 11, the 10 is dropped and
// the two outcomes for 11 are combined.
void ServersAggregate::onSubServerSample(DiagnosticServer* server, time_point time, bool lost) {
  if (!isServer2Active()) {
    if (server != server1_) return;
    (lost ? aggregateLoss_ : aggregateUptime_)->samples.addSample(0, time);
    return;
  }
  const bool first = server == server1_;
  // A rise is measured against the host's count at its previous outcome: 2 then and 3 now marks
  // this outcome with a spike, which combine() compares with the other host's.
  int& lastSpikes = first ? lastSpikes1_ : lastSpikes2_;
  const bool spikeRose = server->spikes() > lastSpikes;
  lastSpikes = server->spikes();
  auto& own = first ? pending1_ : pending2_;
  auto& other = first ? pending2_ : pending1_;
  own[time] = Outcome{lost, spikeRose};
  // Outcomes of the other host for earlier seconds will find no partner: this host reports its
  // seconds in order.
  other.erase(other.begin(), other.lower_bound(time));
  const auto partner = other.find(time);
  // The outcome waits for its partner. If the other host stays silent, the ninth waiting entry
  // pushes out the oldest, which bounds the map.
  if (partner == other.end()) {
    while (own.size() > kMaxPending) own.erase(own.begin());
    return;
  }
  // Both outcomes are copied because the erasures below destroy the entries they come from.
  const Outcome mine = own[time];
  const Outcome theirs = partner->second;
  other.erase(partner);
  own.erase(own.begin(), own.upper_bound(time));
  // Puts the pair back in host order, whichever host reported last.
  combine(time, first ? mine : theirs, first ? theirs : mine);
}

// Takes one matched pair. A single answer makes it count as answered, so the loss is that of
// moments when both hosts failed.
void ServersAggregate::combine(time_point time, const Outcome& a, const Outcome& b) {
  if (a.lost && b.lost) {
    aggregateLoss_->samples.addSample(0, time);
    ++combinedLost_;
  } else {
    aggregateUptime_->samples.addSample(0, time);
    ++combinedAnswered_;
  }
  const uint64_t total = combinedLost_ + combinedAnswered_;
  // Covers the whole run since startMonitoring(), unlike the window of
  // packetLossPercForLastSeconds(): one lost pair and three answered ones give 25.
  setPacketLossPerc(total ? static_cast<float>(combinedLost_) / static_cast<float>(total) * 100.f
                          : 0.f);
  const SteadyTime now = clock().steadyNow();
  updatePacketLossHealth(now);
  // A spike seen by one host alone isn't counted; both counts must have risen in the same pair.
  if (a.spikeRose && b.spikeRose) {
    setSpikes(spikes() + 1);
    combinedSpikeTimes_.push_back(now);
  }
  // Graded after every pair, not just after a new spike, because the grade depends on the current
  // time as well as on the recorded spikes.
  if (setSpikesHealth(gradeSpikeTimes(combinedSpikeTimes_, now))) setHealth(computeHealth());
}
