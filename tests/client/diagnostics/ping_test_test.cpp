// The ping test against loopback peers: ICMP through the system's echo sockets, TCP connects to a
// local listener, DNS queries to loopback DNS peers; and its statistics.
#include <QJsonArray>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "client/diagnostics/ping_test.h"
#include "client/pingers/dns_pinger.h"
#include "client/platform/linux/linux_icmp_echo.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/loopback_dns_peer.h"

namespace {

// Keeps what a PingTest emits, so a test can assert after the run: each update in order, and the
// final result as JSON. It has to be built before start(), and its lambdas hold this, so it must
// stay at its address while the test can still emit.
struct Observed {
  explicit Observed(PingTest& test) {
    QObject::connect(&test, &DiagnosticTest::updated, &test,
                     [this](const QJsonObject& r) { updates.push_back(r); });
    QObject::connect(&test, &DiagnosticTest::finished, &test, [this](DiagnosticTest::Result* r) {
      ended = true;
      // The result is turned into JSON inside the handler, so nothing here relies on the pointer
      // later. A run may finish with null, which leaves an empty object; hadResult tells that
      // apart from a real result.
      final = r ? r->toJson() : QJsonObject();
      hadResult = r != nullptr;
    });
  }
  bool wait() { return wait_for([&] { return ended; }, 30000); }
  std::vector<QJsonObject> updates;
  QJsonObject final;
  bool ended = false;
  bool hadResult = false;
};

}  // namespace

TEST(PingTest, TcpToLoopbackListenerAnswersEveryProbe) {
  for (const QHostAddress& address :
       {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
    QTcpServer server;
    // Port 0 lets the system choose a free port, read back below with serverPort().
    ASSERT_TRUE(server.listen(address, 0));
    PingTest test(6, address.toString(), 3, 100, nullptr, server.serverPort());
    Observed run(test);
    test.start();
    ASSERT_TRUE(run.wait());
    ASSERT_TRUE(run.hadResult);
    EXPECT_EQ(run.final["sent"].toInt(), 3);
    EXPECT_EQ(run.final["received"].toInt(), 3);
    EXPECT_EQ(run.final["packetLossPerc"].toInt(), 0);
    // The result numbers protocols its own way: the constructor's IP numbers 1, 6 and 17 come back
    // as 0, 1 and 2.
    EXPECT_EQ(run.final["protocol"].toInt(), 1);
    EXPECT_EQ(run.final["port"].toInt(), server.serverPort());
    EXPECT_EQ(run.final["serverIpAddress"].toString(), address.toString());
    const QJsonArray samples = run.final["samples"].toArray();
    ASSERT_EQ(samples.size(), 3);
    // A TCP connect yields no time-to-live, and -1 marks it as absent.
    for (const auto& s : samples) EXPECT_EQ(s.toObject()["ttl"].toInt(), -1);
    EXPECT_EQ(run.updates.size(), 3u);
    EXPECT_FALSE(run.final.contains("pingSize"));
  }
}

TEST(PingTest, IcmpToLoopbackThroughTheSystem) {
  // Declared ahead of the tests that take its address, so that it outlives each of them.
  LinuxIcmpEcho echo;
  for (const QString& host : {QStringLiteral("127.0.0.1"), QStringLiteral("::1")}) {
    PingTest test(1, host, 2, 100, nullptr, 0, &echo);
    Observed run(test);
    test.start();
    ASSERT_TRUE(run.wait());
    ASSERT_TRUE(run.hadResult) << host.toStdString();
    EXPECT_EQ(run.final["received"].toInt(), 2) << host.toStdString();
    EXPECT_EQ(run.final["pingSize"].toInt(), 32);
    EXPECT_EQ(run.final["protocol"].toInt(), 0);
    const QJsonArray samples = run.final["samples"].toArray();
    ASSERT_EQ(samples.size(), 2);
    // IPv6 answers carry no time-to-live.
    const int ttl = samples[0].toObject()["ttl"].toInt();
    if (host.contains(':')) {
      EXPECT_EQ(ttl, -1);
    } else {
      EXPECT_GT(ttl, 0);
    }
  }
}

TEST(PingTest, SilentDnsPeerLosesEveryProbe) {
  ScopedCapturedLog log;
  LoopbackDnsPeer peer;
  peer.setSilent(true);
  // The run's deadline leaves one interval of slack after the last probe's timeout; a wide
  // interval keeps all three probes inside it on a busy machine, and the figures below hold for
  // however many probes a late timer let out.
  PingTest test(17, peer.address().toString(), 3, 400, nullptr);
  // The cast is unchecked and holds only because protocol 17 gives a DnsPinger. The port must be
  // set before start(), or the probes would not go to this peer.
  static_cast<DnsPinger*>(test.pinger())->port = peer.port();
  Observed run(test);
  test.start();
  ASSERT_TRUE(run.wait());
  ASSERT_TRUE(run.hadResult);
  EXPECT_EQ(run.final["received"].toInt(), 0);
  EXPECT_EQ(run.final["packetLossPerc"].toInt(), 100);
  // With no answered probe the figures are 0, while the samples themselves carry -1.
  EXPECT_EQ(run.final["minRtt"].toInt(), 0);
  EXPECT_EQ(run.final["avgRtt"].toInt(), 0);
  EXPECT_EQ(run.final["jitter"].toInt(), 0);
  const QJsonArray samples = run.final["samples"].toArray();
  ASSERT_GE(samples.size(), 1);
  // Samples may number fewer than the probes sent, since the run can end with a probe still open.
  EXPECT_LE(samples.size(), run.final["sent"].toInt());
  EXPECT_LE(run.final["sent"].toInt(), 3);
  for (const auto& s : samples) EXPECT_EQ(s.toObject()["rtt"].toInt(), -1);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[PingTest] Probe failed/timeout"),
            static_cast<std::size_t>(samples.size()));
}

