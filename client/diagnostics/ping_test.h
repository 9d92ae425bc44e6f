#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QJsonArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/diagnostics/diagnostic_test.h"

class IcmpEcho;
class Pinger;
class TcpPinger;
class QTimer;

// Measures the round-trip time to one host with a series of probes of one kind (ICMP echo, TCP
// connect or a DNS query over UDP), reporting after every probe and at the end.
class PingTest : public DiagnosticTest {
  Q_OBJECT

 public:
  static constexpr int kProbeTimeoutMs = 1000;

  struct Sample {
    int rtt = -1;  // -1: the probe failed or timed out
    int ttl = -1;
    qint64 timestamp = 0;  // ms since the epoch
  };

  class Result : public DiagnosticTest::Result {
   public:
    QJsonObject toJson() const override;
    void addSample(int rtt, int ttl);

    QString serverIpAddress;
    uint32_t sent = 0;
    uint32_t received = 0;
    int pingSize = 0;
    int port = 0;
    int protocol = 0;  // IP protocol number
    std::vector<Sample> samples;
    int minRtt = 0;
    int maxRtt = 0;
    uint32_t rttSum = 0;
    double jitter = 0.0;
    int lastRtt = -1;
    // Why the last failed probe failed, in the system's words where it gave them.
    QString failure;

   private:
    // The samples as JSON, extended by the samples added since the last toJson(): a report per
    // sample then costs the new sample, not the whole run.
    mutable QJsonArray samplesJson_;
    mutable std::size_t samplesInJson_ = 0;
  };

  // `ipProtocol` 1 (ICMP, through `icmp`), 6 (TCP; `tcpPort` 0 searches 80, 443 and 853) or 17
  // (DNS over UDP). Throws std::invalid_argument "proto" for any other number, and for ICMP
  // without an echo facility. `count` 0 or less: no limit and no deadline.
  PingTest(int ipProtocol, const QString& host, int count, int intervalMs, QObject* parent,
           int tcpPort = 0, IcmpEcho* icmp = nullptr);
  ~PingTest() override;

  // The probe object, for owners that tune it before the start (e.g. the DNS port).
  Pinger* pinger() const { return pinger_; }
  const QHostAddress& target() const { return target_; }

 protected:
  void onStart() override;
  DiagnosticTest::Result* result() override { return pingResult_.get(); }

 private:
  void onHostResolved(const QHostAddress& address);
  void sendProbe();
  void onProbeSucceeded(int rtt, int ttl);
  void onProbeFailed(QAbstractSocket::SocketError ec);
  QString failureOf(QAbstractSocket::SocketError ec) const;
  void afterOutcome();
  QString countText() const;

  QString host_;
  int intervalMs_;
  int count_;
  int ipProtocol_;
  Pinger* pinger_ = nullptr;
  TcpPinger* tcpPinger_ = nullptr;
  std::unique_ptr<Result> pingResult_;
  QHostAddress target_;
  QTimer* probeTimer_ = nullptr;
};
