// The speed test against the testbed across a namespace link shaped with tc, once to a slow rate
// with a deep queue and once to a fast rate with a shallow one: the speeds follow the rate, and
// loaded latency and grade worsen only through the deep queue (root; skipped elsewhere, required
// in CI).
#include <QJsonObject>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "client/diagnostics/speedtest.h"
#include "tests/client/diagnostics/testbed_peers.h"
#include "tests/client/pingers/pinger_test_support.h"

namespace {

struct Outcome {
  bool hadResult = false;
  QJsonObject json;
  std::string error;
};

class SpeedtestAcrossALink : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    // The free link's figures are latencies of a few milliseconds, which the other tests' load
    // would decide: this thread, the namespaces' threads and the testbed it starts run ahead of
    // that load where the test may raise its priority (a container without the right to does
    // not, and the margins below still hold there).
    previousNice = getpriority(PRIO_PROCESS, 0);
    raisedPriority = setpriority(PRIO_PROCESS, 0, -10) == 0;
    std::string error;
    client = testns::Namespace::create(error);
    ASSERT_TRUE(client) << error;
    server = testns::Namespace::create(error);
    ASSERT_TRUE(server) << error;
    ASSERT_TRUE(testns::add_veth_pair(*client, "c0", *server, "s0", error)) << error;
    ASSERT_TRUE(client->add_address("c0", "10.62.0.1/24", error)) << error;
    ASSERT_TRUE(server->add_address("s0", "10.62.0.2/24", error)) << error;
    testbed = std::make_unique<DiagnosticsTestbed>(*server, "10.62.0.2", *client);
    ASSERT_EQ(testbed->error(), "");
  }
  void TearDown() override {
    testbed.reset();
    if (raisedPriority) setpriority(PRIO_PROCESS, 0, previousNice);
  }

  // Both directions limited to `rate`, with a queue that holds `latency` and a token bucket of
  // `burst`; `change` replaces the link's shaping.
  void shape(const char* verb, const QString& rate, const QString& burst, const QString& latency) {
    for (auto [ns, dev] : {std::pair{client.get(), "c0"}, std::pair{server.get(), "s0"}}) {
      ASSERT_TRUE(
          run_in(*ns, QStringLiteral("/usr/sbin/tc"),
                 QStringLiteral("qdisc %1 dev %2 root tbf rate %3 burst %4 latency %5")
                     .arg(QString::fromLatin1(verb), QString::fromLatin1(dev), rate, burst, latency)
                     .split(QLatin1Char(' '))));
    }
  }

  Outcome measure() {
    Outcome outcome;
    run_with_event_loop(*client, [&] {
      Speedtest::Endpoints e = testbed->speedEndpoints();
      e.testSec = 5;
      e.uploadPreTestSec = 1;
      e.baselineMs = 1500;
      e.uploadBytes = 25'000'000;
      Speedtest test(true, true, true, nullptr, e);
      bool ended = false;
      QObject::connect(&test, &DiagnosticTest::finished, &test, [&](DiagnosticTest::Result* r) {
        ended = true;
        outcome.hadResult = r != nullptr;
        if (r) outcome.json = r->toJson();
      });
      QObject::connect(&test, &DiagnosticTest::errorOccurred, &test,
                       [&](const QString& text) { outcome.error = text.toStdString(); });
      test.start();
      EXPECT_TRUE(wait_for([&] { return ended; }, 90000));
    });
    return outcome;
  }

  std::unique_ptr<testns::Namespace> client, server;
  std::unique_ptr<DiagnosticsTestbed> testbed;
  int previousNice = 0;
  bool raisedPriority = false;
};

}  // namespace

