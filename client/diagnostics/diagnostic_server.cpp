/*
 * Probes one host once a second and turns each outcome into chart samples, running figures, grades
 * and log lines. startMonitoring clears the old figures and gets an address, from a literal or a
 * lookup; startPinging then connects the probe object and arms the timer whose tick files the past
 * second and sends the next probe. Outcomes return through onPingSucceeded and onPingFailed, which
 * update the counters and then the grades that computeHealth combines. A generation number, raised
 * at each stop, lets delayed callbacks of an earlier run be dropped.
 */
#include "client/diagnostics/diagnostic_server.h"

#include <QHostInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/log/log.h"
#include "client/pingers/dns_pinger.h"
#include "client/pingers/icmp_pinger.h"
#include "client/pingers/tcp_pinger.h"

using namespace std::chrono_literals;

namespace {

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would cut them to 2
// and -2.
int round_half_away(double value) { return static_cast<int>(std::lround(value)); }

qint64 ms_of(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

DiagnosticServer::DiagnosticServer(QObject* parent, IcmpEcho* icmp)
    : QObject(parent),
      icmp_(icmp),
      source_(new RTT_SamplesGenerator(this, 0, false)),
      jitterSource_(new RTT_SamplesGenerator(this, 0, false)),
      packetLossSource_(new RTT_SamplesGenerator(this, 0, false)),
      packetLossPercSource_(new RTT_SamplesGenerator(this, 0, false)),
      uptimeSource_(new RTT_SamplesGenerator(this, 0, false)) {
  resetAccumulators();
  connect(source_, &RTT_SamplesGenerator::sampleAdded, this, &DiagnosticServer::bumpSampleTick);
  // Clearing the main series restarts the rest too. The direct connection runs this inside the
  // emit, so the other series are emptied and the counters zeroed before the code that cleared it
  // goes on.
  connect(
      source_, &RTT_SamplesGenerator::samplesCleared, source_, [this] { onSourceCleared(); },
      Qt::DirectConnection);
}

DiagnosticServer::~DiagnosticServer() {
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
}

void DiagnosticServer::setClock(const MonitorClock& clock) {
  clock_ = clock;
  // The series get a function that reads `clock_` at each call, not a copy of the clock, so a
  // later setClock reaches them through the same member.
  const auto system = [this] { return clock_.systemNow(); };
  for (RTT_SamplesGenerator* series :
       {source_, jitterSource_, packetLossSource_, packetLossPercSource_, uptimeSource_}) {
    series->samples.setClock(system);
  }
}

// --- change-signalling setters -------------------------------------------------------------

#define VQ_SETTER(name, member, type, signal) \
  bool DiagnosticServer::name(type v) {       \
    if (member == v) return false;            \
    member = v;                               \
    emit signal(v);                           \
    return true;                              \
  }

// Each setter stores and signals only a real change and returns whether there was one. The grading
// code uses the result to recompute the overall health, or to log, only when a grade has moved.
// The value is stored before the signal, so a slot that reads the property sees the new one.
VQ_SETTER(setMinPing, minPing_, int, minPingChanged)
VQ_SETTER(setMaxPing, maxPing_, int, maxPingChanged)
VQ_SETTER(setAvgPing, avgPing_, int, avgPingChanged)
VQ_SETTER(setLastPing, lastPing_, int, lastPingChanged)
VQ_SETTER(setLostPackets, lostPackets_, int, lostPacketsChanged)
VQ_SETTER(setConsecutiveLostPackets, consecutiveLostPackets_, int, consecutiveLostPacketsChanged)
VQ_SETTER(setPacketLossPerc, packetLossPerc_, float, packetLossPercChanged)
VQ_SETTER(setMinJitter, minJitter_, int, minJitterChanged)
VQ_SETTER(setAvgJitter, avgJitter_, int, avgJitterChanged)
VQ_SETTER(setMaxJitter, maxJitter_, int, maxJitterChanged)
VQ_SETTER(setSpikes, spikes_, int, spikesChanged)
VQ_SETTER(setHealth, health_, ServerHealth, healthChanged)
VQ_SETTER(setLatencyHealth, latencyHealth_, MetricHealth, latencyHealthChanged)
VQ_SETTER(setPacketLossHealth, packetLossHealth_, MetricHealth, packetLossHealthChanged)
VQ_SETTER(setJitterHealth, jitterHealth_, MetricHealth, jitterHealthChanged)
VQ_SETTER(setSpikesHealth, spikesHealth_, MetricHealth, spikesHealthChanged)

#undef VQ_SETTER

// --- configuration --------------------------------------------------------------------------

void DiagnosticServer::setHost(const QString& host) {
  if (host == host_) return;
  const bool wasRunning = monitoring_;
  if (wasRunning) stopMonitoring();
  // Released later because this may be running inside a signal of the probe object. With the
  // pointer null, startPinging makes a fresh one.
  if (pinger_) pinger_->deleteLater();
  pinger_ = nullptr;
  host_ = host;
  emit hostChanged(host_);
  // The restart clears the statistics, so figures of two hosts do not mix. With an empty host it
  // fails and the monitor stays stopped.
  if (wasRunning) startMonitoring();
}

void DiagnosticServer::setPingProtocol(Pinger::Protocol protocol, uint16_t port) {
  if (protocol == pingProtocol_ && port == pingPort_) return;
  const bool wasRunning = monitoring_;
  if (wasRunning) stopMonitoring();
  pingProtocol_ = protocol;
  pingPort_ = port;
  emit pingProtocolChanged(protocol);
  if (log_exists()) {
    log_debug_format(boost::format("[Diagnostics][%1%] Protocol/port changed") %
                     host_.toStdString());
  }
  if (pinger_) pinger_->deleteLater();
  pinger_ = nullptr;
  if (wasRunning) startMonitoring();
}

void DiagnosticServer::setBindAddress(const QHostAddress& address) {
  if (address == bindAddress_) return;
  bindAddress_ = address;
  // No restart is needed: the existing probe object takes the address here, and a later one gets
  // it in createPinger.
  if (pinger_) pinger_->bindAddress = address;
}

Pinger* DiagnosticServer::createPinger(Pinger::Protocol protocol, uint16_t port) {
  Pinger* pinger = nullptr;
  // The factory goes before the built-in choices, and among those the port matters only to TCP.
  // ICMP without an echo service gives null, which startPinging and tick accept: the seconds then
  // pass with no probe sent and no sample recorded.
  if (pingerFactory_) {
    pinger = pingerFactory_(protocol, port, this);
  } else if (protocol == Pinger::Tcp) {
    pinger = new TcpPinger(port, this);
  } else if (protocol == Pinger::Udp) {
    pinger = new DnsPinger(this);
  } else if (icmp_) {
    pinger = new IcmpPinger(*icmp_, this);
  } else {
    log_error("[Diagnostics] ICMP echo is not available");
  }
  if (pinger) pinger->bindAddress = bindAddress_;
  return pinger;
}

// --- start and stop -------------------------------------------------------------------------

bool DiagnosticServer::startMonitoring() {
  if (host_.isEmpty()) {
    log_error("Cannot start monitoring without an host set");
    return false;
  }
  if (monitoring_) return true;
  // A stop leaves the figures in place, so the last run stays readable until this point.
  resetStatistics();
  monitoring_ = true;
  // Text that parses as an IP address needs no lookup. It still goes through the event loop, so
  // that probing does not begin inside this call; a stop before then raises the generation and the
  // queued start does nothing.
  const QHostAddress literal(host_);
  if (!literal.isNull()) {
    const int generation = generation_;
    QTimer::singleShot(0, this, [this, literal, generation] {
      if (generation == generation_) startPinging(literal);
    });
  } else {
    lookUpHost();
  }
  logMessage(tr("Monitoring started"), DiagnosticsLogLine::General);
  return true;
}

void DiagnosticServer::lookUpHost() {
  lookupId_ = QHostInfo::lookupHost(host_, this, SLOT(onHostLookedUp(QHostInfo)));
}

void DiagnosticServer::onHostLookedUp(const QHostInfo& info) {
  if (info.lookupId() != lookupId_) return;  // aborted meanwhile
  lookupId_ = -1;
  onHostResolved(info, generation_);
}

void DiagnosticServer::stopMonitoring() {
  if (!monitoring_) return;
  if (pingTimer_) {
    pingTimer_->stop();
    pingTimer_->deleteLater();
    pingTimer_ = nullptr;
  }
  if (lookupRetryTimer_) {
    lookupRetryTimer_->stop();
    lookupRetryTimer_->deleteLater();
    lookupRetryTimer_ = nullptr;
  }
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
  lookupId_ = -1;
  haveTarget_ = false;
  logMessage(tr("Monitoring stopped"), DiagnosticsLogLine::General);
  // From here on the callbacks that captured the old number are ignored: a queued literal start, a
  // lookup retry, and the answer to a probe already sent.
  ++generation_;
  monitoring_ = false;
}

void DiagnosticServer::onHostResolved(const QHostInfo& info, int generation) {
  if (generation != generation_ || !monitoring_) return;
  const bool failed = info.error() != QHostInfo::NoError;
  if (failed || info.addresses().isEmpty()) {
    emit unreacheable();
    if (failed) {
      logMessage(QStringLiteral("Cannot resolve %1: %2").arg(host_, info.errorString()),
                 DiagnosticsLogLine::General);
    } else {
      logMessage(QStringLiteral("No IP found for %1").arg(host_), DiagnosticsLogLine::General);
    }
    // Tried again while this run lasts: a name that does not resolve now may resolve later.
    if (!lookupRetryTimer_) {
      lookupRetryTimer_ = new QTimer(this);
      lookupRetryTimer_->setSingleShot(true);
      connect(lookupRetryTimer_, &QTimer::timeout, this, [this, generation] {
        // The timer is the sender here, so it is released later instead of deleted. The null
        // pointer lets the next failed lookup make a new one.
        lookupRetryTimer_->deleteLater();
        lookupRetryTimer_ = nullptr;
        if (generation == generation_ && monitoring_) lookUpHost();
      });
    }
    lookupRetryTimer_->start(lookupRetryMs_);
    return;
  }
  // Only the first address is probed; further ones are not tried if it stays silent.
  const QHostAddress address = info.addresses().first();
  if (log_exists()) {
    log_debug_format(boost::format("[Diagnostic] Resolved: %1% -> %2%") % host_.toStdString() %
                     address.toString().toStdString());
  }
  startPinging(address);
}

void DiagnosticServer::startPinging(const QHostAddress& target) {
  if (!monitoring_) return;
  if (pingTimer_) {
    pingTimer_->stop();
    pingTimer_->deleteLater();
    pingTimer_ = nullptr;
  }
  // A probe object kept from the run before is used again. Its old connections are cut next, or
  // they would pile up with every restart.
  if (!pinger_) pinger_ = createPinger(pingProtocol_, pingPort_);
  if (pinger_) {
    disconnect(pinger_, nullptr, this, nullptr);
    const int generation = generation_;
    connect(pinger_, &Pinger::failed, this, [this, generation] {
      if (generation == generation_) onPingFailed();
    });
    connect(pinger_, &Pinger::success, this, [this, generation](int rtt, int) {
      if (generation == generation_) onPingSucceeded(rtt);
    });
  }
  target_ = target;
  haveTarget_ = true;
  // Without the automatic tick the target is set, but nothing is sent until tick() is called from
  // outside.
  if (autoTick_) {
    pingTimer_ = new QTimer(this);
    pingTimer_->setSingleShot(true);
    connect(pingTimer_, &QTimer::timeout, this, &DiagnosticServer::tick);
    scheduleTick();
  }
}

void DiagnosticServer::scheduleTick() {
  if (!pingTimer_) return;
  // Aims at 50 ms past the next full second: at 12.200 s the wait is 1050 - 200 = 850 ms, at
  // 12.990 s it is 60 ms, and both end at 13.050 s. The wait is worked out afresh from the clock
  // each time, so delays do not add up.
  pingTimer_->start(static_cast<int>(1050 - ms_of(clock_.systemNow()) % 1000));
}

void DiagnosticServer::tick() {
  if (!monitoring_ || !haveTarget_) return;
  // The first tick of a run has no earlier probe to judge, so it only sends one.
  if (pingSent_) {
    const auto now = clock_.systemNow();
    // The outcome is filed under the second before this one: a tick at 10:00:05.050 stamps
    // 10:00:04, when the probe being judged was sent.
    const auto second = std::chrono::floor<std::chrono::seconds>(now) - 1s;
    const time_point t = std::chrono::time_point_cast<time_point::duration>(second);
    // A judged second leaves an entry in either the uptime or the loss series, never in both.
    // packetLossPercForLastSeconds relies on this, as it counts entries and does not look at their
    // values.
    if (replySinceTick_) {
      uptimeSource_->samples.addSample(0, t);
    } else {
      packetLossSource_->samples.addSample(0, t);
      packetLossPercSource_->samples.addSample(
          static_cast<uint16_t>(std::clamp(round_half_away(packetLossPerc_), 0, 65535)), t);
    }
    replySinceTick_ = false;
  }
  if (pinger_) {
    pinger_->ping(target_, 850ms);
    pingSent_ = true;
  }
  scheduleTick();
}

// --- outcomes -------------------------------------------------------------------------------

void DiagnosticServer::onPingSucceeded(int rtt) {
  if (!monitoring_) return;
  setConsecutiveLostPackets(0);
  const SteadyTime now = clock_.steadyNow();
  // Added before the latency grade, which reads this series. Samples hold 16 bits, so 70000 ms is
  // stored as 65535, while the statistics below use the full value.
  source_->samples.addSample(static_cast<uint16_t>(std::clamp(rtt, 0, 65535)), clock_.systemNow());
  updateLatencyHealth();
  // The first answer seeds both extremes; the minimum would otherwise stay at its initial 0.
  statsMin_ = statsCount_ ? std::min(statsMin_, rtt) : rtt;
  statsMax_ = statsCount_ ? std::max(statsMax_, rtt) : rtt;
  ++statsCount_;
  statsSum_ += rtt;
  replySinceTick_ = true;
  lastReplyTime_ = now;
  // Each answer moves the estimate a sixteenth of the way towards the newest difference. From 0,
  // answers of 20 and 36 ms give 16 / 16 = 1; another 36 pulls it down to 0.9375, which is
  // recorded as 0. A lost probe in between does not reset `previousRtt_`, so the difference spans
  // the gap.
  if (previousRtt_ >= 0)
    jitterEstimate_ += (std::abs(rtt - previousRtt_) - jitterEstimate_) * 0.0625;
  previousRtt_ = rtt;
  if (rtt >= 0) {
    const int j = static_cast<int>(jitterEstimate_);
    jitterSource_->samples.addSample(static_cast<uint16_t>(std::clamp(j, 0, 65535)),
                                     clock_.systemNow());
    // -1 means that no jitter has been seen yet, since 0 is a real minimum.
    if (jitterMin_ < 0 || j < jitterMin_) jitterMin_ = j;
    jitterMax_ = std::max(jitterMax_, j);
    jitterSum_ += j;
    ++jitterCount_;
    setMinJitter(jitterMin_);
    setMaxJitter(jitterMax_);
    setAvgJitter(static_cast<int>(jitterSum_ / jitterCount_));
    updateJitterHealth();
  }
  setMinPing(statsMin_);
  setMaxPing(statsMax_);
  // Integer division cuts the fraction: 20 and 21 ms average to 20.
  setAvgPing(static_cast<int>(statsSum_ / statsCount_));
  setLastPing(rtt);
  ++received_;
  updatePacketLossPerc(now);
  // The answer is judged against up to ten earlier ones, and at least three. After 20, 20, 20 the
  // mean is 20 and the deviation 0, so the limit is 23: 24 is a spike and 23 is not. The fixed 3
  // ms keep a very steady line from reporting each small wobble.
  if (spikeWindow_.size() >= 3) {
    double mean = 0;
    for (int v : spikeWindow_) mean += v;
    mean /= static_cast<double>(spikeWindow_.size());
    double variance = 0;
    for (int v : spikeWindow_) variance += (v - mean) * (v - mean);
    variance /= static_cast<double>(spikeWindow_.size());
    if (rtt > mean + 3 * std::sqrt(variance) + 3) {
      ++spikeCount_;
      setSpikes(static_cast<int>(spikeCount_));
      logMessage(tr("Spike detected (%1 ms)").arg(rtt), DiagnosticsLogLine::Spike);
      spikeTimes_.push_back(now);
    }
  }
  // Added after the test, so an answer does not raise its own limit. Spikes enter the window too
  // and widen the limit until ten later answers have pushed them out.
  spikeWindow_.push_back(rtt);
  if (spikeWindow_.size() > 10) spikeWindow_.pop_front();
  updateSpikesHealth(now);
  emit rttMeasured(rtt);
}

void DiagnosticServer::onPingFailed() {
  if (!monitoring_) return;
  const SteadyTime now = clock_.steadyNow();
  ++lost_;
  lossTimes_.push_back(now);
  // The equality makes this fire at the third loss and not at each one after it, and only while
  // nothing has answered.
  if (lost_ == 3 && received_ == 0) emit unreacheable();
  source_->samples.addSample(0, clock_.systemNow());
  setLostPackets(static_cast<int>(lost_));
  setConsecutiveLostPackets(consecutiveLostPackets_ + 1);
  updatePacketLossPerc(now);
  updateSpikesHealth(now);
  // After more than 3 s without an answer the latency and jitter grades no longer describe the
  // present, so they are withdrawn.
  if (now - lastReplyTime_ > 3s) {
    // Both setters run before the test; joined directly by ||, the second would be skipped
    // whenever the first reports a change.
    const bool a = setLatencyHealth(MetricHealth::Unknown);
    const bool b = setJitterHealth(MetricHealth::Unknown);
    if (a || b) setHealth(computeHealth());
  }
}

// --- grades ---------------------------------------------------------------------------------

void DiagnosticServer::updateLatencyHealth() {
  // Searches the 30 newest samples for the three newest answers and grades by the smallest, so
  // that one slow answer does not turn a Good grade Bad. Newest first, 210, 0, 250, 230 skips the
  // loss and gives 210, which is Bad at a threshold of 200; with 190 in place of 250 the result is
  // Good.
  int visited = 0;
  int nonZero = 0;
  int minimum = -1;
  source_->samples.forEachNewestFirst([&](const RTT_Sample& sample) {
    if (++visited > 30) return false;
    if (sample.value == 0) return true;
    minimum = minimum < 0 ? sample.value : std::min<int>(minimum, sample.value);
    return ++nonZero < 3;
  });
  // A first grade may rest on a single answer, but replacing one takes three, so under heavy loss
  // the old grade stands.
  if (latencyHealth_ != MetricHealth::Unknown && nonZero < 3) return;
  const int threshold = serverKind_ == 1 ? 50 : 200;
  const MetricHealth value = minimum >= threshold ? MetricHealth::Bad : MetricHealth::Good;
  // Leaving on an unchanged grade also keeps the line below to one for each turn to Bad, not one
  // for each slow answer.
  if (!setLatencyHealth(value)) return;
  if (value == MetricHealth::Bad) {
    logMessage(QStringLiteral("High ping detected (%1 ms)").arg(minimum),
               DiagnosticsLogLine::General);
  }
  setHealth(computeHealth());
}

void DiagnosticServer::updateJitterHealth() {
  int count = 0;
  int minimum = std::numeric_limits<int>::max();
  jitterSource_->samples.forEachNewestFirst([&](const RTT_Sample& sample) {
    minimum = std::min<int>(minimum, sample.value);
    return ++count < 4;
  });
  // Bad needs three or four recent samples, all of at least 15: 18, 16, 20, 15 is Bad, and a
  // single 14 among them makes it Good.
  const MetricHealth value = count >= 3 && minimum >= 15 ? MetricHealth::Bad : MetricHealth::Good;
  if (setJitterHealth(value)) setHealth(computeHealth());
}

void DiagnosticServer::updatePacketLossPerc(SteadyTime now) {
  const uint64_t total = lost_ + received_;
  // Taken over the whole run, not a window: 1 lost and 39 answered give 2.5. Before any outcome
  // the result is 0, which avoids dividing by zero.
  setPacketLossPerc(total ? static_cast<float>(lost_) / static_cast<float>(total) * 100.f : 0.f);
  updatePacketLossHealth(now);
}

void DiagnosticServer::probeCounts(uint64_t& answered, uint64_t& lost) const {
  answered = received_;
  lost = lost_;
}

bool DiagnosticServer::isPacketLossActive() const {
  return lossBurst_ || consecutiveLossMinutes_ >= 5;
}

void DiagnosticServer::updatePacketLossHealth(SteadyTime now) {
  // The state this server last saw, not a fresh reading: a subclass whose activity follows
  // other servers would otherwise never see the moment it changed.
  const bool wasActive = lossActiveSeen_;
  // Walks back from the newest loss to the first one older than 60 s. Times are appended in order,
  // so everything before that one is older still and is erased with it. Losses 70, 50, 4 and 1 s
  // ago leave three, two of them inside the 6 s burst window.
  int recent = 0;
  std::size_t keepFrom = 0;
  for (std::size_t i = lossTimes_.size(); i-- > 0;) {
    if (lossTimes_[i] < now - 60s) {
      keepFrom = i + 1;
      break;
    }
    if (lossTimes_[i] >= now - 6s) ++recent;
  }
  lossTimes_.erase(lossTimes_.begin(), lossTimes_.begin() + static_cast<std::ptrdiff_t>(keepFrom));
  lossBurst_ = recent >= 5;
  const std::size_t inMinute = lossTimes_.size();
  // The count moves at most once in 60 s, on the first probe outcome after that time; a check that
  // finds no loss sets it back to 0.
  if (now - lastLossMinuteMark_ >= 60s) {
    consecutiveLossMinutes_ = inMinute > 0 ? consecutiveLossMinutes_ + 1 : 0;
    lastLossMinuteMark_ = now;
  }
  const bool active = isPacketLossActive();
  lossActiveSeen_ = active;
  // Good needs all three conditions. Two losses in 100 probes are Bad through the 2 %; three in
  // 1000 are Bad through the count if they fall within one minute.
  const MetricHealth value =
      inMinute < 3 && packetLossPerc_ < 1.5f && !active ? MetricHealth::Good : MetricHealth::Bad;
  if (wasActive && !active) {
    logMessage(QStringLiteral("Packet loss stopped"), DiagnosticsLogLine::PingSuccessful);
  } else if (active && !wasActive) {
    uint64_t answered = 0;
    uint64_t lost = 0;
    probeCounts(answered, lost);
    logMessage(QStringLiteral("Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss)")
                   .arg(answered + lost)
                   .arg(answered)
                   .arg(lost)
                   .arg(round_half_away(packetLossPerc_)),
               DiagnosticsLogLine::PacketLoss);
  }
  const bool changed = setPacketLossHealth(value);
  // Active loss alone makes the health Critical, so it is computed again when the activity
  // changes, even if the grade was Bad before and after.
  if (changed || active != wasActive) setHealth(computeHealth());
}

DiagnosticServer::MetricHealth DiagnosticServer::gradeSpikeTimes(std::vector<SteadyTime>& times,
                                                                 SteadyTime now) {
  // Finds the newest expired time and removes it with all before it, which needs the times in
  // ascending order. One exactly 60 s old is kept.
  for (std::size_t i = times.size(); i-- > 0;) {
    if (times[i] < now - 60s) {
      times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(i + 1));
      break;
    }
  }
  return times.size() < 2 ? MetricHealth::Good : MetricHealth::Bad;
}

void DiagnosticServer::updateSpikesHealth(SteadyTime now) {
  if (received_ == 0) return;
  if (setSpikesHealth(gradeSpikeTimes(spikeTimes_, now))) setHealth(computeHealth());
}

DiagnosticServer::ServerHealth DiagnosticServer::computeHealth() const {
  const MetricHealth all[] = {latencyHealth_, packetLossHealth_, jitterHealth_, spikesHealth_};
  // One known grade is enough for a verdict; the unknown ones then count as not bad.
  if (std::all_of(std::begin(all), std::end(all),
                  [](MetricHealth h) { return h == MetricHealth::Unknown; })) {
    return Unknown;
  }
  // Latency and jitter both Bad make two and stay Unstable, while loss with any other Bad grade,
  // or jitter with spikes, is Critical at two already.
  const auto bad = std::count(std::begin(all), std::end(all), MetricHealth::Bad);
  if (bad >= 3 || isPacketLossActive() || (packetLossHealth_ == MetricHealth::Bad && bad >= 2) ||
      (jitterHealth_ == MetricHealth::Bad && spikesHealth_ == MetricHealth::Bad)) {
    return Critical;
  }
  return bad >= 1 ? Unstable : Stable;
}

// --- period statistics ----------------------------------------------------------------------

void DiagnosticServer::bumpSampleTick() {
  // Counts samples, not time: a refresh follows every 3 samples at a period of one minute and
  // every 15 at five. resetStatistics sets the counter to 1, so the first sample of a run
  // refreshes at once.
  if (--sampleTick_ > 0) return;
  updatePeriodStats();
  emit periodStatsChanged();
  sampleTick_ = std::max(3, 3 * periodMinutes_);
}

void DiagnosticServer::setPeriodMinutes(int minutes) {
  if (minutes == periodMinutes_) return;
  periodMinutes_ = minutes;
  emit periodMinutesChanged(minutes);
  updatePeriodStats();
  emit periodStatsChanged();
  sampleTick_ = std::max(3, 3 * minutes);
}

float DiagnosticServer::packetLossPercForLastSeconds(int seconds) {
  const int lost = packetLossSource_->countForLastSeconds(seconds);
  const int up = uptimeSource_->countForLastSeconds(seconds);
  // 3 lost and 57 answered seconds give 5; -1 says that the window holds no judged second.
  if (lost + up <= 0) return -1.f;
  return static_cast<float>(static_cast<double>(lost) / (lost + up) * 100.0);
}

void DiagnosticServer::updatePeriodStats() {
  const int seconds = periodMinutes_ * 60;
  // Read through the virtual accessors, so a subclass that presents other series gets its period
  // figures from those.
  const RTT_SamplesGenerator::WindowStats w = source()->statsForLastSeconds(seconds, true);
  if (w.count > 0) {
    avgPingForPeriod_ = round_half_away(w.avg);
    minPingForPeriod_ = static_cast<int>(w.min);
    maxPingForPeriod_ = static_cast<int>(w.max);
  } else {
    avgPingForPeriod_ = minPingForPeriod_ = maxPingForPeriod_ = -1;
  }
  const RTT_SamplesGenerator::WindowStats j = jitterSource()->statsForLastSeconds(seconds, false);
  avgJitterForPeriod_ = j.count > 0 ? round_half_away(j.avg) : -1;
  const float p = packetLossPercForLastSeconds(seconds);
  // Without a judged second in the period, the loss of the whole run stands in.
  packetLossPercForPeriod_ = p >= 0 ? p : packetLossPerc_;
}

// --- reset ----------------------------------------------------------------------------------

void DiagnosticServer::resetAccumulators() {
  // Resets only the working counters; the published properties keep their values until a probe
  // outcome or resetStatistics sets them.
  statsMin_ = statsMax_ = 0;
  statsCount_ = statsSum_ = 0;
  jitterEstimate_ = 0.0;
  previousRtt_ = -1;
  jitterMin_ = -1;
  jitterMax_ = 0;
  jitterSum_ = jitterCount_ = 0;
  received_ = lost_ = spikeCount_ = 0;
  spikeWindow_.clear();
}

void DiagnosticServer::onSourceCleared() {
  for (RTT_SamplesGenerator* series :
       {jitterSource_, packetLossSource_, packetLossPercSource_, uptimeSource_}) {
    series->samples.clear();
  }
  resetAccumulators();
}

void DiagnosticServer::resetStatistics() {
  source_->samples.clear();
  resetAccumulators();
  // Going through the setters tells listeners about the figures that really change and leaves the
  // others quiet.
  for (auto setter :
       {&DiagnosticServer::setMinPing, &DiagnosticServer::setMaxPing, &DiagnosticServer::setAvgPing,
        &DiagnosticServer::setLastPing, &DiagnosticServer::setLostPackets,
        &DiagnosticServer::setConsecutiveLostPackets, &DiagnosticServer::setMinJitter,
        &DiagnosticServer::setAvgJitter, &DiagnosticServer::setMaxJitter,
        &DiagnosticServer::setSpikes}) {
    (this->*setter)(0);
  }
  setPacketLossPerc(0.f);
  lossTimes_.clear();
  spikeTimes_.clear();
  lastLossMinuteMark_ = SteadyTime{};
  consecutiveLossMinutes_ = 0;
  lossBurst_ = pingSent_ = replySinceTick_ = false;
  lossActiveSeen_ = false;
  setLatencyHealth(MetricHealth::Unknown);
  setPacketLossHealth(MetricHealth::Unknown);
  setJitterHealth(MetricHealth::Unknown);
  setSpikesHealth(MetricHealth::Unknown);
  setHealth(Unknown);
  lastReplyTime_ = clock_.steadyNow();
  avgPingForPeriod_ = minPingForPeriod_ = maxPingForPeriod_ = avgJitterForPeriod_ = -1;
  packetLossPercForPeriod_ = -1.f;
  sampleTick_ = 1;
  emit periodStatsChanged();
}

// --- event log ------------------------------------------------------------------------------

void DiagnosticServer::logMessage(const QString& text, int kind) {
  if (log_exists()) {
    log_debug_format(boost::format("[Diagnostics][%1%] %2%") % host().toStdString() %
                     text.toStdString());
  }
  const qlonglong seconds =
      std::chrono::duration_cast<std::chrono::seconds>(clock_.systemNow().time_since_epoch())
          .count();
  auto* line = new DiagnosticsLogLine(text, seconds, kind, this);
  log_.append(line);
  // The limit is at least 1, so the new line survives the trim and can be signalled below.
  trimLog();
  emit logChanged(filteredLog());
  emit messageLogged(line);
}

void DiagnosticServer::appendForeignLine(DiagnosticsLogLine* line) {
  log_.append(line);
  // The owner may drop the line (its own log is bounded too): it then leaves this list as well.
  connect(line, &QObject::destroyed, this, [this, line] {
    // Only the pointer is compared, as the line is already being destroyed. If trimLog took it out
    // earlier, nothing is found and no signal goes out.
    if (log_.removeOne(line)) emit logChanged(filteredLog());
  });
  trimLog();
  emit logChanged(filteredLog());
  emit messageLogged(line);
}

void DiagnosticServer::trimLog() {
  while (log_.size() > logLimit_) {
    DiagnosticsLogLine* oldest = log_.takeFirst();
    // Own lines are released later, since a slot may still hold a list that contains them. Foreign
    // lines only leave this list and stay with their owner.
    if (oldest->parent() == this) oldest->deleteLater();
  }
}

QList<DiagnosticsLogLine*> DiagnosticServer::filteredLog() const {
  // The two kind filters add up: with both on, loss lines and success lines pass, while General
  // and Spike lines do not. The time bounds apply on top; both are inclusive, and 0 leaves that
  // side open.
  const bool kindFilter = onlyPacketLoss_ || onlyPingSuccessful_;
  const bool timeFilter = logFromTimestamp_ != 0 || logToTimestamp_ != 0;
  if (!kindFilter && !timeFilter) return log_;
  QList<DiagnosticsLogLine*> lines;
  for (DiagnosticsLogLine* line : log_) {
    if (timeFilter) {
      if (logFromTimestamp_ != 0 && line->time() < logFromTimestamp_) continue;
      if (logToTimestamp_ != 0 && line->time() > logToTimestamp_) continue;
    }
    if (kindFilter &&
        !((onlyPacketLoss_ && line->kind() == DiagnosticsLogLine::PacketLoss) ||
          (onlyPingSuccessful_ && line->kind() == DiagnosticsLogLine::PingSuccessful))) {
      continue;
    }
    lines.append(line);
  }
  return lines;
}

void DiagnosticServer::updateFilterNumber() {
  const int n =
      (logToTimestamp_ > 0) + (logFromTimestamp_ > 0) + onlyPingSuccessful_ + onlyPacketLoss_;
  if (n == filterNumber_) return;
  filterNumber_ = n;
  emit filterNumberChanged(n);
}

// The new value and the filter count are in place before the last two signals, so their slots see
// one consistent state.
#define VQ_FILTER_SETTER(name, member, type, signal) \
  void DiagnosticServer::name(type value) {          \
    if (member == value) return;                     \
    member = value;                                  \
    updateFilterNumber();                            \
    emit signal(value);                              \
    emit logChanged(filteredLog());                  \
  }

VQ_FILTER_SETTER(setOnlyPacketLoss, onlyPacketLoss_, bool, onlyPacketLossChanged)
VQ_FILTER_SETTER(setOnlyPingSuccessful, onlyPingSuccessful_, bool, onlyPingSuccessfulChanged)
VQ_FILTER_SETTER(setLogFromTimestamp, logFromTimestamp_, qlonglong, logFromTimestampChanged)
VQ_FILTER_SETTER(setLogToTimestamp, logToTimestamp_, qlonglong, logToTimestampChanged)

#undef VQ_FILTER_SETTER
