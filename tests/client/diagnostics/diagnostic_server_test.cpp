// A monitored server over scripted replies and losses under a fake clock: statistics, spikes,
// grades, health, loss bursts, period figures and the event log with its filters.
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/platform/sim/sim_host_resolver.h"
#include "tests/client/diagnostics/monitor_test_support.h"
#include "tests/client/support/log_capture.h"

using namespace std::chrono_literals;
using MH = DiagnosticServer::MetricHealth;

namespace {

class Monitored : public ::testing::Test {
 protected:
  // Probes one second each: a value >= 0 is a reply with that time, -1 a loss.
  void run(std::initializer_list<int> outcomes) {
    for (int rtt : outcomes) {
      host.probe(rtt);
      clock.advance(1s);
    }
  }
  std::vector<QString> lines(int kind = -1) const {
    std::vector<QString> out;
    for (auto* line : server.allLog()) {
      if (kind < 0 || line->kind() == kind) out.push_back(line->message());
    }
    return out;
  }

  FakeClock clock;
  DiagnosticServer server;
  ScriptedHost host{server, clock};
};

}  // namespace

TEST_F(Monitored, RepliesGiveStatisticsAndJitter) {
  ASSERT_TRUE(host.start());
  run({20, 30, 10});
  EXPECT_EQ(server.minPing(), 10);
  EXPECT_EQ(server.maxPing(), 30);
  EXPECT_EQ(server.avgPing(), 20);
  EXPECT_EQ(server.lastPing(), 10);
  EXPECT_EQ(server.minJitter(), 0);  // the first reply records a jitter of 0
  EXPECT_EQ(server.maxJitter(), 1);  // 10/16 = 0.625, then 0.625 + (20 - 0.625)/16 = 1.84
  EXPECT_EQ(server.packetLossPerc(), 0.f);
  EXPECT_EQ(server.latencyHealth(), MH::Good);
  EXPECT_EQ(server.health(), DiagnosticServer::Stable);
  ASSERT_EQ(host.pinger->targets.size(), 3u);
  EXPECT_EQ(host.pinger->targets[0], QHostAddress("192.0.2.1"));
}

TEST_F(Monitored, ASpikeStandsOutOfTheLastTenReplies) {
  ASSERT_TRUE(host.start());
  run({21, 40});  // two values in the window: never a spike
  EXPECT_EQ(server.spikes(), 0);
  host.server.stopMonitoring();
  ASSERT_TRUE(host.start());
  run({21, 20, 22, 40});
  EXPECT_EQ(server.spikes(), 1);
  EXPECT_EQ(lines(DiagnosticsLogLine::Spike), (std::vector<QString>{"Spike detected (40 ms)"}));
  EXPECT_EQ(server.spikesHealth(), MH::Good);
  run({21, 20, 80});
  EXPECT_EQ(server.spikes(), 2);
  EXPECT_EQ(server.spikesHealth(), MH::Bad);
}

TEST_F(Monitored, HighLatencyThresholdsDependOnTheKindOfServer) {
  struct Case {
    int kind, rtt;
    MH health;
  };
  for (const Case& c : {Case{1, 50, MH::Bad}, Case{1, 49, MH::Good}, Case{0, 199, MH::Good},
                        Case{0, 200, MH::Bad}}) {
    FakeClock fake;
    DiagnosticServer s;
    ScriptedHost h(s, fake);
    s.setServerKind(c.kind);
    ASSERT_TRUE(h.start());
    for (int i = 0; i < 3; ++i) {
      h.probe(c.rtt);
      fake.advance(1s);
    }
    EXPECT_EQ(s.latencyHealth(), c.health) << c.kind << " " << c.rtt;
    bool logged = false;
    for (auto* line : s.allLog()) logged |= line->message() == QStringLiteral("High ping detected (%1 ms)").arg(c.rtt);
    EXPECT_EQ(logged, c.health == MH::Bad);
  }
}

