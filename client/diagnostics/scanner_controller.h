#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "client/common/service_hooks.h"
#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/speedtest.h"
#include "client/pingers/pinger.h"

class DiskStorage;
class HostResolver;
class IcmpEcho;
class NetworkInterfacesModel;
class SystemResolvers;
struct NetworkInterface;

// Where the signed-in account says the user is (all empty without an account).
struct AccountLocation {
  QString isp;
  QString city;
  QString country;
  QString ip;
};

// The hosts that the steps of a whole scan (ScannerController::start) measure; a step without its
// host ends with an error. The route trace of a scan ends by itself after `mtrDurationMs`.
struct ScanTargets {
  QString dnsHost;
  QString pingHost;
  QString mtrHost;
  int mtrDurationMs = 10000;
};

// What the scanner runs its tests over. Any member may be missing: ICMP pings and route traces
// need `icmp`, the DNS test `resolvers`, the persisted tool settings `storage`; without
// `interfaces` tests run unbound; without `resolver` tests look names up on the system's own.
struct ScannerServices {
  IcmpEcho* icmp = nullptr;
  HostResolver* resolver = nullptr;
  SystemResolvers* resolvers = nullptr;
  NetworkInterfacesModel* interfaces = nullptr;
  DiskStorage* storage = nullptr;
  std::function<AccountLocation()> account;
  // Called with every new test before it starts (the built-in addresses of the speed and DNS
  // tests can be set here).
  std::function<void(DiagnosticTest&)> prepare;
  ScanTargets scan;
  // When set, asked for the targets as each scan starts (what the program measures changes while
  // it runs: the monitored hosts, the routed game's server); `scan` is not used then.
  std::function<ScanTargets()> scan_targets;
  // The hooks above, for the check of the one who gives them; the program binds the tests to
  // its own interfaces and names the signed-in account.
  ServiceHooks hooks() const {
    return {{"icmp", icmp != nullptr},
            optional_hook("resolver"),
            {"resolvers", resolvers != nullptr},
            {"interfaces", interfaces != nullptr},
            {"storage", storage != nullptr},
            {"account", bool(account)},
            optional_hook("prepare"),
            optional_hook("scan_targets")};
  }
};

