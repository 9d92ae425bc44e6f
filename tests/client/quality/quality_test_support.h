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
#include "client/quality/quality_environment.h"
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

// A program-wide access manager, as the application object gives one; installed while it lives.
class SharedNetwork : public QualityEnvironment {
 public:
  SharedNetwork() { set_quality_environment(this); }
  ~SharedNetwork() override { set_quality_environment(nullptr); }
  QNetworkAccessManager* networkAccessManager() const override { return &network; }
  EventService* eventService() const override { return current; }
  mutable QNetworkAccessManager network;
  EventService* current = nullptr;
};

inline void clear_requests() { testbed().request("POST", "/testbed/requests/clear"); }

}  // namespace quality_test