TEST_F(Monitored, ThreeLossesBeforeAnyReplyAreUnreachableOnce) {
  QSignalSpy spy(&server, &DiagnosticServer::unreacheable);
  ASSERT_TRUE(host.start());
  run({-1, -1});
  EXPECT_EQ(spy.size(), 0);
  run({-1, -1});
  EXPECT_EQ(spy.size(), 1);
  EXPECT_EQ(server.lostPackets(), 4);
  EXPECT_EQ(server.consecutiveLostPackets(), 4);
}

TEST_F(Monitored, ABurstOfLossesIsCriticalUntilItPasses) {
  ASSERT_TRUE(host.start());
  run({20, 20, 20, -1, -1, -1, -1});
  EXPECT_FALSE(server.isPacketLossActive());
  run({-1});
  EXPECT_TRUE(server.isPacketLossActive());
  EXPECT_EQ(server.health(), DiagnosticServer::Critical);
  EXPECT_EQ(lines(DiagnosticsLogLine::PacketLoss),
            (std::vector<QString>{"Packets: Sent = 8, Received = 3, Lost = 5 (63% loss)"}));
  run({20, 20});  // the five losses still lie within 6 s
  EXPECT_TRUE(server.isPacketLossActive());
  run({20});
  EXPECT_FALSE(server.isPacketLossActive());
  EXPECT_EQ(lines(DiagnosticsLogLine::PingSuccessful), (std::vector<QString>{"Packet loss stopped"}));
  EXPECT_NE(server.health(), DiagnosticServer::Critical);
}

TEST_F(Monitored, LossGradeFollowsRecentLossesAndPercentage) {
  ASSERT_TRUE(host.start());
  run({-1, -1});
  for (int i = 0; i < 141; ++i) run({20});  // 2 of 143: 1.4 %
  EXPECT_LT(server.packetLossPerc(), 1.5f);
  EXPECT_EQ(server.packetLossHealth(), MH::Good);
  ASSERT_TRUE(host.start(QStringLiteral("192.0.2.2")));  // another host: a fresh run
  run({-1, -1, -1});
  for (int i = 0; i < 10; ++i) run({20});
  EXPECT_EQ(server.packetLossHealth(), MH::Bad);  // three losses within 60 s
}

TEST_F(Monitored, JitterAndSpikesBadTogetherAreCritical) {
  ASSERT_TRUE(host.start());
  // Swinging replies: a large smoothed jitter, and two spikes.
  run({10, 10, 10, 10, 300, 10, 10, 10, 10, 10, 10, 10, 10, 400, 10, 300, 10, 300});
  EXPECT_EQ(server.jitterHealth(), MH::Bad);
  EXPECT_EQ(server.spikesHealth(), MH::Bad);
  EXPECT_EQ(server.latencyHealth(), MH::Good);
  EXPECT_EQ(server.health(), DiagnosticServer::Critical);
}

TEST_F(Monitored, ALongSilenceForgetsLatencyAndJitterGrades) {
  ASSERT_TRUE(host.start());
  run({20, 20, 20});
  EXPECT_EQ(server.latencyHealth(), MH::Good);
  run({-1, -1, -1});
  EXPECT_EQ(server.latencyHealth(), MH::Good);  // 3 s since the last reply: not yet
  run({-1});
  EXPECT_EQ(server.latencyHealth(), MH::Unknown);
  EXPECT_EQ(server.jitterHealth(), MH::Unknown);
}

TEST_F(Monitored, TicksRecordEachSecondAsAnsweredOrLost) {
  ASSERT_TRUE(host.start());
  run({20, -1, 20, -1, -1});
  host.server.tick();  // records the last second
  EXPECT_EQ(server.uptimeSource()->countForLastSeconds(60), 2);
  EXPECT_EQ(server.packetLossSource()->countForLastSeconds(60), 3);
  EXPECT_FLOAT_EQ(server.packetLossPercForLastSeconds(60), 60.f);
}

