/*
 * Runs network tests in two independent slots, one for a DNS, ping or speed test and one for an
 * MTR trace, and builds a JSON report for each run. A start resolves the chosen network interface
 * to a bind address, wires the test's signals, writes the report's header and then starts the
 * test. Partial results go out as copies of that report, and the finish handler adds result and
 * duration, clears the slot and hands the report to reportEnd. Stopping or failing a test calls
 * its stop(), so the report is closed by the finish handler in those cases too. Tool settings are
 * read from the settings store at every call, with limits applied on reading.
 */
#include "client/diagnostics/scanner_controller.h"

#include <QDateTime>
#include <QJsonDocument>

#include <algorithm>
#include <stdexcept>

#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/ping_test.h"
#include "client/log/log.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/settings/disk_storage.h"

namespace {

constexpr int kDnsTestDurationMs = 5000;

// A value outside the port range moves to the nearest end: 70000 becomes 65535 and -1 becomes 0.
int clamp_port(int value) { return std::clamp(value, 0, 65535); }

}  // namespace

ScannerController::ScannerController(ScannerServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  // Runs before any receiver of the user interface: the report of the running test records the
  // error and the test is stopped.
  connect(this, &ScannerController::errorOccurred, this, &ScannerController::onOwnError);
  // Qt calls slots in the order they were connected, so this one gets the error after onOwnError
  // has written it into the report and called stop() on the test.
  connect(this, &ScannerController::errorOccurred, this, &ScannerController::recordScanError);
  if (services_.storage) {
    // The tools' settings announce their changes, whoever wrote them.
    DiskStorage::InternetDiagnostic& tools = services_.storage->internet_diagnostic;
    relay_changes(tools.ping_interval_ms, this, &ScannerController::pingIntervalMsChanged);
    relay_changes(tools.tcp_ping_interval_ms, this, &ScannerController::tcpPingIntervalMsChanged);
    // Like the ping size, the interval announces what reads give after the write (a stored value
    // below the floor reads as the floor).
    tools.mtr_interval_ms.on_changed(this,
                                     [this](int) { emit mtrIntervalMsChanged(mtrIntervalMs()); });
    // The value the signal brings is ignored and the getter is asked instead, so receivers get the
    // size that a trace would be started with.
    tools.mtr_ping_size.on_changed(this, [this](int) { emit mtrPingSizeChanged(mtrPingSize()); });
    relay_changes(tools.tcping_port, this, &ScannerController::tcpPortChanged);
  }
}

ScannerController::~ScannerController() = default;

// Has no default case: a value outside the enum leaves the switch and gives an empty string.
QString ScannerController::testName(Test test) {
  switch (test) {
    case NoTest:
      return QStringLiteral("no-test");
    case Dns:
      return QStringLiteral("dns");
    case Ping:
      return QStringLiteral("ping");
    case Speedtest:
      return QStringLiteral("speedtest");
    case Mtr:
      return QStringLiteral("mtr");
  }
  return {};
}

// Has three outcomes. An interface with an address binds the test to it. An interface chosen by
// MAC that is not found or has no address sets `refused`, and the start is abandoned instead of
// quietly using another route. Without a choice nothing is refused: if there is no interface list,
// no active interface or no address on it, the address stays null and the test starts unbound.
ScannerController::Binding ScannerController::resolveBinding() {
  Binding binding;
  if (!services_.interfaces) return binding;
  if (selectedInterfaceMac_.isEmpty()) {
    binding.iface = services_.interfaces->firstActiveInterface();
    if (!binding.iface) return binding;
  } else {
    binding.iface = services_.interfaces->interfaceByMac(selectedInterfaceMac_);
    if (!binding.iface) {
      log_error_format(boost::format("[Scanner] No interface found with mac address %1%") %
                       selectedInterfaceMac_.toStdString());
      binding.refused = true;
      return binding;
    }
  }
  binding.address = binding.iface->bindAddress();
  // The MAC is checked again because a missing address refuses the test just for an interface the
  // user chose; the default one goes on with a null address.
  if (binding.address.isNull() && !selectedInterfaceMac_.isEmpty()) {
    log_error_format(boost::format("[Scanner] No preferred address found for interface %1%") %
                     binding.iface->name.toStdString());
    binding.refused = true;
  }
  return binding;
}

