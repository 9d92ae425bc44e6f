#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include <QNetworkAccessManager>

#include "client/http/tls_trust.h"
#include "client/quality/event_service.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace quality_test {

// One testbed for the test program; event services of the cases post to it.
inline velquor_test::TestbedProcess& testbed() {
  static const std::unique_ptr<velquor_test::TestbedProcess> process = [] {
    auto started = std::make_unique<velquor_test::TestbedProcess>();
    trust_ssl_cert_file_from_environment();
    return started;
  }();
  return *process;
}

inline QString testbed_address() {
  return QStringLiteral("localhost:%1").arg(testbed().https_ports().front());
}

// A recorded request of the event intake.
struct Received {
  std::string target;
  int status = 0;
  QJsonObject event;
  QJsonObject record;
};

// The event-intake requests recorded since the last clear, oldest first.
inline std::vector<Received> received(const char* kind = "") {
  std::vector<Received> out;
  const std::string prefix = std::string("/event.v1.EventService/") + kind;
  for (const std::string& line : testbed().recorded_requests()) {
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    const std::string target = record.value("target").toString().toStdString();
    if (target.rfind(prefix, 0) != 0) continue;
    out.push_back(
        {target, record.value("status").toInt(), record.value("event").toObject(), record});
  }
  return out;
}

// A program-wide access manager, as the application object gives one.
struct SharedNetwork {
  // An event service of this network sends to the testbed.
  EventService::Options events() { return {testbed_address(), &network}; }
  QNetworkAccessManager network;
};

inline void clear_requests() { testbed().request("POST", "/testbed/requests/clear"); }

}  // namespace quality_test