// The one object through which the network analyzer runs its tests: one DNS, ping or speed test
// at a time in the main slot and one route trace beside it, each bound to the chosen interface,
// reported as JSON through started/updated/finished. Keeps the last twenty successful speed tests
// and the tools' settings. GUI thread.
class ScannerController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Test currentTest READ currentTest NOTIFY currentTestChanged)
  Q_PROPERTY(QString selectedInterfaceMac READ selectedInterfaceMac WRITE setSelectedInterfaceMac
                 RESET resetSelectedInterfaceMac NOTIFY selectedInterfaceMacChanged)
  Q_PROPERTY(Speedtest::State speedtestState READ speedtestState NOTIFY speedtestStateChanged)
  Q_PROPERTY(
      float speedtestDownloadSpeed READ speedtestDownloadSpeed NOTIFY speedtestDownloadSpeedChanged)
  Q_PROPERTY(
      float speedtestUploadSpeed READ speedtestUploadSpeed NOTIFY speedtestUploadSpeedChanged)
  Q_PROPERTY(int pingIntervalMs READ pingIntervalMs WRITE setPingIntervalMs RESET
                 resetPingIntervalMs NOTIFY pingIntervalMsChanged)
  Q_PROPERTY(int tcpPingIntervalMs READ tcpPingIntervalMs WRITE setTcpPingIntervalMs RESET
                 resetTcpPingIntervalMs NOTIFY tcpPingIntervalMsChanged)
  Q_PROPERTY(int mtrIntervalMs READ mtrIntervalMs WRITE setMtrIntervalMs RESET resetMtrIntervalMs
                 NOTIFY mtrIntervalMsChanged)
  Q_PROPERTY(int mtrPingSize READ mtrPingSize WRITE setMtrPingSize RESET resetMtrPingSize NOTIFY
                 mtrPingSizeChanged)
  Q_PROPERTY(int tcpPort READ tcpPort WRITE setTcpPort RESET resetTcpPort NOTIFY tcpPortChanged)
  Q_PROPERTY(int defaultPingIntervalMs READ defaultPingIntervalMs CONSTANT)
  Q_PROPERTY(int defaultTcpPingIntervalMs READ defaultTcpPingIntervalMs CONSTANT)
  Q_PROPERTY(int defaultMtrIntervalMs READ defaultMtrIntervalMs CONSTANT)
  Q_PROPERTY(int defaultTcpPort READ defaultTcpPort CONSTANT)

 public:
  enum Test { NoTest = 0, Dns = 1, Ping = 2, Speedtest = 3, Mtr = 4 };
  Q_ENUM(Test)

  static constexpr int kHistoryLength = 20;

  explicit ScannerController(ScannerServices services, QObject* parent = nullptr);
  ~ScannerController() override;

  // "no-test", "dns", "ping", "speedtest", "mtr"; empty for anything else.
  static QString testName(Test test);

  Q_INVOKABLE bool startPingTest(Pinger::Protocol proto, const QString& host, int pingCount = 4,
                                 int port = 0);
  Q_INVOKABLE bool startDnsTest(const QString& host);
  Q_INVOKABLE bool startSpeedtest(bool testDl = true, bool testUl = true, bool bufferbloat = false);
  Q_INVOKABLE bool startMtrTest(const QString& host);
  Q_INVOKABLE void stop();
  // Replaces the hook that every new test passes before it starts (tests point the speed test at
  // a local service with it).
  void setTestPreparation(std::function<void(DiagnosticTest&)> prepare) {
    services_.prepare = std::move(prepare);
  }
  Q_INVOKABLE void stopMtr();
  Q_INVOKABLE QJsonArray getSpeedtestHistory();

  // A scan: the chosen tests one after another (DNS, ping, speed test, route trace). The end of
  // each goes out as testDone(test, report) instead of finished; finished(NoTest, report) comes
  // once after the last, with every step's outcome under "tests". stop() ends the scan after the
  // running step. False while any test or scan runs.
  Q_INVOKABLE bool start(bool dns, bool ping, bool speed, bool mtr);
  bool isScanRunning() const { return scan_ != nullptr; }
  // Fixed targets for every later scan, in place of the services' provider.
  void setScanTargets(ScanTargets targets) {
    services_.scan = std::move(targets);
    services_.scan_targets = nullptr;
  }

  Test currentTest() const { return currentTest_; }
  QString selectedInterfaceMac() const { return selectedInterfaceMac_; }
  void setSelectedInterfaceMac(const QString& mac);
  void resetSelectedInterfaceMac();
  Speedtest::State speedtestState() const { return speedtestState_; }
  float speedtestDownloadSpeed() const { return downloadSpeed_; }
  float speedtestUploadSpeed() const { return uploadSpeed_; }

  int pingIntervalMs();
  void setPingIntervalMs(int value);
  Q_INVOKABLE void resetPingIntervalMs();
  int tcpPingIntervalMs();
  void setTcpPingIntervalMs(int value);
  Q_INVOKABLE void resetTcpPingIntervalMs();
  int mtrIntervalMs();
  void setMtrIntervalMs(int value);
  Q_INVOKABLE void resetMtrIntervalMs();
  int mtrPingSize();
  void setMtrPingSize(int value);
  Q_INVOKABLE void resetMtrPingSize();
  int tcpPort();
  void setTcpPort(int value);
  Q_INVOKABLE void resetTcpPort();
  int defaultPingIntervalMs() const { return 1000; }
  int defaultTcpPingIntervalMs() const { return 1000; }
  int defaultMtrIntervalMs() const { return 1000; }
  int defaultTcpPort() const { return 0; }

  // The running tests, for owners and tests that look inside.
  DiagnosticTest* mainTest() const { return test_; }
  DiagnosticTest* mtrTest() const { return mtrTest_; }

 signals:
  void currentTestChanged(ScannerController::Test value);
  void selectedInterfaceMacChanged(const QString& value);
  void speedtestStateChanged(Speedtest::State value);
  void speedtestDownloadSpeedChanged(float value);
  void speedtestUploadSpeedChanged(float value);
  void errorOccurred(ScannerController::Test test, const QString& error);
  void started(ScannerController::Test test, const QJsonObject& report);
  void updated(ScannerController::Test test, const QJsonObject& report);
  void finished(ScannerController::Test test, const QJsonObject& report);
  // One step of a scan has ended; `report` is what finished would carry (the result under
  // "result").
  void testDone(ScannerController::Test test, const QJsonObject& report);
  void pingIntervalMsChanged(int val);
  void tcpPingIntervalMsChanged(int val);
  void mtrIntervalMsChanged(int val);
  void mtrPingSizeChanged(int val);
  void tcpPortChanged(int val);

 private:
  struct Binding {
    bool refused = false;
    std::shared_ptr<NetworkInterface> iface;
    QHostAddress address;
  };

  bool startTest(DiagnosticTest* test, Test kind);
  bool startMtr(DiagnosticTest* test);
  Binding resolveBinding();
  QJsonObject reportHeader(const Binding& binding) const;
  void onMainFinished(DiagnosticTest::Result* result);
  void onMtrFinished(DiagnosticTest::Result* result);
  void onOwnError(Test test, const QString& error);
  void setCurrentTest(Test test);
  void setSpeedtestState(Speedtest::State state);
  void setDownloadSpeed(float value);
  void setUploadSpeed(float value);
  void appendHistory(const QJsonObject& report);
  void reportEnd(Test test, const QJsonObject& report);
  // A scan under way (scanner_scan.cpp).
  struct Scan {
    int id = 0;
    std::deque<Test> steps;
    // The step whose test is starting or running; NoTest between steps.
    Test running = NoTest;
    bool stopped = false;
    QJsonArray tests;
    qint64 timestamp = 0;
    QElapsedTimer clock;
  };
  bool refusedDuringScan(Test test) const;
  void scheduleScanStep();
  void runNextScanStep();
  QString startScanStep(Test step);
  void endScanStep(Test test, const QJsonObject& report);
  void recordScanError(Test test, const QString& error);
  void stopScan();

  ScannerServices services_;
  Test currentTest_ = NoTest;
  Speedtest::State speedtestState_ = Speedtest::Ready;
  float downloadSpeed_ = 0.f;
  float uploadSpeed_ = 0.f;
  QJsonObject report_;
  QElapsedTimer testStart_;
  QPointer<DiagnosticTest> test_;
  bool stoppedByUser_ = false;
  QJsonObject mtrReport_;
  QElapsedTimer mtrStart_;
  QPointer<DiagnosticTest> mtrTest_;
  QString selectedInterfaceMac_;
  std::unique_ptr<Scan> scan_;
  int scanCount_ = 0;
};
