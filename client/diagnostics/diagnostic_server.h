/*
 * Declares a monitor for one host, the lines of its event log and the clocks it reads. A caller
 * sets the host and protocol, calls startMonitoring and then follows the properties through their
 * change signals; the probe object, the clocks and the tick can be replaced to run it without a
 * network. Series and self-made log lines are child objects of the monitor. Virtual accessors let
 * a subclass present other series, counts or loss activity, and the protected setters let it
 * publish figures of its own.
 */
#pragma once

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "client/pingers/pinger.h"
#include "client/pingers/rtt_samples.h"

class IcmpEcho;
class QTimer;

// One line of a monitored host's event log.
class DiagnosticsLogLine : public QObject {
  Q_OBJECT
  Q_PROPERTY(qlonglong time READ time CONSTANT)
  Q_PROPERTY(QString message READ message CONSTANT)

 public:
  // The log's kind filters can select only PacketLoss and PingSuccessful; the other two kinds show
  // while neither filter is on.
  enum Kind { General = 0, PacketLoss = 1, PingSuccessful = 2, Spike = 3 };

  // `parent` owns the line, though another server may list it as well. Nothing changes after
  // construction, as the CONSTANT properties promise.
  DiagnosticsLogLine(const QString& message, qlonglong time, int kind, QObject* parent)
      : QObject(parent), time_(time), message_(message), kind_(kind) {}

  // Seconds since the epoch, the unit of the log's time filters.
  qlonglong time() const { return time_; }
  const QString& message() const { return message_; }
  int kind() const { return kind_; }

 private:
  qlonglong time_;
  QString message_;
  int kind_;
};

// The clocks a monitored server reads: the steady clock for intervals, the system clock for the
// time stamps of its series and log lines. Tests replace both.
struct MonitorClock {
  // Either function may be left empty; the real clock is read then.
  std::function<std::chrono::steady_clock::time_point()> steady;
  std::function<std::chrono::system_clock::time_point()> system;

  std::chrono::steady_clock::time_point steadyNow() const {
    return steady ? steady() : std::chrono::steady_clock::now();
  }
  std::chrono::system_clock::time_point systemNow() const {
    return system ? system() : std::chrono::system_clock::now();
  }
};