TEST(PingTest, AnsweringDnsPeerGivesUdpSamples) {
  LoopbackDnsPeer peer;
  PingTest test(17, peer.address().toString(), 2, 100, nullptr);
  static_cast<DnsPinger*>(test.pinger())->port = peer.port();
  Observed run(test);
  test.start();
  ASSERT_TRUE(run.wait());
  // This also catches a null result: final is then empty and a missing key reads as 0.
  EXPECT_EQ(run.final["received"].toInt(), 2);
  EXPECT_EQ(run.final["protocol"].toInt(), 2);
}

TEST(PingTest, UnknownProtocolIsRefused) {
  EXPECT_THROW(PingTest(2, "127.0.0.1", 1, 100, nullptr), std::invalid_argument);
  // Protocol 1 is known, but it needs an echo object and the default is none.
  EXPECT_THROW(PingTest(1, "127.0.0.1", 1, 100, nullptr), std::invalid_argument);  // no echo
}

TEST(PingTest, WithoutCountItRunsUntilStoppedAndLogsTheInfinitySign) {
  ScopedCapturedLog log;
  SimIcmpEcho echo;
  // A count of 0 means no limit, so duration() is 0 and only stop() ends the run.
  PingTest test(1, "192.0.2.1", 0, 100, nullptr, 0, &echo);
  Observed run(test);
  test.start();
  EXPECT_EQ(test.duration(), 0);
  ASSERT_TRUE(wait_for([&] { return run.updates.size() >= 3; }));
  EXPECT_FALSE(run.ended);
  test.stop();
  // No event loop runs between stop() and this check, so finished has to be emitted from within
  // stop().
  ASSERT_TRUE(run.ended);
  EXPECT_TRUE(run.hadResult);
  EXPECT_GE(log.writer->countContaining(LogLevel::Info, "/\u221E to 192.0.2.1"), 3u);
}

TEST(PingTest, StoppedBeforeTheHostIsKnownEndsWithoutResult) {
  SimIcmpEcho echo;
  PingTest test(1, "localhost", 4, 100, nullptr, 0, &echo);
  Observed run(test);
  test.start();
  // Called before the event loop can deliver the lookup's answer, so there is no address and no
  // probe to report.
  test.stop();
  ASSERT_TRUE(run.ended);
  EXPECT_FALSE(run.hadResult);
}

// The lookup's time counts against the duration, so a slow one may leave fewer probes than asked.
TEST(PingTest, ResolvesANameWithinItsDuration) {
  SimIcmpEcho echo;
  PingTest test(1, "localhost", 3, 200, nullptr, 0, &echo);
  // Count times interval plus 1000: three probes at 200 give 1600.
  EXPECT_EQ(test.duration(), 3 * 200 + 1000);
  Observed run(test);
  test.start();
  ASSERT_TRUE(run.wait());
  EXPECT_EQ(run.final["serverIpAddress"].toString(), "127.0.0.1");
  const int sent = run.final["sent"].toInt();
  EXPECT_GE(sent, 1);
  EXPECT_LE(sent, 3);
  EXPECT_EQ(run.final["samples"].toArray().size(), sent);
}

// Statistics over a sequence of outcomes (-1: a lost probe).
TEST(PingTestResult, StatisticsFollowTheAnsweredProbes) {
  struct Case {
    std::vector<int> rtts;
    uint32_t sent;
    int min, max, avg, jitter, loss;
  };
  // Lost probes stay out of minimum, maximum and average: {-1, 20, 30} averages 25. Loss comes
  // from sent and received, not from the samples: one answer to two probes is 50, two of three
  // give 34 rather than 33, and nothing sent counts as 100.
  for (const Case& c : {
           Case{{-1, 20, 30}, 3, 20, 30, 25, 0, 34},
           Case{{10, 30, 20}, 3, 10, 30, 20, 1, 0},
           Case{{-1, -1, -1}, 3, 0, 0, 0, 0, 100},
           Case{{}, 0, 0, 0, 0, 0, 100},
           Case{{40}, 2, 40, 40, 40, 0, 50},
       }) {
    PingTest::Result r;
    r.sent = c.sent;
    for (int rtt : c.rtts) {
      if (rtt < 0) {
        // Pushed directly, because addSample() would take -1 into the statistics.
        r.samples.push_back({-1, -1, 0});
      } else {
        // addSample() leaves this count to its caller; without it the loss would be wrong.
        ++r.received;
        r.addSample(rtt, 64);
      }
    }
    const QJsonObject json = r.toJson();
    EXPECT_EQ(json["minRtt"].toInt(), c.min);
    EXPECT_EQ(json["maxRtt"].toInt(), c.max);
    EXPECT_EQ(json["avgRtt"].toInt(), c.avg);
    // JSON carries the jitter cut to a whole number: 1.796875 reads as 1, and 0.625 as 0.
    EXPECT_EQ(json["jitter"].toInt(), c.jitter);
    EXPECT_EQ(json["packetLossPerc"].toInt(), c.loss);
  }
  PingTest::Result r;
  for (int rtt : {10, 30, 20}) r.addSample(rtt, -1);
  // Each step moves the jitter a sixteenth of the way to the latest difference between neighbours:
  // 10 to 30 gives 20 / 16 = 1.25, then 30 to 20 gives 1.25 + (10 - 1.25) / 16 = 1.796875.
  EXPECT_DOUBLE_EQ(r.jitter, 1.796875);
}