TEST_F(SpeedtestAcrossALink, SpeedsFollowTheRateAndOnlyAShapedLinkBloats) {
  shape("add", QStringLiteral("5mbit"), QStringLiteral("32kbit"), QStringLiteral("400ms"));
  const Outcome shaped = measure();
  ASSERT_TRUE(shaped.hadResult) << shaped.error;
  // The free link is fast but no longer unbounded: a veth at full speed keeps two cores busy, and
  // the loaded pings then wait for a core instead of a queue.
  shape("change", QStringLiteral("1gbit"), QStringLiteral("1mb"), QStringLiteral("2ms"));
  const Outcome free = measure();
  ASSERT_TRUE(free.hadResult) << free.error;

  const double shapedDown = shaped.json["downloadSpeed"].toDouble();
  const double shapedUp = shaped.json["uploadSpeed"].toDouble();

  const QJsonObject freeBloat = free.json["bufferbloat"].toObject();
  const QJsonObject shapedBloat = shaped.json["bufferbloat"].toObject();
  const int freeIncrease =
      std::max(freeBloat["downloadRtt"].toInt(), freeBloat["uploadRtt"].toInt()) -
      freeBloat["noloadRtt"].toInt();
  const int shapedIncrease =
      std::max(shapedBloat["downloadRtt"].toInt(), shapedBloat["uploadRtt"].toInt()) -
      shapedBloat["noloadRtt"].toInt();
  const std::string rtts = QStringLiteral("free %1/%2/%3 shaped %4/%5/%6")
                               .arg(freeBloat["noloadRtt"].toInt())
                               .arg(freeBloat["downloadRtt"].toInt())
                               .arg(freeBloat["uploadRtt"].toInt())
                               .arg(shapedBloat["noloadRtt"].toInt())
                               .arg(shapedBloat["downloadRtt"].toInt())
                               .arg(shapedBloat["uploadRtt"].toInt())
                               .toStdString();
  const std::string figures =
      QStringLiteral("free %1/%2 Mbit/s +%3 ms %4; shaped %5/%6 Mbit/s +%7 ms %8")
          .arg(free.json["downloadSpeed"].toDouble(), 0, 'f', 1)
          .arg(free.json["uploadSpeed"].toDouble(), 0, 'f', 1)
          .arg(freeIncrease)
          .arg(freeBloat["grade"].toString())
          .arg(shapedDown, 0, 'f', 1)
          .arg(shapedUp, 0, 'f', 1)
          .arg(shapedIncrease)
          .arg(shapedBloat["grade"].toString())
          .toStdString();
  RecordProperty("rtts", rtts);
  RecordProperty("figures", figures);
  // A failure names every figure of both runs (rtts: no load / download / upload in ms).
  SCOPED_TRACE("rtts " + rtts + "; " + figures);

  EXPECT_GT(shapedDown, 2.5);
  EXPECT_LT(shapedDown, 6.0);
  EXPECT_GT(shapedUp, 2.5);
  EXPECT_LT(shapedUp, 6.0);
  EXPECT_GT(free.json["downloadSpeed"].toDouble(), 3 * shapedDown);
  EXPECT_GT(free.json["uploadSpeed"].toDouble(), 3 * shapedUp);

  // Loaded latency grows through the deep queue only. A busy machine adds some noise to every
  // figure, so the margins are wide, and the slow link's queue holds enough to rise well beyond
  // that noise (150-400 ms, quiet or with twelve busy loops on the test's two cores). Which
  // direction's pings catch the queue full depends on how the streams' requests fall, so the
  // worse direction of each run is compared.
  EXPECT_GE(shapedIncrease, 20);
  EXPECT_GE(shapedIncrease, freeIncrease + 20);
  EXPECT_LT(freeIncrease, 60);
  // An idle veth answers within a millisecond (counted as 1 ms), so the runs can be graded.
  const QString freeGrade = freeBloat["grade"].toString();
  EXPECT_TRUE(freeGrade.isEmpty() || freeGrade == "A+" || freeGrade == "A" || freeGrade == "B")
      << freeGrade.toStdString();
  const QString shapedGrade = shapedBloat["grade"].toString();
  EXPECT_TRUE(shapedGrade == "B" || shapedGrade == "C" || shapedGrade == "D" || shapedGrade == "F")
      << shapedGrade.toStdString();
}