TEST_F(Monitored, PeriodFiguresRefreshOnChangeAndEveryFewSamples) {
  ASSERT_TRUE(host.start());
  EXPECT_EQ(server.avgPingForPeriod(), -1);
  run({10});
  EXPECT_EQ(server.avgPingForPeriod(), 10);  // the first sample refreshes
  EXPECT_EQ(server.packetLossPercForPeriod(), 0.f);
  run({20, 30});
  EXPECT_EQ(server.avgPingForPeriod(), 10);
  run({40});
  EXPECT_EQ(server.avgPingForPeriod(), 25);  // every third sample
  QSignalSpy spy(&server, &DiagnosticServer::periodStatsChanged);
  server.setPeriodMinutes(5);
  EXPECT_EQ(spy.size(), 1);
  EXPECT_EQ(server.minPingForPeriod(), 10);
  EXPECT_EQ(server.maxPingForPeriod(), 40);
}

TEST_F(Monitored, RestartingResetsFiguresButKeepsTheLog) {
  ASSERT_TRUE(host.start());
  run({20, 50, -1});
  server.stopMonitoring();
  ASSERT_TRUE(server.startMonitoring());
  EXPECT_EQ(server.maxPing(), 0);
  EXPECT_EQ(server.lostPackets(), 0);
  EXPECT_EQ(server.health(), DiagnosticServer::Unknown);
  EXPECT_EQ(server.source()->countForLastSeconds(3600), 0);
  EXPECT_EQ(lines(), (std::vector<QString>{"Monitoring started", "Monitoring stopped",
                                           "Monitoring started"}));
}

TEST_F(Monitored, EmptyHostDoesNotStart) {
  ScopedCapturedLog log;
  EXPECT_FALSE(server.startMonitoring());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Cannot start monitoring without an host set"));
}

TEST_F(Monitored, NamesAreLookedUpThroughTheResolverAndFailuresTriedAgain) {
  SimHostResolver resolver;
  resolver.setAddresses(QStringLiteral("region.example.test"), {QHostAddress("127.0.0.7")});
  server.setResolver(&resolver);
  ASSERT_TRUE(host.start(QStringLiteral("region.example.test")));
  ASSERT_TRUE(wait_for([&] { return host.pinger != nullptr; }));
  host.probe(12);
  ASSERT_EQ(host.pinger->targets.size(), 1u);
  EXPECT_EQ(host.pinger->targets[0], QHostAddress("127.0.0.7"));
  server.stopMonitoring();

  server.setLookupRetryMs(50);
  QSignalSpy spy(&server, &DiagnosticServer::unreacheable);
  server.setHost(QStringLiteral("no-such-host.example.test"));
  ASSERT_TRUE(server.startMonitoring());
  ASSERT_TRUE(wait_for([&] { return spy.size() >= 2; }));
  const std::vector<QString> logged = lines();
  const auto failure = std::find(logged.begin(), logged.end(),
                                 QStringLiteral("Cannot resolve no-such-host.example.test: ") +
                                     SimHostResolver::unknownHostError());
  EXPECT_NE(failure, logged.end());
  server.stopMonitoring();
  const std::size_t count = lines().size();
  drain_events();
  QTest::qWait(200);
  EXPECT_EQ(lines().size(), count);  // no retry after the stop
  // Every lookup went to the resolver under test.
  EXPECT_EQ(resolver.asked().first(), QStringLiteral("region.example.test"));
  EXPECT_GE(resolver.asked().count(QStringLiteral("no-such-host.example.test")), 2);
}