// Builds the part of a report that is known before the test runs. The start methods keep it as the
// base to which result, duration and error are added later.
QJsonObject ScannerController::reportHeader(const Binding& binding) const {
  QJsonObject report;
  report["timestamp"] = QDateTime::currentSecsSinceEpoch();
  if (binding.iface) {
    const NetworkInterface& iface = *binding.iface;
    report["isp"] = iface.isp;
    report["city"] = iface.city;
    report["country"] = iface.country;
    const bool ipv4 = binding.address.protocol() == QAbstractSocket::IPv4Protocol;
    // The public address follows the family of the bind address. The IPv6 one is also taken when
    // the test binds to IPv4 but no public IPv4 address is known.
    report["ip"] = ipv4 && !iface.publicIPv4.isEmpty() ? iface.publicIPv4 : iface.publicIPv6;
    report["networkInterface"] =
        iface.toJson(false, services_.interfaces && services_.interfaces->multiInternetSwitchOn());
  } else {
    // With no interface to describe, the location comes from the account callback; if that is not
    // set either, the four fields are those of a default AccountLocation.
    const AccountLocation location = services_.account ? services_.account() : AccountLocation{};
    report["isp"] = location.isp;
    report["city"] = location.city;
    report["country"] = location.country;
    report["ip"] = location.ip;
  }
  return report;
}

// Takes charge of `test` whatever the outcome: when the start is refused the object is scheduled
// for deletion here, so callers must not use it after a false return. True means that the test was
// started, not that it is still running, since it may end inside start().
bool ScannerController::startTest(DiagnosticTest* test, Test kind) {
  if (currentTest_ != NoTest || refusedDuringScan(kind)) {
    log_error("[Scanner] A test is already running");
    test->deleteLater();
    return false;
  }
  log_info_format(boost::format("[Scanner] Start test: %1%") % testName(kind).toStdString());
  const Binding binding = resolveBinding();
  if (binding.refused) {
    test->deleteLater();
    return false;
  }
  if (!binding.address.isNull()) {
    log_info_format(boost::format("[Scanner] Bind to address %1%") %
                    binding.address.toString().toStdString());
    test->setBindAddress(binding.address);
  }
  if (services_.resolver) test->setResolver(services_.resolver);
  if (services_.prepare) services_.prepare(*test);
  connect(test, &DiagnosticTest::finished, this, &ScannerController::onMainFinished);
  connect(test, &DiagnosticTest::updated, this, [this, kind](const QJsonObject& result) {
    // Drops an update that arrives after the report was closed.
    if (currentTest_ == NoTest) return;
    // The partial result goes into a copy, so report_ itself never holds it. A test that the user
    // stops therefore ends with a report that has no half-done result in it.
    QJsonObject copy = report_;
    copy["result"] = result;
    copy["duration"] = testStart_.elapsed();
    emit updated(kind, copy);
  });
  // The error is sent out as the controller's own signal, tagged with the kind, and comes back
  // through onOwnError, which records it and stops the test.
  connect(test, &DiagnosticTest::errorOccurred, this,
          [this, kind](const QString& error) { emit errorOccurred(kind, error); });
  // The test and its kind must be set before start(): onMainFinished ignores a finish while
  // currentTest_ is NoTest, so a test ending at once would otherwise leave its report open.
  test_ = test;
  setCurrentTest(kind);
  // The report exists and `started` is out before the test runs: a test that ends at once (an
  // error at its start) then finishes after its start was announced.
  testStart_.start();
  report_ = reportHeader(binding);
  emit started(kind, report_);
  test->start();
  return true;
}

