// Two monitored hosts shown as one, over scripted rounds under a fake clock.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

#include "client/diagnostics/servers_aggregate.h"
#include "tests/client/diagnostics/monitor_test_support.h"

using namespace std::chrono_literals;
using MH = DiagnosticServer::MetricHealth;

namespace {

// Both inner servers have their automatic ticks switched off and the aggregate runs on a fake
// clock, so a test decides second by second what happens by calling round().
class Aggregate : public ::testing::Test {
 protected:
  void SetUp() override {
    aggregate.setClock(clock.clock());
    for (DiagnosticServer* s : {aggregate.server1(), aggregate.server2()}) s->setAutoTick(false);
  }
  bool start(const QString& host1, const QString& host2) {
    aggregate.setHost(host1);
    aggregate.setHost2(host2);
    if (!aggregate.startMonitoring()) return false;
    drain_events();
    return true;
  }
  // One second: both hosts tick, then host 1 and host 2 answer (>= 0) or lose (< 0); -2: that
  // host does not tick this second.
  void round(int rtt1, int rtt2) {
    // Both probes run before the clock moves, so the two results carry the same second and can be
    // paired. Advancing between them would put them in different seconds.
    host1.probe(rtt1);
    if (rtt2 != -2) host2.probe(rtt2);
    clock.advance(1s);
  }

  FakeClock clock;
  ServersAggregate aggregate;
  // The scripted hosts are built from the aggregate's inner servers and the clock, so both must be
  // declared above them; members are built in this order and destroyed in reverse.
  ScriptedHost host1{*aggregate.server1(), clock};
  ScriptedHost host2{*aggregate.server2(), clock};
};

}  // namespace

TEST_F(Aggregate, OneHostWhenTheSecondIsEmptyOrTheSame) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.1"));
  EXPECT_FALSE(aggregate.server2Available());
  EXPECT_FALSE(aggregate.server2()->isMonitoring());
  round(20, -2);
  round(-1, -2);
  round(30, -2);
  // A round is recorded by the tick that follows it. This extra tick closes the third round,
  // giving two answered rounds (20 and 30) and one lost.
  aggregate.server1()->tick();
  EXPECT_EQ(aggregate.aggregateUptimeSource()->countForLastSeconds(60), 2);
  EXPECT_EQ(aggregate.aggregatePacketLossSource()->countForLastSeconds(60), 1);
  EXPECT_EQ(aggregate.maxPing(), 30);
  EXPECT_FLOAT_EQ(aggregate.packetLossPerc(), aggregate.server1()->packetLossPerc());
}

TEST_F(Aggregate, TheInternetIsUpWhileOneHostAnswers) {
  // The spy is attached before monitoring starts, so a signal sent during the start would be
  // counted as well.
  QSignalSpy unreachable(&aggregate, &DiagnosticServer::unreacheable);
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  EXPECT_TRUE(aggregate.server2Available());
  for (int i = 0; i < 6; ++i) round(20, -1);
  EXPECT_EQ(aggregate.packetLossPerc(), 0.f);
  EXPECT_EQ(aggregate.aggregatePacketLossSource()->countForLastSeconds(60), 0);
  EXPECT_EQ(aggregate.packetLossHealth(), MH::Good);
  EXPECT_EQ(unreachable.size(), 0);
  EXPECT_EQ(aggregate.latencyHealth(), MH::Good);
}

TEST_F(Aggregate, ARoundIsLostOnlyWhenBothLostTheSameSecond) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  round(20, 20);
  round(-1, -1);
  round(20, 20);
  // Only host 1 loses here, so the round counts as answered. Of the four recorded rounds one was
  // lost by both, which makes 1 / 4 = 25 percent; the fifth is still open.
  round(-1, 20);
  round(20, 20);  // its tick records the round before
  EXPECT_FLOAT_EQ(aggregate.packetLossPerc(), 25.f);
  EXPECT_EQ(aggregate.aggregatePacketLossSource()->countForLastSeconds(60), 1);
}

TEST_F(Aggregate, RoundsArePairedByTheirSecondNotByArrival) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  round(20, 20);
  // Host 1 loses second 1 while host 2 skips it; host 2 loses second 2 while host 1 answers.
  round(-1, -2);
  // Paired by arrival, this loss would be host 2's second result and would meet host 1's second
  // result, also a loss, giving a lost round that never happened.
  round(20, -1);
  round(20, 20);
  round(20, 20);
  // No second was lost by both hosts.
  EXPECT_EQ(aggregate.aggregatePacketLossSource()->countForLastSeconds(60), 0);
  EXPECT_EQ(aggregate.packetLossPerc(), 0.f);
}

