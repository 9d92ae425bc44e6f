// The scanner's whole scan: the steps it runs for the chosen tests, their order, what goes out at
// each end, steps that cannot run or fail, stopping, and what it refuses while it runs.
#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_system_resolvers.h"
#include "client/settings/disk_storage.h"
#include "tests/client/diagnostics/testbed_peers.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/loopback_dns_peer.h"

namespace {

struct ScanEvent {
  std::string what;  // "done", "finished", "error"
  ScannerController::Test test;
  QJsonObject report;
  QString error;
};

class Scan : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    resolvers.set({"127.0.0.4"});
    dnsPeer = std::make_unique<LoopbackDnsPeer>(QHostAddress("127.0.0.4"));
    dnsPeer->addRecord("example.com", QHostAddress("192.0.2.1"));
    ScannerServices services;
    services.icmp = &echo;
    services.resolvers = &resolvers;
    services.storage = &storage;
    services.scan = {"example.com", "127.0.0.1", "127.0.0.1", 1500};
    services.prepare = [this](DiagnosticTest& test) {
      if (auto* dns = qobject_cast<DnsTest*>(&test)) {
        DnsTest::Server local;
        local.address = QHostAddress("127.0.0.4");
        dns->setBuiltinServers({local});
        dns->setDnsPort(dnsPeer->port());
      }
      if (auto* speed = qobject_cast<Speedtest*>(&test); speed && testbed) {
        speed->setEndpoints(testbed->speedEndpoints());
      }
    };
    scanner = std::make_unique<ScannerController>(std::move(services));
    scanner->setPingIntervalMs(500);
    QObject::connect(scanner.get(), &ScannerController::testDone, scanner.get(),
                     [this](ScannerController::Test t, const QJsonObject& r) {
                       events.push_back({"done", t, r, {}});
                     });
    QObject::connect(scanner.get(), &ScannerController::finished, scanner.get(),
                     [this](ScannerController::Test t, const QJsonObject& r) {
                       events.push_back({"finished", t, r, {}});
                     });
    QObject::connect(scanner.get(), &ScannerController::errorOccurred, scanner.get(),
                     [this](ScannerController::Test t, const QString& e) {
                       events.push_back({"error", t, {}, e});
                     });
  }

  bool scanEnded() const {
    for (const ScanEvent& e : events) {
      if (e.what == "finished" && e.test == ScannerController::NoTest) return true;
    }
    return false;
  }
  // "done:dns", "error:ping", "finished:no-test", ... in order.
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (const ScanEvent& e : events)
      out.push_back(e.what + ":" + ScannerController::testName(e.test).toStdString());
    return out;
  }
  QJsonObject scanReport() const {
    for (const ScanEvent& e : events) {
      if (e.what == "finished") return e.report;
    }
    return {};
  }

  QTemporaryDir dir;
  DiskStorage storage;
  SimIcmpEcho echo;
  SimSystemResolvers resolvers;
  std::unique_ptr<LoopbackDnsPeer> dnsPeer;
  std::unique_ptr<DiagnosticsTestbed> testbed;
  std::unique_ptr<ScannerController> scanner;
  std::vector<ScanEvent> events;
};

}  // namespace

TEST_F(Scan, StepsFollowTheFlagsInStepOrderAndTheScanEndsOnce) {
  struct Case {
    const char* name;
    bool dns, ping, speed, mtr;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"nothing chosen", false, false, false, false, {"finished:no-test"}},
      {"ping alone", false, true, false, false, {"done:ping", "finished:no-test"}},
      {"route trace after ping",
       false,
       true,
       false,
       true,
       {"done:ping", "done:mtr", "finished:no-test"}},
      {"dns before the route trace",
       true,
       false,
       false,
       true,
       {"done:dns", "done:mtr", "finished:no-test"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    ASSERT_TRUE(scanner->start(c.dns, c.ping, c.speed, c.mtr));
    EXPECT_TRUE(scanner->isScanRunning());
    ASSERT_TRUE(wait_for([&] { return scanEnded(); }, 30000));
    EXPECT_FALSE(scanner->isScanRunning());
    EXPECT_EQ(order(), c.expected);
    // Every step ran to a result, which the step's notice carries under "result".
    const QJsonArray tests = scanReport()["tests"].toArray();
    ASSERT_EQ(tests.size(), static_cast<qsizetype>(c.expected.size() - 1));
    for (std::size_t i = 0; i + 1 < c.expected.size(); ++i) {
      EXPECT_FALSE(events[i].report["result"].toObject().isEmpty()) << c.expected[i];
      EXPECT_EQ("done:" + tests[i].toObject()["test"].toString().toStdString(), c.expected[i]);
      EXPECT_FALSE(tests[i].toObject()["result"].toObject().isEmpty());
    }
    EXPECT_EQ(scanner->currentTest(), ScannerController::NoTest);
  }
}

TEST_F(Scan, AllFourStepsWithTheSpeedTestAgainstTheTestbed) {
  testbed = std::make_unique<DiagnosticsTestbed>();
  if (!testbed->error().empty()) GTEST_SKIP() << testbed->error();
  std::vector<Speedtest::State> states;
  QObject::connect(scanner.get(), &ScannerController::speedtestStateChanged, scanner.get(),
                   [&](Speedtest::State s) { states.push_back(s); });
  ASSERT_TRUE(scanner->start(true, true, true, true));
  ASSERT_TRUE(wait_for([&] { return scanEnded(); }, 90000));
  EXPECT_EQ(order(), (std::vector<std::string>{"done:dns", "done:ping", "done:speedtest",
                                               "done:mtr", "finished:no-test"}));
  const QJsonObject speed = events[2].report["result"].toObject();
  EXPECT_GT(speed["downloadSpeed"].toDouble(), 0);
  EXPECT_TRUE(speed.contains("bufferbloat"));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), Speedtest::Done);
  // The speed step is kept in the history as any speed test is.
  EXPECT_EQ(scanner->getSpeedtestHistory().size(), 1);
}