TEST_F(Monitored, WithoutAResolverANameFailsAndAnAddressIsProbed) {
  QSignalSpy spy(&server, &DiagnosticServer::unreacheable);
  server.setHost(QStringLiteral("region.example.test"));
  ASSERT_TRUE(server.startMonitoring());
  ASSERT_TRUE(wait_for([&] { return spy.size() == 1; }));
  EXPECT_EQ(lines().back(),
            QStringLiteral("Cannot resolve region.example.test: No resolver available"));
  server.stopMonitoring();
  ASSERT_TRUE(host.start(QStringLiteral("192.0.2.9")));
  host.probe(5);
  ASSERT_TRUE(host.pinger);
  EXPECT_EQ(host.pinger->targets.back(), QHostAddress("192.0.2.9"));
}

TEST_F(Monitored, TheEventLogKeepsTheNewestLinesAndSaysWhichLeft) {
  EXPECT_EQ(server.logLimit(), 10000);
  server.setLogLimit(3);
  std::vector<QString> removed;
  QObject::connect(&server, &DiagnosticServer::lineRemoved,
                   [&](DiagnosticsLogLine* line) { removed.push_back(line->message()); });
  for (int i = 0; i < 5; ++i) server.logMessage(QString::number(i), DiagnosticsLogLine::General);
  EXPECT_EQ(lines(), (std::vector<QString>{"2", "3", "4"}));
  EXPECT_EQ(removed, (std::vector<QString>{"0", "1"}));
}

TEST(DiagnosticServerLog, FiltersByKindAndTime) {
  FakeClock clock;
  DiagnosticServer server;
  server.setClock(clock.clock());
  const qlonglong t0 = 1'700'000'000;
  server.logMessage("general", DiagnosticsLogLine::General);
  clock.advance(1s);
  server.logMessage("loss", DiagnosticsLogLine::PacketLoss);
  clock.advance(1s);
  server.logMessage("back", DiagnosticsLogLine::PingSuccessful);
  server.logMessage("spike", DiagnosticsLogLine::Spike);
  const auto texts = [&] {
    std::vector<QString> out;
    for (auto* line : server.filteredLog()) out.push_back(line->message());
    return out;
  };
  struct Case {
    bool loss, ok;
    qlonglong from, to;
    std::vector<QString> expected;
    int filters;
  };
  for (const Case& c : {
           Case{false, false, 0, 0, {"general", "loss", "back", "spike"}, 0},
           Case{true, false, 0, 0, {"loss"}, 1},
           Case{true, true, 0, 0, {"loss", "back"}, 2},
           Case{false, false, t0 + 1, t0 + 1, {"loss"}, 2},
           Case{false, false, t0 + 1, 0, {"loss", "back", "spike"}, 1},
           Case{false, true, t0, t0 + 1, {}, 3},
           Case{false, false, t0 + 2, t0, {}, 2},
       }) {
    server.setOnlyPacketLoss(c.loss);
    server.setOnlyPingSuccessful(c.ok);
    server.setLogFromTimestamp(c.from);
    server.setLogToTimestamp(c.to);
    EXPECT_EQ(texts(), c.expected);
    EXPECT_EQ(server.filterNumber(), c.filters);
    // A view that appends new lines asks the same question line by line.
    for (DiagnosticsLogLine* line : server.allLog()) {
      const bool listed =
          std::find(c.expected.begin(), c.expected.end(), line->message()) != c.expected.end();
      EXPECT_EQ(server.isShown(line), listed) << line->message().toStdString();
    }
  }
  DiagnosticsLogLine stranger(QStringLiteral("loss"), t0 + 1, DiagnosticsLogLine::PacketLoss,
                              nullptr);
  EXPECT_FALSE(server.isShown(&stranger));
  EXPECT_FALSE(server.isShown(nullptr));
  QSignalSpy changed(&server, &DiagnosticServer::logChanged);
  QSignalSpy logged(&server, &DiagnosticServer::messageLogged);
  server.setLogToTimestamp(t0);  // unchanged: nothing
  EXPECT_EQ(changed.size(), 0);
  server.logMessage("filtered out", DiagnosticsLogLine::General);
  EXPECT_EQ(logged.size(), 1);
  EXPECT_EQ(changed.size(), 1);
}
