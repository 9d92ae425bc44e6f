#pragma once

#include <QString>

#include <cstdint>
#include <map>

#include "client/diagnostics/diagnostic_server.h"

// The Internet server of a monitored interface: two public hosts shown as one. It is reachable,
// fast and healthy when either host is: a statistic is the better of the two (the maxima too:
// the smaller), latency and jitter are Good when either is, a probe round is lost only when both
// hosts lost the same second, and a spike counts only when both spiked in that second. With one
// host (the second empty or equal to the first) it shows the first host's figures.
class ServersAggregate : public DiagnosticServer {
  Q_OBJECT
  Q_PROPERTY(bool server2Available READ server2Available NOTIFY server2AvailableChanged)
  Q_PROPERTY(QString host2 READ host2 NOTIFY host2Changed)
  Q_PROPERTY(RTT_SamplesGenerator* source2 READ source2 CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* jitterSource2 READ jitterSource2 CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* packetLossSource2 READ packetLossSource2 CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* packetLossPercSource2 READ packetLossPercSource2 CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* uptimeSource2 READ uptimeSource2 CONSTANT)
  Q_PROPERTY(
      RTT_SamplesGenerator* aggregatePacketLossSource READ aggregatePacketLossSource CONSTANT)
  Q_PROPERTY(RTT_SamplesGenerator* aggregateUptimeSource READ aggregateUptimeSource CONSTANT)
  Q_PROPERTY(int lastPingHost1 READ lastPingHost1 NOTIFY lastPingHost1Changed)
  Q_PROPERTY(int lastPingHost2 READ lastPingHost2 NOTIFY lastPingHost2Changed)

 public:
  explicit ServersAggregate(QObject* parent = nullptr, IcmpEcho* icmp = nullptr);
  ~ServersAggregate() override;

  DiagnosticServer* server1() const { return server1_; }
  DiagnosticServer* server2() const { return server2_; }

  bool server2Available() const { return server2Available_; }
  QString host2() const { return server2_->host(); }
  void setHost2(const QString& host);
  RTT_SamplesGenerator* source2() const { return server2_->source(); }
  RTT_SamplesGenerator* jitterSource2() const { return server2_->jitterSource(); }
  RTT_SamplesGenerator* packetLossSource2() const { return server2_->packetLossSource(); }
  RTT_SamplesGenerator* packetLossPercSource2() const { return server2_->packetLossPercSource(); }
  RTT_SamplesGenerator* uptimeSource2() const { return server2_->uptimeSource(); }
  RTT_SamplesGenerator* aggregatePacketLossSource() const { return aggregateLoss_; }
  RTT_SamplesGenerator* aggregateUptimeSource() const { return aggregateUptime_; }
  int lastPingHost1() const { return server1_->lastPing(); }
  int lastPingHost2() const { return server2_->lastPing(); }

  void setClock(const MonitorClock& clock) override;
  RTT_SamplesGenerator* source() override { return server1_->source(); }
  RTT_SamplesGenerator* jitterSource() override { return server1_->jitterSource(); }
  RTT_SamplesGenerator* packetLossSource() override { return server1_->packetLossSource(); }
  RTT_SamplesGenerator* packetLossPercSource() override { return server1_->packetLossPercSource(); }
  RTT_SamplesGenerator* uptimeSource() override { return server1_->uptimeSource(); }
  float packetLossPercForLastSeconds(int seconds) override;
  void setHost(const QString& host) override;
  QString host() const override { return server1_->host(); }
  bool isPacketLossActive() const override;
  void setBindAddress(const QHostAddress& address) override;
  void setPingProtocol(Pinger::Protocol protocol, uint16_t port) override;
  Pinger::Protocol pingProtocol() const override { return server1_->pingProtocol(); }
  bool startMonitoring() override;
  void stopMonitoring() override;
  bool isMonitoring() const override { return server1_->isMonitoring(); }
  void probeCounts(uint64_t& answered, uint64_t& lost) const override;

  bool isServer2Active() const;

 signals:
  void server2AvailableChanged(bool value);
  void host2Changed(const QString& host);
  void lastPingHost1Changed(int value);
  void lastPingHost2Changed(int value);

 private:
  struct Outcome {
    bool lost = false;
    bool spikeRose = false;
  };

  void setHostOf(DiagnosticServer* server, const QString& host);
  void connectServer(DiagnosticServer* server);
  int combineValue(int a, int b) const;
  MetricHealth combineHealth(MetricHealth a, MetricHealth b) const;
  void updateMetricHealth(MetricHealth (DiagnosticServer::*read)() const,
                          bool (DiagnosticServer::*write)(MetricHealth));
  void onSubServerSample(DiagnosticServer* server, time_point time, bool lost);
  void combine(time_point time, const Outcome& a, const Outcome& b);

  bool server2Available_ = false;
  DiagnosticServer* server1_;
  DiagnosticServer* server2_;
  RTT_SamplesGenerator* aggregateLoss_;
  RTT_SamplesGenerator* aggregateUptime_;
  // Round outcomes not yet paired, by the second they stand for.
  std::map<time_point, Outcome> pending1_;
  std::map<time_point, Outcome> pending2_;
  bool server1Unreachable_ = false;
  bool server2Unreachable_ = false;
  int lastSpikes1_ = 0;
  int lastSpikes2_ = 0;
  std::vector<SteadyTime> combinedSpikeTimes_;
  uint64_t combinedLost_ = 0;
  uint64_t combinedAnswered_ = 0;
};
