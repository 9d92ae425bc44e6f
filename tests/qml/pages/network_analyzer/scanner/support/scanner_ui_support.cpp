// What the scanner suite needs beyond the shell's helpers: the stored history written as the
// settings hold it, the speed test pointed at the testbed's speed service, the targets of a whole
// scan, and the pixels of the files an export writes.
#include <QtQml/qqml.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "client/app/client_context.h"
#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_system_resolvers.h"
#include "client/settings/disk_storage.h"
#include "tests/client/support/loopback_dns_peer.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/testbed_speed.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

QString localPath(const QString& pathOrUrl) {
  const QUrl url(pathOrUrl);
  return url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
}

class ScannerTest : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The stored scan history as the settings keep it: any text (a JSON array of entries, or not).
  Q_INVOKABLE bool setStoredHistory(const QString& text) {
    ProgramUnderTest* program = program_under_test();
    DiskStorage* storage = program ? program->context().storage() : nullptr;
    if (!storage) return false;
    if (text.isEmpty()) {
      storage->internet_diagnostic.speedtest_result.erase();
    } else {
      storage->internet_diagnostic.speedtest_result.set_value(text);
    }
    return true;
  }

  // The scanner's speed tests go to the testbed's speed service, unbound, with short phases.
  Q_INVOKABLE bool useTestbedSpeedService(QObject* scanner) {
    return use_testbed_speed_service(scanner);
  }

  // Statuses the speed service answers with, e.g. {"config":500}; a status of 0 answers that
  // resource normally again, and a resource left out keeps the status it has.
  Q_INVOKABLE bool setSpeedAnswers(const QString& json) { return set_testbed_speed_answers(json); }

  // The grade the speed test gives idle, download-test and upload-test latencies.
  Q_INVOKABLE QString gradeOf(int noload, int download, int upload) const {
    return Speedtest::bufferbloatGrade(noload, download, upload);
  }

  // The hosts of a whole scan's steps (empty: that step has none).
  Q_INVOKABLE bool setScanTargets(QObject* scanner, const QString& dns, const QString& ping,
                                  const QString& mtr, int mtrDurationMs) {
    auto* controller = qobject_cast<ScannerController*>(scanner);
    if (!controller) return false;
    controller->setScanTargets({dns, ping, mtr, mtrDurationMs});
    return true;
  }

  // The system's resolver and the DNS test's public servers become one loopback peer that knows
  // `name`; the speed test keeps the testbed's service.
  Q_INVOKABLE bool answerDnsOnLoopback(QObject* scanner, const QString& name) {
    auto* controller = qobject_cast<ScannerController*>(scanner);
    ProgramUnderTest* program = program_under_test();
    auto* resolvers = program ? dynamic_cast<SimSystemResolvers*>(
                                    program->context().platform().system_resolvers.get())
                              : nullptr;
    if (!controller || !resolvers || !use_testbed_speed_service(scanner)) return false;
    const auto reply = program->testbed().request("GET", "/testbed/speed");
    const int port =
        QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object()["port"].toInt();
    if (!dnsPeer_) dnsPeer_ = std::make_unique<LoopbackDnsPeer>(QHostAddress("127.0.77.54"));
    dnsPeer_->addRecord(name, QHostAddress(QStringLiteral("127.0.0.1")));
    resolvers->set({dnsPeer_->address().toString().toStdString()});
    controller->setTestPreparation([port, peer = dnsPeer_.get()](DiagnosticTest& test) {
      test.setBindAddress(QHostAddress());
      if (auto* speedtest = qobject_cast<Speedtest*>(&test)) {
        speedtest->setEndpoints(testbed_speed_endpoints(port));
      }
      if (auto* dns = qobject_cast<DnsTest*>(&test)) {
        DnsTest::Server server;
        server.address = peer->address();
        server.description = QStringLiteral("Loopback");
        dns->setBuiltinServers({server});
        dns->setDnsPort(peer->port());
      }
    });
    return true;
  }
  // The queries the loopback peer received, by name.
  Q_INVOKABLE QStringList dnsQueries() const {
    QStringList names;
    if (dnsPeer_) {
      for (const LoopbackDnsPeer::Query& query : dnsPeer_->queries()) names.push_back(query.name);
    }
    return names;
  }

  // Every address the simulated ICMP echo was asked to reach so far, once each, in order.
  Q_INVOKABLE QStringList echoTargets() const {
    ProgramUnderTest* program = program_under_test();
    auto* echo = program ? dynamic_cast<SimIcmpEcho*>(program->context().platform().icmp_echo.get())
                         : nullptr;
    QStringList targets;
    if (!echo) return targets;
    for (const IcmpEchoRequest& request : echo->requests()) {
      const QString target = request.target.toString();
      if (!targets.contains(target)) targets.push_back(target);
    }
    return targets;
  }

  // A folder in the run's private folder, made anew; read-only when asked.
  Q_INVOKABLE QString scratchFolder(const QString& name, bool readOnly) {
    ProgramUnderTest* program = program_under_test();
    if (!program) return {};
    const QString path = program->homePath() + "/" + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    if (readOnly) {
      QFile::setPermissions(path,
                            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    }
    return path;
  }
  // Whether the folder really refuses new files (root may write anywhere).
  Q_INVOKABLE bool refusesWrites(const QString& folder) {
    QFile probe(folder + "/.probe");
    if (probe.open(QIODevice::WriteOnly)) {
      probe.close();
      probe.remove();
      return false;
    }
    return true;
  }
  Q_INVOKABLE bool exists(const QString& pathOrUrl) const {
    return QFileInfo::exists(localPath(pathOrUrl));
  }
  Q_INVOKABLE bool remove(const QString& pathOrUrl) const {
    return QFile::remove(localPath(pathOrUrl));
  }
  Q_INVOKABLE QString urlOf(const QString& path) const {
    return QUrl::fromLocalFile(path).toString();
  }

  // The size of a picture file ({width, height}; zero when it does not load).
  Q_INVOKABLE QVariantMap imageSize(const QString& pathOrUrl) const {
    const QImage image(localPath(pathOrUrl));
    return {{"width", image.width()}, {"height", image.height()}};
  }
  // One pixel, "#aarrggbb".
  Q_INVOKABLE QString pixel(const QString& pathOrUrl, int x, int y) const {
    const QImage image(localPath(pathOrUrl));
    if (!image.valid(x, y)) return {};
    return QColor::fromRgba(image.pixel(x, y)).name(QColor::HexArgb);
  }
  // Whether a rectangle of two pictures holds the same pixels.
  Q_INVOKABLE bool sameRegion(const QString& a, const QString& b, int x, int y, int width,
                              int height) const {
    const QImage first = QImage(localPath(a)).convertToFormat(QImage::Format_ARGB32);
    const QImage second = QImage(localPath(b)).convertToFormat(QImage::Format_ARGB32);
    const QRect area(x, y, width, height);
    if (first.isNull() || second.isNull() || !first.rect().contains(area) ||
        !second.rect().contains(area))
      return false;
    return first.copy(area) == second.copy(area);
  }
  // The smallest rectangle that holds every differing pixel of two pictures ({x, y, width,
  // height}; empty when they agree).
  Q_INVOKABLE QVariantMap differingBox(const QString& a, const QString& b) const {
    const QImage first = QImage(localPath(a)).convertToFormat(QImage::Format_ARGB32);
    const QImage second = QImage(localPath(b)).convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int row = 0; row < std::min(first.height(), second.height()); ++row) {
      for (int column = 0; column < std::min(first.width(), second.width()); ++column) {
        if (first.pixel(column, row) != second.pixel(column, row)) box |= QRect(column, row, 1, 1);
      }
    }
    return {{"x", box.x()}, {"y", box.y()}, {"width", box.width()}, {"height", box.height()}};
  }

  // The share of pixels in a rectangle that differ between two pictures by more than `tolerance`
  // in a channel (0 to 1).
  Q_INVOKABLE double differingShare(const QString& a, const QString& b, int x, int y, int width,
                                    int height, int tolerance) const {
    const QImage first = QImage(localPath(a)).convertToFormat(QImage::Format_ARGB32);
    const QImage second = QImage(localPath(b)).convertToFormat(QImage::Format_ARGB32);
    const QRect area(x, y, width, height);
    if (first.isNull() || second.isNull() || !first.rect().contains(area) ||
        !second.rect().contains(area))
      return 1;
    int differing = 0;
    for (int row = area.top(); row <= area.bottom(); ++row) {
      for (int column = area.left(); column <= area.right(); ++column) {
        const QRgb p = first.pixel(column, row);
        const QRgb q = second.pixel(column, row);
        if (std::abs(qRed(p) - qRed(q)) > tolerance ||
            std::abs(qGreen(p) - qGreen(q)) > tolerance ||
            std::abs(qBlue(p) - qBlue(q)) > tolerance)
          ++differing;
      }
    }
    return static_cast<double>(differing) / (area.width() * area.height());
  }

 private:
  std::unique_ptr<LoopbackDnsPeer> dnsPeer_;
};

void registerScannerTestTypes() {
  qmlRegisterSingletonType<ScannerTest>(
      "ScannerTest", 1, 0, "ScannerTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new ScannerTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerScannerTestTypes)

#include "scanner_ui_support.moc"
