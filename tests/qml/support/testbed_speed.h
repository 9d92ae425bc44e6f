#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

// The speed test's endpoints on the testbed's speed service at 127.0.0.1:`port`, with the short
// phases the page suites use (one second each, a 2 MB upload).
inline Speedtest::Endpoints testbed_speed_endpoints(int port) {
  const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
  Speedtest::Endpoints e = Speedtest::defaultEndpoints();
  e.configUrl = "http://" + host + "/speedtest/config.xml";
  e.serverListUrls[0] = "http://" + host + "/speedtest/servers.xml";
  e.serverListUrls[1] = "http://" + host + "/speedtest/servers-static.xml";
  e.allowPrivateTargets = true;
  e.downloadPreTestSec = 1;
  e.testSec = 1;
  e.uploadPreTestSec = 1;
  e.baselineMs = 300;
  e.uploadBytes = 2'000'000;
  return e;
}

// The speed tests that `scanner` (a ScannerController) runs from now on go to the testbed's speed
// service, with those phases; every test of the scanner is unbound, as the suites' targets are on
// loopback. False without a scanner, a program under test or the service's port.
inline bool use_testbed_speed_service(QObject* scanner) {
  auto* controller = qobject_cast<ScannerController*>(scanner);
  ProgramUnderTest* program = program_under_test();
  if (!controller || !program) return false;
  const auto reply = program->testbed().request("GET", "/testbed/speed");
  const int port =
      QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object()["port"].toInt();
  if (port == 0) return false;
  controller->setTestPreparation([port](DiagnosticTest& test) {
    test.setBindAddress(QHostAddress());
    auto* speedtest = qobject_cast<Speedtest*>(&test);
    if (speedtest) speedtest->setEndpoints(testbed_speed_endpoints(port));
  });
  return true;
}

// The statuses the testbed's speed service answers with, e.g. {"config":500}; a status of 0
// answers that resource normally again, and a resource left out keeps the status it has.
inline bool set_testbed_speed_answers(const QString& json) {
  ProgramUnderTest* program = program_under_test();
  return program &&
         program->testbed().request("POST", "/testbed/speed/answers", json.toStdString()).status ==
             200;
}