// The counterpart of startTest for the MTR slot, with its own test pointer, timer and report. It
// neither checks nor changes currentTest_, so a trace can run beside a ping, DNS or speed test. As
// there, a refused test is scheduled for deletion here.
bool ScannerController::startMtr(DiagnosticTest* test) {
  if (mtrTest_ || refusedDuringScan(Mtr)) {
    log_error("[Scanner] MTR test is already running");
    test->deleteLater();
    return false;
  }
  log_info("[Scanner] Start test: mtr");
  const Binding binding = resolveBinding();
  if (binding.refused) {
    test->deleteLater();
    return false;
  }
  if (!binding.address.isNull()) {
    log_info_format(boost::format("[Scanner] MTR bind to address %1%") %
                    binding.address.toString().toStdString());
    test->setBindAddress(binding.address);
  }
  if (services_.resolver) test->setResolver(services_.resolver);
  if (services_.prepare) services_.prepare(*test);
  connect(test, &DiagnosticTest::finished, this, &ScannerController::onMtrFinished);
  connect(test, &DiagnosticTest::updated, this, [this](const QJsonObject& result) {
    if (!mtrTest_) return;
    QJsonObject copy = mtrReport_;
    copy["result"] = result;
    copy["duration"] = mtrStart_.elapsed();
    emit updated(Mtr, copy);
  });
  connect(test, &DiagnosticTest::errorOccurred, this,
          [this](const QString& error) { emit errorOccurred(Mtr, error); });
  // A set mtrTest_ is what marks a trace as running, for the update and finish handlers as well as
  // for the next start, so it has to be in place before start().
  mtrTest_ = test;
  mtrStart_.start();
  mtrReport_ = reportHeader(binding);
  emit started(Mtr, mtrReport_);
  test->start();
  return true;
}

// Checks the protocol and picks the interval before any test object exists, so a false return from
// here leaves the running state untouched. The interval is read once and handed over as a number:
// TCP has a setting of its own, ICMP and UDP share the other.
bool ScannerController::startPingTest(Pinger::Protocol proto, const QString& host, int pingCount,
                                      int port) {
  if (proto != Pinger::Icmp && proto != Pinger::Tcp && proto != Pinger::Udp) {
    log_error_format(boost::format("[Scanner] Invalid protocol: %1%") % static_cast<int>(proto));
    return false;
  }
  const int ipProtocol = protocol_to_ip_number(proto);
  const int interval = proto == Pinger::Tcp ? tcpPingIntervalMs() : pingIntervalMs();
  log_info_format(boost::format("[Scanner] startPingTest: proto=%1% intervalMs=%2% port=%3%") %
                  static_cast<int>(proto) % interval % port);
  PingTest* test = nullptr;
  // The constructor reports that it cannot ping by throwing. Catching it here turns that into a
  // plain false, before startTest has announced anything.
  try {
    test = new PingTest(ipProtocol, host, pingCount, interval, this, port, services_.icmp);
  } catch (const std::invalid_argument&) {
    log_error("[Scanner] ICMP echo is not available");
    return false;
  }
  return startTest(test, Ping);
}

bool ScannerController::startDnsTest(const QString& host) {
  return startTest(new DnsTest(host, kDnsTestDurationMs, this, services_.resolvers), Dns);
}

bool ScannerController::startMtrTest(const QString& host) {
  // Needed before the call below, which dereferences the ICMP service.
  if (!services_.icmp) {
    log_error("[Scanner] ICMP echo is not available");
    return false;
  }
  // The leading :: picks the global test class; inside this class the bare name Mtr is the
  // enumerator of Test. The same holds for ::Speedtest.
  return startMtr(new ::Mtr(host, 0, this, *services_.icmp, mtrIntervalMs(), mtrPingSize()));
}

