#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "client/http/custom_network_access_manager.h"
#include "client/http/http_context.h"
#include "client/http/tls_trust.h"
#include "tests/client/support/event_loop.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace http_test {

// The web API's ping resource: it answers GET with a short text.
inline constexpr char kPingPath[] = "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6";

// One testbed with three endpoints for the whole test program; Qt's connections trust its CA.
inline velquor_test::TestbedProcess& testbed() {
  // Ended (with the child) when the test program exits.
  static const std::unique_ptr<velquor_test::TestbedProcess> process = [] {
    velquor_test::TestbedProcess::Options options;
    options.endpoints = 3;
    auto started = std::make_unique<velquor_test::TestbedProcess>(options);
    trust_ssl_cert_file_from_environment();
    return started;
  }();
  return *process;
}

// An HTTP context of the tests' own: a real program-wide access manager and a base URL list that
// the case chooses.
class TestHttpContext : public HttpContext {
 public:
  QNetworkAccessManager* networkAccessManager() override { return &network; }
  std::vector<QString> webServiceEndpoints() const override { return endpoints; }
  QString accountToken() const override { return token; }

  CustomNetworkAccessManager network;
  std::vector<QString> endpoints;
  // The API token of a signed-in account of the testbed's.
  QString token = QString::fromStdString(testbed().account_token());
};

inline QString base_url(uint16_t port) { return QStringLiteral("https://localhost:%1").arg(port); }

inline std::vector<QString> testbed_endpoints() {
  std::vector<QString> urls;
  for (uint16_t port : testbed().https_ports()) urls.push_back(base_url(port));
  return urls;
}

// A base URL where nothing listens (the connection is refused).
QString refused_endpoint();

// The recorded requests as JSON objects, oldest first.
inline std::vector<QJsonObject> recorded() {
  std::vector<QJsonObject> objects;
  for (const std::string& line : testbed().recorded_requests()) {
    objects.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
  }
  return objects;
}

// The ports of the recorded requests whose target begins with `path`, oldest first.
inline std::vector<int> recorded_ports(const char* path) {
  std::vector<int> ports;
  for (const QJsonObject& entry : recorded()) {
    if (entry.value("target").toString().startsWith(QLatin1String(path))) {
      ports.push_back(entry.value("port").toInt());
    }
  }
  return ports;
}

// A header of a recorded request (names compared without regard to case); empty when absent.
inline QString header(const QJsonObject& entry, const char* name) {
  for (const QJsonValue& pair : entry.value("headers").toArray()) {
    const QJsonArray field = pair.toArray();
    if (field.at(0).toString().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
      return field.at(1).toString();
    }
  }
  return {};
}

// Clears faults and records of the shared testbed.
inline void reset_testbed() {
  testbed().clear_faults();
  testbed().request("POST", "/testbed/requests/clear");
}

}  // namespace http_test