TEST_F(Scan, AStepWithoutTargetFailsAndTheScanGoesOn) {
  ScanTargets targets{"example.com", "", "127.0.0.1", 1500};
  scanner->setScanTargets(targets);
  ASSERT_TRUE(scanner->start(false, true, false, true));
  ASSERT_TRUE(wait_for([&] { return scanEnded(); }, 30000));
  EXPECT_EQ(order(),
            (std::vector<std::string>{"done:ping", "error:ping", "done:mtr", "finished:no-test"}));
  EXPECT_FALSE(events[0].report.contains("result"));
  EXPECT_EQ(events[1].error, "No target is set for the ping test");
  const QJsonArray tests = scanReport()["tests"].toArray();
  ASSERT_EQ(tests.size(), 2);
  EXPECT_EQ(tests[0].toObject()["error"].toString(), "No target is set for the ping test");
  EXPECT_FALSE(tests[1].toObject().contains("error"));
}

TEST_F(Scan, AFailingStepEndsBeforeItsErrorAndTheNextStepRuns) {
  resolvers.set({});
  ASSERT_TRUE(scanner->start(true, true, false, false));
  ASSERT_TRUE(wait_for([&] { return scanEnded(); }, 30000));
  EXPECT_EQ(order(),
            (std::vector<std::string>{"done:dns", "error:dns", "done:ping", "finished:no-test"}));
  EXPECT_EQ(events[1].error, "Cannot determine the system DNS servers");
  EXPECT_EQ(scanReport()["tests"].toArray()[0].toObject()["error"].toString(),
            "Cannot determine the system DNS servers");
}

TEST_F(Scan, StopEndsTheScanAfterTheRunningStep) {
  // Echoes that never come back keep the ping step running until it is stopped.
  echo.setScript([](const IcmpEchoRequest&) { return std::nullopt; });
  ASSERT_TRUE(scanner->start(false, true, false, true));
  ASSERT_TRUE(wait_for([&] { return scanner->currentTest() == ScannerController::Ping; }));
  scanner->stop();
  ASSERT_TRUE(wait_for([&] { return scanEnded(); }));
  EXPECT_EQ(order(), (std::vector<std::string>{"done:ping", "finished:no-test"}));
  EXPECT_FALSE(events[0].report.contains("result"));
  EXPECT_EQ(scanner->mtrTest(), nullptr);
  // Stopped between two steps: none of the rest runs.
  events.clear();
  echo.setScript({});
  ASSERT_TRUE(scanner->start(false, true, false, true));
  scanner->stop();
  ASSERT_TRUE(wait_for([&] { return scanEnded(); }));
  EXPECT_EQ(order(), (std::vector<std::string>{"finished:no-test"}));
}

TEST_F(Scan, NothingElseStartsWhileAScanRuns) {
  ASSERT_TRUE(scanner->startPingTest(Pinger::Icmp, "127.0.0.1", 0));
  EXPECT_FALSE(scanner->start(false, true, false, false)) << "a tool test runs";
  scanner->stop();
  ASSERT_TRUE(wait_for([&] { return scanner->currentTest() == ScannerController::NoTest; }));
  events.clear();

  ASSERT_TRUE(scanner->start(false, true, false, true));
  EXPECT_FALSE(scanner->start(true, false, false, false)) << "a second scan";
  // Between the steps the slots are free, and still taken by the scan.
  EXPECT_FALSE(scanner->startDnsTest("example.com"));
  EXPECT_FALSE(scanner->startMtrTest("127.0.0.1"));
  ASSERT_TRUE(wait_for([&] { return scanEnded(); }, 30000));
  EXPECT_EQ(order(), (std::vector<std::string>{"done:ping", "done:mtr", "finished:no-test"}));
  // Afterwards a single test ends with its own finished again.
  events.clear();
  ASSERT_TRUE(scanner->startPingTest(Pinger::Icmp, "127.0.0.1", 1));
  ASSERT_TRUE(wait_for([&] { return !events.empty(); }));
  EXPECT_EQ(order(), (std::vector<std::string>{"finished:ping"}));
}

TEST_F(Scan, StopDuringTheRouteTraceEndsTheScan) {
  scanner->setScanTargets({"", "127.0.0.1", "127.0.0.1", 60000});
  ASSERT_TRUE(scanner->start(false, true, false, true));
  ASSERT_TRUE(wait_for([&] { return scanner->mtrTest() != nullptr; }, 30000));
  scanner->stop();
  ASSERT_TRUE(wait_for([&] { return scanEnded(); }));
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(order().front(), "done:ping");
  EXPECT_EQ(order()[1], "done:mtr");
  EXPECT_EQ(order().back(), "finished:no-test");
  EXPECT_FALSE(scanner->isScanRunning());
  EXPECT_EQ(scanner->mtrTest(), nullptr);
  EXPECT_TRUE(scanner->start(false, false, false, false)) << "a new scan may start";
}