// Watches one host for the real-time monitoring: one probe a second (ICMP echo, TCP connect or a
// DNS query), five series for the charts, running statistics, four metric grades and an overall
// health, the same figures over a chosen period, and an event log. GUI thread.
class DiagnosticServer : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString host READ host NOTIFY hostChanged)
  Q_PROPERTY(RTT_SamplesGenerator* source READ source CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* jitterSource READ jitterSource CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* packetLossSource READ packetLossSource CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* packetLossPercSource READ packetLossPercSource CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* uptimeSource READ uptimeSource CONSTANT)
  Q_PROPERTY(ServerHealth health READ health NOTIFY healthChanged)
  Q_PROPERTY(MetricHealth latencyHealth READ latencyHealth NOTIFY latencyHealthChanged)
  Q_PROPERTY(MetricHealth packetLossHealth READ packetLossHealth NOTIFY packetLossHealthChanged)
  Q_PROPERTY(MetricHealth jitterHealth READ jitterHealth NOTIFY jitterHealthChanged)
  Q_PROPERTY(MetricHealth spikesHealth READ spikesHealth NOTIFY spikesHealthChanged)
  Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
  Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
  Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
  Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
  Q_PROPERTY(int lostPackets READ lostPackets NOTIFY lostPacketsChanged)
  Q_PROPERTY(float packetLossPerc READ packetLossPerc NOTIFY packetLossPercChanged)
  Q_PROPERTY(int minJitter READ minJitter NOTIFY minJitterChanged)
  Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
  Q_PROPERTY(int maxJitter READ maxJitter NOTIFY maxJitterChanged)
  Q_PROPERTY(int spikes READ spikes NOTIFY spikesChanged)
  Q_PROPERTY(Pinger::Protocol pingProtocol READ pingProtocol NOTIFY pingProtocolChanged)
  Q_PROPERTY(
      int periodMinutes READ periodMinutes WRITE setPeriodMinutes NOTIFY periodMinutesChanged)
  Q_PROPERTY(int avgPingForPeriod READ avgPingForPeriod NOTIFY periodStatsChanged)
  Q_PROPERTY(int minPingForPeriod READ minPingForPeriod NOTIFY periodStatsChanged)
  Q_PROPERTY(int maxPingForPeriod READ maxPingForPeriod NOTIFY periodStatsChanged)
  Q_PROPERTY(int avgJitterForPeriod READ avgJitterForPeriod NOTIFY periodStatsChanged)
  Q_PROPERTY(float packetLossPercForPeriod READ packetLossPercForPeriod NOTIFY periodStatsChanged)
  Q_PROPERTY(
      bool onlyPacketLoss READ onlyPacketLoss WRITE setOnlyPacketLoss NOTIFY onlyPacketLossChanged)
  Q_PROPERTY(bool onlyPingSuccessful READ onlyPingSuccessful WRITE setOnlyPingSuccessful NOTIFY
                 onlyPingSuccessfulChanged)
  Q_PROPERTY(qlonglong logFromTimestamp READ logFromTimestamp WRITE setLogFromTimestamp NOTIFY
                 logFromTimestampChanged)
  Q_PROPERTY(qlonglong logToTimestamp READ logToTimestamp WRITE setLogToTimestamp NOTIFY
                 logToTimestampChanged)
  Q_PROPERTY(int filterNumber READ filterNumber NOTIFY filterNumberChanged)
  Q_PROPERTY(QList<DiagnosticsLogLine*> log READ filteredLog NOTIFY logChanged)

 public:
  // Unknown means that no metric has a grade yet; the other values rise with severity.
  enum ServerHealth { Unknown = 0, Stable = 1, Unstable = 2, Critical = 3 };
  Q_ENUM(ServerHealth)
  enum class MetricHealth { Unknown = 0, Good = 1, Bad = 2 };
  Q_ENUM(MetricHealth)

  using SteadyTime = std::chrono::steady_clock::time_point;
  // Makes the probe object for a protocol and port, as a child of `parent`.
  using PingerFactory = std::function<Pinger*(Pinger::Protocol, uint16_t port, QObject* parent)>;

  // Event-log lines kept per server; the oldest go first.
  static constexpr int kDefaultLogLimit = 1000;
  // Wait before a failed host lookup is tried again.
  static constexpr int kDefaultLookupRetryMs = 5000;

  // `icmp` serves ICMP probes (without it ICMP monitoring sends nothing).
  explicit DiagnosticServer(QObject* parent = nullptr, IcmpEcho* icmp = nullptr);
  // Aborts a host lookup that is still under way.
  ~DiagnosticServer() override;

  // Replace the probes, the clocks and the per-second timer (tests drive tick() themselves).
  void setPingerFactory(PingerFactory factory) { pingerFactory_ = std::move(factory); }
  // Also gives the system clock to the five series, so samples and log lines are stamped from the
  // same source.
  virtual void setClock(const MonitorClock& clock);
  // Read when probing starts, so it takes effect only if set before that.
  void setAutoTick(bool on) { autoTick_ = on; }
  // Used from the next failed lookup on; a wait already running keeps its length.
  void setLookupRetryMs(int ms) { lookupRetryMs_ = ms; }
  // A lower limit shortens the log when the next line arrives, not here.
  void setLogLimit(int lines) { logLimit_ = std::max(1, lines); }
  // The second's work: record the last second's outcome and send the next probe.
  void tick();

  // One value per probe outcome: the round trip in ms, or 0 for a lost probe. Recording writes to
  // the members directly, so overriding these accessors changes what readers get, not what is
  // recorded.
  virtual RTT_SamplesGenerator* source() { return source_; }
  // One smoothed value per answer; lost probes add nothing.
  virtual RTT_SamplesGenerator* jitterSource() { return jitterSource_; }
  // One entry for each judged second without an answer; the answered seconds go to the uptime
  // series.
  virtual RTT_SamplesGenerator* packetLossSource() { return packetLossSource_; }
  // The running loss percentage as a whole number, entered only for seconds without an answer.
  virtual RTT_SamplesGenerator* packetLossPercSource() { return packetLossPercSource_; }
  virtual RTT_SamplesGenerator* uptimeSource() { return uptimeSource_; }
  virtual float packetLossPercForLastSeconds(int seconds);
  virtual int lastPing() const { return lastPing_; }
  // A different host restarts a running monitor with cleared figures; the same host changes
  // nothing.
  virtual void setHost(const QString& host);
  virtual QString host() const { return host_; }
  // computeHealth asks this, so an override also decides when the overall health is Critical.
  virtual bool isPacketLossActive() const;
  virtual void setBindAddress(const QHostAddress& address);
  virtual void setPingProtocol(Pinger::Protocol protocol, uint16_t port);
  virtual Pinger::Protocol pingProtocol() const { return pingProtocol_; }
  // False without a host, true when already running. Success means that the run has begun, not
  // that the host was resolved or has answered.
  virtual bool startMonitoring();
  // Keeps the figures and the series; the next start clears them.
  virtual void stopMonitoring();
  virtual bool isMonitoring() const { return monitoring_; }

  // Latency is graded Bad from 50 ms for kind 1 and from 200 ms for any other.
  void setServerKind(int kind) { serverKind_ = kind; }
  int serverKind() const { return serverKind_; }

  ServerHealth health() const { return health_; }
  MetricHealth latencyHealth() const { return latencyHealth_; }
  MetricHealth packetLossHealth() const { return packetLossHealth_; }
  MetricHealth jitterHealth() const { return jitterHealth_; }
  MetricHealth spikesHealth() const { return spikesHealth_; }
  int minPing() const { return minPing_; }
  int maxPing() const { return maxPing_; }
  int avgPing() const { return avgPing_; }
  int lostPackets() const { return lostPackets_; }
  int consecutiveLostPackets() const { return consecutiveLostPackets_; }
  // Percentage over the whole run, from 0 to 100.
  float packetLossPerc() const { return packetLossPerc_; }
  int minJitter() const { return minJitter_; }
  int avgJitter() const { return avgJitter_; }
  int maxJitter() const { return maxJitter_; }
  int spikes() const { return spikes_; }
  int periodMinutes() const { return periodMinutes_; }
  // Recomputes the period figures at once, without waiting for the next sample.
  void setPeriodMinutes(int minutes);
  // -1 while the period holds no data, as for the next three getters except the loss figure, which
  // falls back to that of the whole run.
  int avgPingForPeriod() const { return avgPingForPeriod_; }
  int minPingForPeriod() const { return minPingForPeriod_; }
  int maxPingForPeriod() const { return maxPingForPeriod_; }
  int avgJitterForPeriod() const { return avgJitterForPeriod_; }
  float packetLossPercForPeriod() const { return packetLossPercForPeriod_; }

  // The event log.
  bool onlyPacketLoss() const { return onlyPacketLoss_; }
  void setOnlyPacketLoss(bool value);
  bool onlyPingSuccessful() const { return onlyPingSuccessful_; }
  void setOnlyPingSuccessful(bool value);
  qlonglong logFromTimestamp() const { return logFromTimestamp_; }
  // Inclusive, in seconds since the epoch; 0 removes the bound.
  void setLogFromTimestamp(qlonglong value);
  qlonglong logToTimestamp() const { return logToTimestamp_; }
  void setLogToTimestamp(qlonglong value);
  int filterNumber() const { return filterNumber_; }
  QList<DiagnosticsLogLine*> filteredLog() const;
  // Every kept line in order of arrival, whatever the filters.
  const QList<DiagnosticsLogLine*>& allLog() const { return log_; }
  // Stamps the text with the system clock and adds it as a line owned by this server; the oldest
  // line may drop out.
  void logMessage(const QString& text, int kind);

  // Answered and lost probes behind the loss figures (the loss line of the log quotes them).
  virtual void probeCounts(uint64_t& answered, uint64_t& lost) const;

  // Spike times of the last 60 s (older ones are removed): fewer than 2 is Good.
  static MetricHealth gradeSpikeTimes(std::vector<SteadyTime>& times, SteadyTime now);

 signals:
  void hostChanged(const QString& host);
  void healthChanged(DiagnosticServer::ServerHealth health);
  void latencyHealthChanged(DiagnosticServer::MetricHealth health);
  void packetLossHealthChanged(DiagnosticServer::MetricHealth health);
  void jitterHealthChanged(DiagnosticServer::MetricHealth health);
  void spikesHealthChanged(DiagnosticServer::MetricHealth health);
  void minPingChanged(int value);
  void maxPingChanged(int value);
  void avgPingChanged(int value);
  void lastPingChanged(int value);
  void lostPacketsChanged(int value);
  void consecutiveLostPacketsChanged(int value);
  void packetLossPercChanged(float value);
  void minJitterChanged(int value);
  void avgJitterChanged(int value);
  void maxJitterChanged(int value);
  void spikesChanged(int value);
  void pingProtocolChanged(Pinger::Protocol protocol);
  void periodMinutesChanged(int value);
  // One signal serves all five period figures, as they are computed together.
  void periodStatsChanged();
  void rttMeasured(int rtt);
  // Sent at each failed lookup, and at the third loss while nothing has answered.
  void unreacheable();
  void onlyPacketLossChanged(bool value);
  void onlyPingSuccessfulChanged(bool value);
  void logFromTimestampChanged(qlonglong value);
  void logToTimestampChanged(qlonglong value);
  void filterNumberChanged(qlonglong value);
  // Carries only the lines that pass the filters, while messageLogged names each new line,
  // filtered or not.
  void logChanged(const QList<DiagnosticsLogLine*>& value);
  void messageLogged(DiagnosticsLogLine* line);

 public slots:
  // Runs once per sample of the main series; the period figures are refreshed when the countdown
  // ends.
  void bumpSampleTick();

 private slots:
  // The host's address. The lookup names this slot: the form that allocates nothing of its own,
  // so that an aborted lookup leaves nothing behind.
  void onHostLookedUp(const QHostInfo& info);

 protected:
  // These return true, and signal, only when the value differs from the stored one.
  bool setMinPing(int v);
  bool setMaxPing(int v);
  bool setAvgPing(int v);
  bool setLastPing(int v);
  bool setLostPackets(int v);
  bool setConsecutiveLostPackets(int v);
  bool setPacketLossPerc(float v);
  bool setMinJitter(int v);
  bool setAvgJitter(int v);
  bool setMaxJitter(int v);
  bool setSpikes(int v);
  bool setHealth(ServerHealth v);
  bool setLatencyHealth(MetricHealth v);
  bool setPacketLossHealth(MetricHealth v);
  bool setJitterHealth(MetricHealth v);
  bool setSpikesHealth(MetricHealth v);

  // Only reads the grades and the loss activity; the caller passes the result to setHealth.
  ServerHealth computeHealth() const;
  void updatePacketLossHealth(SteadyTime now);
  // Appends a line made elsewhere (an inner server's) to this log, without taking it over.
  void appendForeignLine(DiagnosticsLogLine* line);

  const MonitorClock& clock() const { return clock_; }

  // Whether packet loss was active at the last loss update.
  bool lossActiveSeen_ = false;

 private:
  void updateLatencyHealth();
  void updateJitterHealth();
  void startPinging(const QHostAddress& target);
  Pinger* createPinger(Pinger::Protocol protocol, uint16_t port);
  void lookUpHost();
  // `generation` names the run the lookup was made for; a result for any other run is ignored.
  void onHostResolved(const QHostInfo& info, int generation);
  void onPingSucceeded(int rtt);
  void onPingFailed();
  void onSourceCleared();
  void resetAccumulators();
  void resetStatistics();
  void updatePacketLossPerc(SteadyTime now);
  void updateSpikesHealth(SteadyTime now);
  void updatePeriodStats();
  void updateFilterNumber();
  void scheduleTick();
  void trimLog();

  PingerFactory pingerFactory_;
  // Not deleted here. Null leaves ICMP monitoring without a probe object unless a factory is set.
  IcmpEcho* icmp_;
  MonitorClock clock_;
  bool autoTick_ = true;
  int lookupRetryMs_ = kDefaultLookupRetryMs;
  int logLimit_ = kDefaultLogLimit;

  RTT_SamplesGenerator* source_;
  RTT_SamplesGenerator* jitterSource_;
  RTT_SamplesGenerator* packetLossSource_;
  RTT_SamplesGenerator* packetLossPercSource_;
  RTT_SamplesGenerator* uptimeSource_;

  QString host_;
  // Kept across stop and start, and dropped when the host, protocol or port changes.
  Pinger* pinger_ = nullptr;
  QHostAddress bindAddress_;
  Pinger::Protocol pingProtocol_ = Pinger::Icmp;
  uint16_t pingPort_ = 0;
  QTimer* pingTimer_ = nullptr;
  QTimer* lookupRetryTimer_ = nullptr;
  // -1 while no lookup is running.
  int lookupId_ = -1;
  QHostAddress target_;
  // False until an address is known; tick does nothing before that.
  bool haveTarget_ = false;
  bool monitoring_ = false;
  // Raised by each stop that ends a run; delayed callbacks compare their captured copy with it.
  int generation_ = 0;
  int serverKind_ = 0;
  // Samples left until the next refresh of the period figures.
  int sampleTick_ = 3;

  int statsMin_ = 0;
  int statsMax_ = 0;
  // 0 means that the two extremes above hold no measurement yet.
  int64_t statsCount_ = 0;
  int64_t statsSum_ = 0;
  // Kept with its fraction, although the samples take only the whole part; otherwise small changes
  // would be lost at every step.
  double jitterEstimate_ = 0.0;
  // -1 before the first answer, when there is no difference to take.
  int previousRtt_ = -1;
  int jitterMin_ = -1;
  int jitterMax_ = 0;
  int64_t jitterSum_ = 0;
  int64_t jitterCount_ = 0;
  uint64_t received_ = 0;
  uint64_t lost_ = 0;
  uint64_t spikeCount_ = 0;
  // The last ten answers at most, which the next one is tested against.
  std::deque<int> spikeWindow_;
  // In ascending order and trimmed to the last minute at grading, while `spikeCount_` covers the
  // whole run.
  std::vector<SteadyTime> spikeTimes_;
  std::vector<SteadyTime> lossTimes_;
  // At least 5 losses within 6 s, as of the last loss update.
  bool lossBurst_ = false;
  // Minute checks in a row that found a loss; from 5 on, packet loss counts as active even without
  // a burst.
  uint64_t consecutiveLossMinutes_ = 0;
  SteadyTime lastLossMinuteMark_{};
  // Set to the current time at a reset, so that silence is measured from the start of the run
  // until something answers.
  SteadyTime lastReplyTime_{};
  // False until the run's first probe has been sent, so no second is judged before it.
  bool pingSent_ = false;
  // Set by an answer and cleared by the tick that files the second.
  bool replySinceTick_ = false;

  ServerHealth health_ = Unknown;
  MetricHealth latencyHealth_ = MetricHealth::Unknown;
  MetricHealth packetLossHealth_ = MetricHealth::Unknown;
  MetricHealth jitterHealth_ = MetricHealth::Unknown;
  MetricHealth spikesHealth_ = MetricHealth::Unknown;
  int minPing_ = 0;
  int maxPing_ = 0;
  int avgPing_ = 0;
  int lastPing_ = 0;
  int lostPackets_ = 0;
  int consecutiveLostPackets_ = 0;
  float packetLossPerc_ = 0.f;
  int minJitter_ = 0;
  int avgJitter_ = 0;
  int maxJitter_ = 0;
  int spikes_ = 0;
  int periodMinutes_ = 1;
  int avgPingForPeriod_ = -1;
  int minPingForPeriod_ = -1;
  int maxPingForPeriod_ = -1;
  int avgJitterForPeriod_ = -1;
  float packetLossPercForPeriod_ = -1.f;

  // Holds own and foreign lines together; trimLog tells them apart by their parent.
  QList<DiagnosticsLogLine*> log_;
  bool onlyPacketLoss_ = false;
  bool onlyPingSuccessful_ = false;
  qlonglong logFromTimestamp_ = 0;
  qlonglong logToTimestamp_ = 0;
  int filterNumber_ = 0;
};