// Every figure is the better host's, the maxima too: 80 and 120 give 80, a host with no figure
// yet leaves the other's.
TEST_F(Aggregate, FiguresCombineTheBetterValueOfTheTwoHosts) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  // Host 2 has only a loss so far and therefore no ping figure; the aggregate must show host 1's
  // 30 and not treat the gap as a value.
  round(30, -1);
  EXPECT_EQ(aggregate.maxPing(), 30);
  round(30, 40);
  round(80, 120);
  EXPECT_EQ(aggregate.minPing(), 30);
  EXPECT_EQ(aggregate.maxPing(), 80);
  EXPECT_EQ(aggregate.maxPing(),
            std::min(aggregate.server1()->maxPing(), aggregate.server2()->maxPing()));
  EXPECT_EQ(aggregate.maxJitter(),
            std::min(aggregate.server1()->maxJitter(), aggregate.server2()->maxJitter()));
  // Without this the jitter comparison above would also pass if both hosts reported zero.
  EXPECT_GT(aggregate.maxJitter(), 0);
  EXPECT_EQ(aggregate.lastPing(), 80);
  EXPECT_EQ(aggregate.lastPingHost1(), 80);
  EXPECT_EQ(aggregate.lastPingHost2(), 120);
}

TEST_F(Aggregate, LatencyIsGoodWhenEitherHostIs) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  for (int i = 0; i < 3; ++i) round(20, 300);
  EXPECT_EQ(aggregate.server2()->latencyHealth(), MH::Bad);
  EXPECT_EQ(aggregate.latencyHealth(), MH::Good);
  // Host 1 now turns slow too, so no good host is left to hold the combined rating up.
  for (int i = 0; i < 3; ++i) round(300, 300);
  EXPECT_EQ(aggregate.latencyHealth(), MH::Bad);
}

TEST_F(Aggregate, ASpikeCountsOnlyWhenBothHostsSpikedInTheSameRound) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  // Three equal rounds give both hosts a steady 20 ms to stand out from. The 90 ms that follows is
  // then a spike for host 1 alone.
  for (int i = 0; i < 3; ++i) round(20, 20);
  round(90, 20);
  round(20, 20);
  EXPECT_EQ(aggregate.server1()->spikes(), 1);
  EXPECT_EQ(aggregate.spikes(), 0);
  round(20, 20);
  round(300, 300);
  // This round closes the one before it, where both hosts jumped to 300, so that the shared spike
  // is counted.
  round(20, 20);
  EXPECT_EQ(aggregate.spikes(), 1);
}

TEST_F(Aggregate, ItsLossLineQuotesTheCombinedRounds) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  round(20, 20);
  round(-1, 20);
  round(-1, 20);
  for (int i = 0; i < 6; ++i) round(-1, -1);
  EXPECT_TRUE(aggregate.isPacketLossActive());
  std::vector<QString> own;
  for (auto* line : aggregate.allLog()) {
    // The list also holds the inner servers' lines; the parent check keeps only those the
    // aggregate wrote itself.
    if (line->parent() == &aggregate && line->kind() == DiagnosticsLogLine::PacketLoss) {
      own.push_back(line->message());
    }
  }
  ASSERT_EQ(own.size(), 1u);
  EXPECT_FALSE(own[0].startsWith("Packets: Sent = 0"));
  // In the first three rounds at least one host answered and in the last six neither did, so the
  // combined count is 3, although host 1 alone received 1.
  EXPECT_TRUE(own[0].contains("Received = 3")) << own[0].toStdString();
}

TEST_F(Aggregate, BothInnerLogsReachItsList) {
  ASSERT_TRUE(start("192.0.2.1", "192.0.2.2"));
  int started = 0;
  for (auto* line : aggregate.allLog()) started += line->message() == "Monitoring started";
  EXPECT_EQ(started, 2);
  // An inner server that drops a line drops it from the aggregate's list too.
  QSignalSpy removed(&aggregate, &DiagnosticServer::lineRemoved);
  // With room for a single line, the next message pushes out server 1's start line. Server 2 keeps
  // its own, so one of the two remains in the combined list.
  aggregate.server1()->setLogLimit(1);
  aggregate.server1()->logMessage("newer", DiagnosticsLogLine::General);
  drain_events();
  EXPECT_EQ(removed.size(), 1);
  started = 0;
  for (auto* line : aggregate.allLog()) started += line->message() == "Monitoring started";
  EXPECT_EQ(started, 1);
}

TEST_F(Aggregate, SameProtocolWithAnotherPortChangesNothing) {
  aggregate.setPingProtocol(Pinger::Tcp, 0);
  // The spy comes after the first call, so a change reported by that call is not counted.
  QSignalSpy spy(&aggregate, &DiagnosticServer::pingProtocolChanged);
  aggregate.setPingProtocol(Pinger::Tcp, 443);
  EXPECT_EQ(spy.size(), 0);
  EXPECT_EQ(aggregate.pingProtocol(), Pinger::Tcp);
  // No round has run, and the loss is then -1 and not 0, which keeps "no data" apart from "nothing
  // lost".
  EXPECT_FLOAT_EQ(aggregate.packetLossPercForLastSeconds(60), -1.f);
}