bool ScannerController::startSpeedtest(bool testDl, bool testUl, bool bufferbloat) {
  auto* test = new ::Speedtest(testDl, testUl, bufferbloat, this);
  setSpeedtestState(test->state());
  setDownloadSpeed(0.f);
  setUploadSpeed(0.f);
  connect(test, &::Speedtest::stateChanged, this, &ScannerController::setSpeedtestState);
  // The test reports one momentary speed for both directions, so its state at that moment decides
  // which property gets the value. A reading outside the download and upload phases is dropped.
  connect(test, &::Speedtest::currentMbpsChanged, this, [this, test](float value) {
    if (test->state() == ::Speedtest::DownloadTest) {
      setDownloadSpeed(value);
    } else if (test->state() == ::Speedtest::UploadTest) {
      setUploadSpeed(value);
    }
  });
  connect(test, &::Speedtest::downloadSpeedMeasured, this, &ScannerController::setDownloadSpeed);
  connect(test, &::Speedtest::uploadSpeedMeasured, this, &ScannerController::setUploadSpeed);
  // Connected before startTest connects onMainFinished, so the final speeds are in the properties
  // before the report is closed. A null result, or one of another type, fails the cast and leaves
  // the speeds as they are.
  connect(test, &DiagnosticTest::finished, this, [this](DiagnosticTest::Result* result) {
    if (auto* speeds = dynamic_cast<::Speedtest::Result*>(result)) {
      setDownloadSpeed(speeds->downloadSpeed);
      setUploadSpeed(speeds->uploadSpeed);
    }
  });
  return startTest(test, Speedtest);
}

// Closes the main slot. The state is cleared before reportEnd is called, so that code reacting to
// the end finds the slot free. A second finish for the same test returns at the first line.
void ScannerController::onMainFinished(DiagnosticTest::Result* result) {
  if (currentTest_ == NoTest) return;
  const Test kind = currentTest_;
  // The test is still emitting its finished signal at this point, so it is deleted later from the
  // event loop and not here.
  if (test_) test_->deleteLater();
  test_ = nullptr;
  if (stoppedByUser_) log_debug("[Scanner] The test was stopped before completion");
  // A result is left out when the user stopped the test. A test stopped because of an error keeps
  // whatever result it delivers, next to the "error" entry, since onOwnError does not set
  // stoppedByUser_.
  if (result && !stoppedByUser_) report_["result"] = result->toJson();
  report_["duration"] = testStart_.elapsed();
  // The history takes speed tests that ran to their end with a non-empty result object; one the
  // user stopped leaves no entry.
  if (kind == Speedtest && !stoppedByUser_ && report_["result"].isObject() &&
      !report_["result"].toObject().isEmpty()) {
    appendHistory(report_);
  }
  log_info_format(boost::format("[Scanner] Test stopped: %1%") % testName(kind).toStdString());
  // The report is moved into a local before currentTestChanged goes out. A receiver of that signal
  // may start the next test, which fills report_ anew, and this report must still reach reportEnd
  // unchanged.
  QJsonObject report = std::exchange(report_, QJsonObject());
  stoppedByUser_ = false;
  setCurrentTest(NoTest);
  reportEnd(kind, report);
}

// Closes the MTR slot. Unlike in onMainFinished, a stop by the user makes no difference: the
// result gathered so far is kept whenever the test delivers one.
void ScannerController::onMtrFinished(DiagnosticTest::Result* result) {
  if (!mtrTest_) return;
  mtrTest_->deleteLater();
  mtrTest_ = nullptr;
  if (result) mtrReport_["result"] = result->toJson();
  mtrReport_["duration"] = mtrStart_.elapsed();
  log_info("[Scanner] Test stopped: mtr");
  reportEnd(Mtr, std::exchange(mtrReport_, QJsonObject()));
}

// Writes the error into the report before calling stop(), because stop() may finish the test
// within the call, and the finish handler moves the report away. An error that comes while its
// slot is empty changes nothing. If several arrive before the finish, the last one stands.
void ScannerController::onOwnError(Test test, const QString& error) {
  if (test == Mtr) {
    if (!mtrTest_) return;
    mtrReport_["error"] = error;
    mtrTest_->stop();
    return;
  }
  if (currentTest_ == NoTest || !test_) return;
  report_["error"] = error;
  test_->stop();
}

void ScannerController::stop() {
  stopScan();
  if (test_) {
    // Set before stop(), since the finish may come within that call and onMainFinished reads the
    // flag to discard the result. It is cleared there, ready for the next test.
    stoppedByUser_ = true;
    test_->stop();
  }
  if (mtrTest_) mtrTest_->stop();
}

