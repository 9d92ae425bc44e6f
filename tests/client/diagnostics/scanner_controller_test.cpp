// The scanner: its two slots, the reports of its tests, stopping, errors and the tools' settings.
#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/platform/sim/sim_system_resolvers.h"
#include "client/settings/disk_storage.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/loopback_dns_peer.h"

namespace {

struct Event {
  std::string what;
  ScannerController::Test test;
  QJsonObject report;
  QString error;
};

class Scanner : public ::testing::Test {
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
    services.account = [] { return AccountLocation{"Isp", "City", "Country", "203.0.113.9"}; };
    services.prepare = [this](DiagnosticTest& test) {
      if (auto* dns = qobject_cast<DnsTest*>(&test)) {
        DnsTest::Server local;
        local.address = QHostAddress("127.0.0.4");
        dns->setBuiltinServers({local});
        dns->setDnsPort(dnsPeer->port());
      }
    };
    scanner = std::make_unique<ScannerController>(std::move(services));
    for (const auto& entry : {std::pair{&ScannerController::started, "started"},
                              std::pair{&ScannerController::updated, "updated"},
                              std::pair{&ScannerController::finished, "finished"}}) {
      const char* const name = entry.second;
      QObject::connect(scanner.get(), entry.first, scanner.get(),
                       [this, name](ScannerController::Test t, const QJsonObject& r) {
                         events.push_back({name, t, r, {}});
                       });
    }
    QObject::connect(scanner.get(), &ScannerController::errorOccurred, scanner.get(),
                     [this](ScannerController::Test t, const QString& e) {
                       events.push_back({"error", t, {}, e});
                     });
  }

  const Event* last(const std::string& what, ScannerController::Test test) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->what == what && it->test == test) return &*it;
    }
    return nullptr;
  }
  bool finishedOf(ScannerController::Test test) const { return last("finished", test) != nullptr; }

  QTemporaryDir dir;
  DiskStorage storage;
  SimIcmpEcho echo;
  SimSystemResolvers resolvers;
  std::unique_ptr<LoopbackDnsPeer> dnsPeer;
  std::unique_ptr<ScannerController> scanner;
  std::vector<Event> events;
};

}  // namespace

TEST_F(Scanner, APingTestReportsStartProgressAndEnd) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  scanner->setTcpPingIntervalMs(500);
  ASSERT_TRUE(scanner->startPingTest(Pinger::Tcp, "127.0.0.1", 2, server.serverPort()));
  EXPECT_EQ(scanner->currentTest(), ScannerController::Ping);
  ASSERT_TRUE(wait_for([&] { return finishedOf(ScannerController::Ping); }, 20000));
  EXPECT_EQ(scanner->currentTest(), ScannerController::NoTest);
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events.front().what, "started");
  const QJsonObject header = events.front().report;
  EXPECT_EQ(header["isp"].toString(), "Isp");
  EXPECT_EQ(header["ip"].toString(), "203.0.113.9");
  EXPECT_FALSE(header.contains("networkInterface"));
  EXPECT_FALSE(header.contains("result"));
  const Event* progress = last("updated", ScannerController::Ping);
  ASSERT_TRUE(progress);
  EXPECT_TRUE(progress->report.contains("duration"));
  EXPECT_EQ(progress->report["timestamp"], header["timestamp"]);
  const QJsonObject report = last("finished", ScannerController::Ping)->report;
  EXPECT_EQ(report["result"].toObject()["received"].toInt(), 2);
  EXPECT_EQ(report["result"].toObject()["port"].toInt(), server.serverPort());
  EXPECT_GT(report["duration"].toInteger(), 0);
}

