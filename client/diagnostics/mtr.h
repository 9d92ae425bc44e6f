#pragma once

#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/diagnostics/diagnostic_test.h"

class IcmpEcho;
class IcmpPinger;
class QTimer;
struct IcmpEchoCompletion;

// Traces the route to one host hop by hop and keeps per-hop loss and latency while it runs: every
// cycle sends one ICMP echo for each TTL from 1 to 30 at once and matches the answers (time
// exceeded from a router, echo reply from the target, destination unreachable) to hops. Runs
// until stopped, or until its deadline when it has a duration.
class Mtr : public DiagnosticTest {
  Q_OBJECT

 public:
  enum Error { NoError = 0, WaitingReply = 1, NoReply = 2, Unreacheable = 3 };
  Q_ENUM(Error)

  static constexpr int kMaxTtl = 30;
  static constexpr int kProbeTimeoutMs = 1000;
  static constexpr int kDefaultIntervalMs = 1000;
  static constexpr int kMinIntervalMs = 500;
  static constexpr int kDefaultPingSize = 64;

  struct Hop {
    QHostAddress address;
    QString host;
    Error error = WaitingReply;
    uint32_t sent = 0;
    uint32_t recv = 0;
    uint32_t rttSum = 0;
    int minRtt = 0;  // 0: unset
    int maxRtt = 0;
    uint32_t lastRtt = 0;
  };

  class Result : public DiagnosticTest::Result {
   public:
    QJsonObject toJson() const override;

    // While running: one entry per TTL from 0 (a placeholder) to 30; after the end the kept hops
    // from TTL 1 on.
    QList<Hop> hops;
    std::size_t visibleCount = 0;
  };

  // The stored cycle interval raised to 500 ms, the stored payload size raised to 1 byte.
  static int effectiveIntervalMs(int stored);
  static int effectivePingSize(int stored);

  // `intervalMs` and `pingSize` as stored; they are raised to their minimums here.
  Mtr(const QString& host, int durationMs, QObject* parent, IcmpEcho& icmp,
      int intervalMs = kDefaultIntervalMs, int pingSize = kDefaultPingSize);
  ~Mtr() override;

  // The hop of `ttl` (1 to 30 while running), or null (logged) outside the list.
  Hop* hop(int ttl);
  const QHostAddress& target() const { return target_; }
  int serverTtl() const { return serverTtl_; }

 protected:
  void onStart() override;
  DiagnosticTest::Result* result() override;

 private:
  void onHostResolved(const QHostAddress& address);
  void sendProbes();
  void onEchoReply(const IcmpEchoCompletion& completion);
  void onReverseLookupFinished(const QHostAddress& address, const QHostInfo& info);

 private slots:
  // A reverse lookup's answer. Lookups name this slot: the form that allocates nothing of its
  // own, so that an aborted one leaves nothing behind.
  void onReverseLookedUp(const QHostInfo& info);

 private:
  void startReverseLookup(const QHostAddress& address);
  void abortReverseLookups();
  static void countReply(Hop& hop, int rtt);

  IcmpEcho& icmp_;
  QString host_;
  int probeIntervalMs_;
  int pingSize_;
  QTimer* probeTimer_;
  std::unique_ptr<Result> testResult_;
  QHash<QHostAddress, QString> nameCache_;
  QHostAddress target_;
  // The running reverse lookups and the address each asks about.
  QHash<int, QHostAddress> reverseLookups_;
  int serverTtl_ = 0;
  bool finalized_ = false;
  std::vector<IcmpPinger*> pingers_;
};