void ScannerController::stopMtr() {
  if (mtrTest_) mtrTest_->stop();
}

void ScannerController::setCurrentTest(Test test) {
  if (currentTest_ == test) return;
  // Stored before the signal, so a receiver that reads the property back sees the new value.
  currentTest_ = test;
  emit currentTestChanged(test);
}

void ScannerController::setSpeedtestState(::Speedtest::State state) {
  if (speedtestState_ == state) return;
  speedtestState_ = state;
  emit speedtestStateChanged(state);
}

void ScannerController::setDownloadSpeed(float value) {
  // An exact comparison, meant to silence repeats of the same value; the smallest difference is
  // still announced.
  if (downloadSpeed_ == value) return;
  downloadSpeed_ = value;
  emit speedtestDownloadSpeedChanged(value);
}

void ScannerController::setUploadSpeed(float value) {
  if (uploadSpeed_ == value) return;
  uploadSpeed_ = value;
  emit speedtestUploadSpeedChanged(value);
}

// The choice is read by resolveBinding when a test starts, so a running test keeps the address it
// was bound to. An empty address selects the first active interface. Whether the interface exists
// is not checked here but at the next start.
void ScannerController::setSelectedInterfaceMac(const QString& mac) {
  if (mac.isEmpty()) {
    log_debug("[Scanner] Use default interface");
  } else {
    log_debug_format(boost::format("[Scanner] Use interface with address %1%") % mac.toStdString());
  }
  if (selectedInterfaceMac_ == mac) return;
  selectedInterfaceMac_ = mac;
  emit selectedInterfaceMacChanged(mac);
}

void ScannerController::resetSelectedInterfaceMac() {
  if (!selectedInterfaceMac_.isEmpty()) setSelectedInterfaceMac(QString());
}

// The history is stored as the text of one JSON array. A missing store, an empty text and a text
// that is not an array all give an empty list, the last with a warning.
QJsonArray ScannerController::getSpeedtestHistory() {
  if (!services_.storage) return {};
  const QString text = services_.storage->internet_diagnostic.speedtest_result.value();
  if (text.isEmpty()) return {};
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (document.isArray()) return document.array();
  log_warning("[Scanner] Invalid speedtest history data");
  return {};
}