TEST_F(Scanner, RefusesASecondMainTestAndUnknownProtocols) {
  ScopedCapturedLog log;
  ASSERT_TRUE(scanner->startPingTest(Pinger::Icmp, "192.0.2.1", 0));
  EXPECT_FALSE(scanner->startDnsTest("example.com"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[Scanner] A test is already running"));
  EXPECT_FALSE(scanner->startPingTest(static_cast<Pinger::Protocol>(7), "192.0.2.1"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[Scanner] Invalid protocol: 7"));
  EXPECT_EQ(scanner->currentTest(), ScannerController::Ping);
  // A refused speed test still resets the shown state and speeds.
  QSignalSpy stateSpy(scanner.get(), &ScannerController::speedtestStateChanged);
  EXPECT_FALSE(scanner->startSpeedtest());
  EXPECT_EQ(scanner->speedtestState(), Speedtest::Ready);
  scanner->stop();
  const Event* end = last("finished", ScannerController::Ping);
  ASSERT_TRUE(end);
  // Stopped by the user: no result.
  EXPECT_FALSE(end->report.contains("result"));
}

TEST_F(Scanner, DnsAndRouteTraceRunSideBySide) {
  ASSERT_TRUE(scanner->startDnsTest("example.com"));
  ASSERT_TRUE(scanner->startMtrTest("192.0.2.50"));
  EXPECT_FALSE(scanner->startMtrTest("192.0.2.51"));
  scanner->stopMtr();
  EXPECT_TRUE(finishedOf(ScannerController::Mtr));
  EXPECT_EQ(scanner->currentTest(), ScannerController::Dns);
  ASSERT_TRUE(scanner->startMtrTest("192.0.2.50"));
  ASSERT_TRUE(wait_for([&] { return finishedOf(ScannerController::Dns); }, 20000));
  const QJsonObject dns = last("finished", ScannerController::Dns)->report;
  EXPECT_EQ(dns["result"].toObject()["systemDnsSpeedPerc"].toInt(), 100);
  EXPECT_TRUE(scanner->mtrTest() != nullptr);
  scanner->stop();
  EXPECT_EQ(scanner->mtrTest(), nullptr);
  // The simulated target answered: the trace ends with its result even when stopped.
  const QJsonObject mtr = last("finished", ScannerController::Mtr)->report;
  EXPECT_TRUE(mtr.contains("result"));
}

TEST_F(Scanner, ATestErrorEndsTheReportBeforeTheErrorIsForwarded) {
  resolvers.set({});
  ASSERT_TRUE(scanner->startDnsTest("example.com"));
  ASSERT_TRUE(wait_for([&] { return last("error", ScannerController::Dns) != nullptr; }));
  std::vector<std::string> order;
  for (const Event& e : events) order.push_back(e.what);
  EXPECT_EQ(order, (std::vector<std::string>{"started", "finished", "error"}));
  const QJsonObject report = last("finished", ScannerController::Dns)->report;
  EXPECT_FALSE(report.contains("result"));
  EXPECT_FALSE(report.contains("error"));
  EXPECT_EQ(last("error", ScannerController::Dns)->error,
            "Cannot determine the system DNS servers");
  EXPECT_EQ(scanner->currentTest(), ScannerController::NoTest);
}

TEST_F(Scanner, ToolSettingsClampAndReset) {
  QSignalSpy ping(scanner.get(), &ScannerController::pingIntervalMsChanged);
  scanner->setPingIntervalMs(100);
  EXPECT_EQ(scanner->pingIntervalMs(), 500);
  ASSERT_EQ(ping.size(), 1);
  EXPECT_EQ(ping[0][0].toInt(), 500);
  scanner->setPingIntervalMs(400);  // also 500: nothing changes
  EXPECT_EQ(ping.size(), 1);

  QSignalSpy mtr(scanner.get(), &ScannerController::mtrIntervalMsChanged);
  scanner->setMtrIntervalMs(100);
  EXPECT_EQ(storage.internet_diagnostic.mtr_interval_ms.value(), 100);
  ASSERT_EQ(mtr.size(), 1);
  EXPECT_EQ(mtr[0][0].toInt(), 500);  // what reads give, as the other settings announce
  EXPECT_EQ(scanner->mtrIntervalMs(), 500);

  QSignalSpy size(scanner.get(), &ScannerController::mtrPingSizeChanged);
  scanner->setMtrPingSize(0);
  EXPECT_EQ(storage.internet_diagnostic.mtr_ping_size.value(), 0);
  EXPECT_EQ(size[0][0].toInt(), 1);

  for (const auto& [written, stored] :
       std::vector<std::pair<int, int>>{{70000, 65535}, {-5, 0}, {443, 443}}) {
    scanner->setTcpPort(written);
    EXPECT_EQ(scanner->tcpPort(), stored);
  }
  QSignalSpy port(scanner.get(), &ScannerController::tcpPortChanged);
  scanner->resetTcpPort();
  scanner->resetTcpPort();  // a reset always announces, also at the default
  ASSERT_EQ(port.size(), 2);
  EXPECT_EQ(port[1][0].toInt(), 0);
  scanner->resetMtrIntervalMs();
  EXPECT_EQ(scanner->mtrIntervalMs(), 1000);
}

TEST_F(Scanner, HistoryThatIsNoArrayReadsEmpty) {
  ScopedCapturedLog log;
  EXPECT_TRUE(scanner->getSpeedtestHistory().isEmpty());
  EXPECT_FALSE(log.writer->contains(LogLevel::Warning, "[Scanner] Invalid speedtest history data"));
  for (const char* text : {"{\"a\":1}", "not json"}) {
    storage.internet_diagnostic.speedtest_result.set_value(QString::fromLatin1(text));
    EXPECT_TRUE(scanner->getSpeedtestHistory().isEmpty());
  }
  EXPECT_EQ(log.writer->count(LogLevel::Warning, "[Scanner] Invalid speedtest history data"), 2u);
  storage.internet_diagnostic.speedtest_result.set_value("[{\"a\":1}]");
  EXPECT_EQ(scanner->getSpeedtestHistory().size(), 1);
}

TEST_F(Scanner, SelectingAnUnknownInterfaceWithoutModelRunsUnbound) {
  QSignalSpy spy(scanner.get(), &ScannerController::selectedInterfaceMacChanged);
  scanner->setSelectedInterfaceMac("02:00:00:00:00:01");
  scanner->setSelectedInterfaceMac("02:00:00:00:00:01");
  EXPECT_EQ(spy.size(), 1);
  scanner->resetSelectedInterfaceMac();
  EXPECT_EQ(spy.size(), 2);
  EXPECT_EQ(ScannerController::testName(ScannerController::Speedtest), "speedtest");
  EXPECT_EQ(ScannerController::testName(static_cast<ScannerController::Test>(9)), "");
}
