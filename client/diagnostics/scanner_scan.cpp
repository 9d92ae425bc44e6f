// The scanner's whole scan: the chosen tests run one after another in the main slot (DNS, ping,
// speed test) and then the route trace, each step's end reported as testDone and the scan's end
// once as finished(NoTest, ...).
#include <QDateTime>
#include <QTimer>

#include <algorithm>

#include "client/diagnostics/mtr.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/log/log.h"

bool ScannerController::start(bool dns, bool ping, bool speed, bool mtr) {
  if (scan_ || currentTest_ != NoTest || mtrTest_) {
    log_error("[Scanner] A test is already running");
    return false;
  }
  if (services_.scan_targets) services_.scan = services_.scan_targets();
  scan_ = std::make_unique<Scan>();
  scan_->id = ++scanCount_;
  scan_->timestamp = QDateTime::currentSecsSinceEpoch();
  scan_->clock.start();
  QStringList names;
  for (const auto& [chosen, step] : {std::pair{dns, Dns}, std::pair{ping, Ping},
                                     std::pair{speed, Speedtest}, std::pair{mtr, Mtr}}) {
    if (!chosen) continue;
    scan_->steps.push_back(step);
    names.append(testName(step));
  }
  log_info_format(boost::format("[Scanner] Start scan: %1%") %
                  (names.isEmpty() ? QStringLiteral("no tests") : names.join(", ")).toStdString());
  // Every step starts from the event loop, so that the caller and the receivers of the previous
  // step's signals have finished with them first.
  scheduleScanStep();
  return true;
}

bool ScannerController::refusedDuringScan(Test test) const {
  if (!scan_ || scan_->running == test) return false;
  log_error("[Scanner] A scan is running");
  return true;
}

void ScannerController::stopScan() {
  if (scan_) scan_->stopped = true;
}

void ScannerController::scheduleScanStep() {
  const int id = scan_->id;
  QTimer::singleShot(0, this, [this, id] {
    if (scan_ && scan_->id == id && scan_->running == NoTest) runNextScanStep();
  });
}

void ScannerController::runNextScanStep() {
  if (scan_->stopped || scan_->steps.empty()) {
    QJsonObject report;
    report["timestamp"] = scan_->timestamp;
    report["duration"] = scan_->clock.elapsed();
    report["tests"] = scan_->tests;
    if (scan_->stopped) log_debug("[Scanner] The scan was stopped before completion");
    log_info("[Scanner] Scan finished");
    scan_.reset();
    emit finished(NoTest, report);
    return;
  }
  const Test step = scan_->steps.front();
  scan_->steps.pop_front();
  scan_->running = step;
  const QString error = startScanStep(step);
  if (error.isEmpty()) return;
  // The step never ran: it ends as a failed test would, its end before its error.
  scan_->running = NoTest;
  QJsonObject entry;
  entry["test"] = testName(step);
  entry["error"] = error;
  scan_->tests.append(entry);
  QJsonObject report;
  report["timestamp"] = QDateTime::currentSecsSinceEpoch();
  report["duration"] = 0;
  report["error"] = error;
  const int id = scan_->id;
  emit testDone(step, report);
  emit errorOccurred(step, error);
  if (scan_ && scan_->id == id) scheduleScanStep();
}

// Starts the test of one step; the error text when it cannot start.
QString ScannerController::startScanStep(Test step) {
  const ScanTargets& targets = services_.scan;
  const QString host = step == Dns    ? targets.dnsHost
                       : step == Ping ? targets.pingHost
                       : step == Mtr  ? targets.mtrHost
                                      : QString();
  if (step != Speedtest && host.trimmed().isEmpty()) {
    log_error_format(boost::format("[Scanner] No target for the %1% step") %
                     testName(step).toStdString());
    return tr("No target is set for the %1 test").arg(testName(step));
  }
  bool started = false;
  switch (step) {
    case Dns:
      started = startDnsTest(host);
      break;
    case Ping:
      started = startPingTest(Pinger::Icmp, host, 4, 0);
      break;
    case Speedtest:
      started = startSpeedtest(true, true, true);
      break;
    case Mtr:
      started =
          services_.icmp && startMtr(new ::Mtr(host, std::max(1, targets.mtrDurationMs), this,
                                               *services_.icmp, mtrIntervalMs(), mtrPingSize()));
      break;
    case NoTest:
      break;
  }
  return started ? QString() : tr("The %1 test could not start").arg(testName(step));
}

void ScannerController::reportEnd(Test test, const QJsonObject& report) {
  if (scan_ && test != NoTest && scan_->running == test) {
    endScanStep(test, report);
    return;
  }
  emit finished(test, report);
}

void ScannerController::endScanStep(Test test, const QJsonObject& report) {
  QJsonObject entry;
  entry["test"] = testName(test);
  if (report.contains("result")) entry["result"] = report["result"];
  if (report.contains("error")) entry["error"] = report["error"];
  scan_->tests.append(entry);
  scan_->running = NoTest;
  const int id = scan_->id;
  emit testDone(test, report);
  if (scan_ && scan_->id == id) scheduleScanStep();
}

// A step's error comes after its end: it is kept with that step's outcome.
void ScannerController::recordScanError(Test test, const QString& error) {
  if (!scan_ || scan_->tests.isEmpty()) return;
  QJsonObject entry = scan_->tests.last().toObject();
  if (entry["test"].toString() != testName(test) || entry.contains("error")) return;
  entry["error"] = error;
  scan_->tests[scan_->tests.size() - 1] = entry;
}