// Reads the whole list, adds the report at the end and writes the list back. Text that could not
// be read counts as an empty list, so it is replaced by a list holding just this report.
void ScannerController::appendHistory(const QJsonObject& report) {
  if (!services_.storage) return;
  QJsonArray history = getSpeedtestHistory();
  // The oldest report stands first and makes room, so a full list keeps its length.
  if (history.size() >= kHistoryLength) history.removeFirst();
  history.append(report);
  services_.storage->internet_diagnostic.speedtest_result.set_value(
      QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
}

// The tool settings. Without a settings store they read their defaults and writes are dropped.
namespace {

// The pointer to member lets one function read any of the integer settings. The fallback counts
// only when there is no store; with one, the setting's own value() decides.
int read_setting(DiskStorage* storage, Setting<int> DiskStorage::InternetDiagnostic::*member,
                 int fallback) {
  return storage ? (storage->internet_diagnostic.*member).value() : fallback;
}

// Erases the stored value; true when that changed the setting (which then announces it).
bool erase_changes(Setting<int>& setting) {
  // Compares the values before and after instead of asking whether something was stored: erasing a
  // value equal to the default changes nothing, so the caller has to announce it itself.
  const QVariant before = setting.variant_value();
  setting.erase();
  return setting.variant_value() != before;
}

}  // namespace

// The floor is applied on reading, so a stored 200 is reported and used as 500 while the store
// keeps 200.
int ScannerController::pingIntervalMs() {
  return std::max(500, read_setting(services_.storage,
                                    &DiskStorage::InternetDiagnostic::ping_interval_ms, 1000));
}

void ScannerController::setPingIntervalMs(int value) {
  // Raised to the floor before the comparison, so that both sides are values in effect: asking for
  // 100 while 500 is in effect writes nothing.
  value = std::max(500, value);
  if (!services_.storage || value == pingIntervalMs()) return;
  services_.storage->internet_diagnostic.ping_interval_ms.set_value(value);
}

void ScannerController::resetPingIntervalMs() {
  // A reset always announces the value in effect: the setting does when the erase changes it.
  if (services_.storage && erase_changes(services_.storage->internet_diagnostic.ping_interval_ms))
    return;
  // Also reached without a store, where it announces the default of 1000.
  emit pingIntervalMsChanged(pingIntervalMs());
}

int ScannerController::tcpPingIntervalMs() {
  // Same floor and default as the other ping interval, but a separate setting, used for TCP pings.
  return std::max(500, read_setting(services_.storage,
                                    &DiskStorage::InternetDiagnostic::tcp_ping_interval_ms, 1000));
}

void ScannerController::setTcpPingIntervalMs(int value) {
  value = std::max(500, value);
  if (!services_.storage || value == tcpPingIntervalMs()) return;
  services_.storage->internet_diagnostic.tcp_ping_interval_ms.set_value(value);
}

void ScannerController::resetTcpPingIntervalMs() {
  // A reset always announces the value in effect: the setting does when the erase changes it.
  if (services_.storage &&
      erase_changes(services_.storage->internet_diagnostic.tcp_ping_interval_ms))
    return;
  emit tcpPingIntervalMsChanged(tcpPingIntervalMs());
}

int ScannerController::mtrIntervalMs() {
  // The limits come from the test class, so the value shown is the one startMtrTest passes to the
  // trace.
  return ::Mtr::effectiveIntervalMs(read_setting(
      services_.storage, &DiskStorage::InternetDiagnostic::mtr_interval_ms, 1000));
}

void ScannerController::setMtrIntervalMs(int value) {
  // Compares with the value in effect but stores the number as given, unlike the ping intervals,
  // which are raised first; the limit is applied when it is read back.
  if (!services_.storage || value == mtrIntervalMs()) return;
  services_.storage->internet_diagnostic.mtr_interval_ms.set_value(value);
}

void ScannerController::resetMtrIntervalMs() {
  // A reset always announces the value in effect: the setting does when the erase changes it.
  if (services_.storage && erase_changes(services_.storage->internet_diagnostic.mtr_interval_ms))
    return;
  emit mtrIntervalMsChanged(mtrIntervalMs());
}

int ScannerController::mtrPingSize() {
  return ::Mtr::effectivePingSize(
      read_setting(services_.storage, &DiskStorage::InternetDiagnostic::mtr_ping_size, 64));
}

void ScannerController::setMtrPingSize(int value) {
  // As with the MTR interval, the size is stored unadjusted and effectivePingSize shapes it on
  // reading.
  if (!services_.storage || value == mtrPingSize()) return;
  services_.storage->internet_diagnostic.mtr_ping_size.set_value(value);
}

void ScannerController::resetMtrPingSize() {
  // A reset always announces the value in effect: the setting does when the erase changes it.
  if (services_.storage && erase_changes(services_.storage->internet_diagnostic.mtr_ping_size))
    return;
  emit mtrPingSizeChanged(mtrPingSize());
}

int ScannerController::tcpPort() {
  // Clamped on reading too, so a stored number outside the port range never reaches a caller.
  // Without a store the port is 0.
  return clamp_port(
      read_setting(services_.storage, &DiskStorage::InternetDiagnostic::tcping_port, 0));
}

void ScannerController::setTcpPort(int value) {
  // Clamped first, so 70000 is compared and stored as 65535.
  value = clamp_port(value);
  if (!services_.storage || value == tcpPort()) return;
  services_.storage->internet_diagnostic.tcping_port.set_value(value);
}

void ScannerController::resetTcpPort() {
  // A reset always announces the value in effect: the setting does when the erase changes it.
  if (services_.storage && erase_changes(services_.storage->internet_diagnostic.tcping_port))
    return;
  emit tcpPortChanged(tcpPort());
}
