/*
 * Starts a velquor-testbed, learns its ports and turns its JSON answers into plain structs for the
 * tests. Both constructors end in findPeers(), which uses the HTTP port to ask for the speed-test
 * and diagnostics ports; a failed start leaves its reason in error_, so callers look there before
 * anything else. Requests go through control(), one new connection for each, and the reading
 * methods ask again on every call, so only the ports are kept between calls.
 */
#include "tests/client/diagnostics/testbed_peers.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/support/test_netns.h"

namespace asio = boost::asio;

namespace {

// Text that is not JSON, or not an object at its top level, gives an empty object, whose missing
// keys then read as 0, false or empty text. A failed control request therefore shows up as zeros,
// not as an exception.
QJsonObject json_object(const std::string& text) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

}  // namespace

// The steady clock's epoch is arbitrary: use these values only for differences or against other
// readings of the same machine's steady clock.
int64_t steady_ms_now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

DiagnosticsTestbed::DiagnosticsTestbed() {
  try {
    process_ = std::make_unique<velquor_test::TestbedProcess>();
    httpPort_ = process_->http_ports().at(0);
  } catch (const std::exception& e) {
    error_ = std::string("velquor-testbed did not start: ") + e.what();
    // The return keeps this reason: findPeers() would see port 0 and overwrite it with its own
    // message.
    return;
  }
  findPeers();
}

// Only the address of reachedFrom is kept, and control() uses it for each request, so that
// namespace must outlive this object. The other one is needed just for the spawn.
DiagnosticsTestbed::DiagnosticsTestbed(const testns::Namespace& inside, const std::string& address,
                                       const testns::Namespace& reachedFrom)
    : address_(address), reachedFrom_(&reachedFrom) {
  // The object's address tells apart testbeds alive at the same time, and the clock tells apart
  // later ones that get the same address.
  caFile_ = (std::filesystem::temp_directory_path() /
             ("vq-diag-ca-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
              std::to_string(steady_ms_now()) + ".pem"))
                .string();
  child_ = inside.spawn(
      {velquor_test::TestbedProcess::executable_path(), "--data",
       velquor_test::TestbedProcess::default_data_path(), "--ca-out", caFile_, "--listen", address},
      error_);
  if (!child_) return;
  // The child's first line must be a JSON object with its ports under "http"; {"http":[8080,8081]}
  // gives 8080. Without such a port the value is 0, which findPeers() reports.
  const auto line = child_->read_line(30000);
  if (!line) {
    error_ = "velquor-testbed did not report ready";
    return;
  }
  const QJsonArray http = json_object(*line)["http"].toArray();
  httpPort_ = static_cast<uint16_t>(http.isEmpty() ? 0 : http[0].toInt());
  findPeers();
}

DiagnosticsTestbed::~DiagnosticsTestbed() {
  // The process handles go first and the file passed as --ca-out last. caFile_ stays empty for a
  // testbed on loopback, which then has nothing to remove here.
  child_.reset();
  process_.reset();
  if (!caFile_.empty()) {
    // The overload with an error code does not throw from the destructor when the file cannot be
    // removed.
    std::error_code ignored;
    std::filesystem::remove(caFile_, ignored);
  }
}

// Needs address_, reachedFrom_ and httpPort_ in place, because control() reads all three. An
// unanswered request and a testbed without these peers both read as port 0 and end in the same
// error.
void DiagnosticsTestbed::findPeers() {
  if (httpPort_ == 0) {
    error_ = "velquor-testbed reported no plain-HTTP port";
    return;
  }
  speedPort_ = static_cast<uint16_t>(json_object(control("GET", "speed").body)["port"].toInt());
  diagnosticsPort_ =
      static_cast<uint16_t>(json_object(control("GET", "diagnostics").body)["port"].toInt());
  if (speedPort_ == 0 || diagnosticsPort_ == 0)
    error_ = "velquor-testbed lacks its diagnostics peers";
}

DiagnosticsTestbed::Reply DiagnosticsTestbed::control(const std::string& method,
                                                      const std::string& name,
                                                      const std::string& body) const {
  Reply reply;
  // A lambda, so that the same exchange can run directly or inside the other namespace. The socket
  // is created in it because on Linux a socket belongs to the network namespace of the thread that
  // creates it. Standard exceptions are caught inside, so they do not pass through run().
  const auto exchange = [&] {
    try {
      asio::io_context io;
      asio::ip::tcp::socket socket(io);
      socket.connect({asio::ip::make_address(address_), httpPort_});
      const std::string request =
          method + " /testbed/" + name + " HTTP/1.1\r\nHost: testbed\r\n" +
          "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\nConnection: close\r\n\r\n" + body;
      asio::write(socket, asio::buffer(request));
      std::string answer;
      // The request asks for the connection to be closed, so reading until the end collects the
      // whole answer. That end arrives as an error code, which is the normal case and must not
      // throw.
      boost::system::error_code ec;
      asio::read(socket, asio::dynamic_buffer(answer), ec);
      const std::size_t end = answer.find("\r\n\r\n");
      // "HTTP/1.1 200" is 12 characters, with the status at offset 9. Anything shorter, or without
      // the blank line after the headers, leaves status at 0.
      if (answer.size() < 12 || end == std::string::npos) return;
      reply.status = std::stoi(answer.substr(9, 3));
      reply.body = answer.substr(end + 4);
    } catch (const std::exception&) {
      reply.status = 0;
    }
  };
  if (reachedFrom_) {
    reachedFrom_->run(exchange);
  } else {
    exchange();
  }
  return reply;
}

Speedtest::Endpoints DiagnosticsTestbed::speedEndpoints() const {
  const QString host = QString::fromStdString(address_) + ":" + QString::number(speedPort_);
  // Starting from the defaults keeps every setting that is not replaced below.
  Speedtest::Endpoints e = Speedtest::defaultEndpoints();
  e.configUrl = "http://" + host + "/speedtest/config.xml";
  e.serverListUrls[0] = "http://" + host + "/speedtest/servers.xml";
  e.serverListUrls[1] = "http://" + host + "/speedtest/servers-static.xml";
  e.allowPrivateTargets = true;
  e.downloadPreTestSec = 1;
  e.testSec = 2;
  e.uploadPreTestSec = 1;
  e.baselineMs = 1000;
  e.uploadBytes = 4'000'000;
  return e;
}

// The reply's status is dropped: after a failed request the counts are zero and the lists empty,
// just as for a service nobody has used.
DiagnosticsTestbed::SpeedCounts DiagnosticsTestbed::speedCounts() const {
  const QJsonObject state = json_object(control("GET", "speed").body);
  SpeedCounts counts;
  counts.requests = state["requests"].toInteger();
  counts.downloaded = state["downloaded"].toInteger();
  counts.uploaded = state["uploaded"].toInteger();
  for (const auto& point : state["series"].toArray()) {
    const QJsonArray p = point.toArray();
    counts.series.push_back({p[0].toInteger(), p[1].toInteger(), p[2].toInteger()});
  }
  for (const auto& target : state["targets"].toArray()) {
    counts.targets.push_back(target.toString().toStdString());
  }
  return counts;
}

// With points {100,10,0}, {200,50,5} and {300,90,20}, movedBetween(150, 300) takes {10,0} at 150
// and {90,20} at 300 and returns {80,20}. A time before the first point counts as {0,0}.
std::array<int64_t, 2> DiagnosticsTestbed::SpeedCounts::movedBetween(int64_t fromMs,
                                                                     int64_t toMs) const {
  // The counts at a time: those of the last point at or before it.
  const auto at = [&](int64_t ms) {
    std::array<int64_t, 2> value{0, 0};
    for (const auto& point : series) {
      // Stopping at the first later point relies on the series being oldest first.
      if (point[0] > ms) break;
      value = {point[1], point[2]};
    }
    return value;
  };
  const auto from = at(fromMs);
  const auto to = at(toMs);
  return {to[0] - from[0], to[1] - from[1]};
}

void DiagnosticsTestbed::setSpeedAnswers(const std::string& json) const {
  control("POST", "speed/answers", json);
}

std::string DiagnosticsTestbed::diagnosticsAddress() const {
  return "127.0.0.1:" + std::to_string(diagnosticsPort_);
}

// The mode is put between the quotes as it is, so it has to be text that needs no JSON escaping.
void DiagnosticsTestbed::setDiagnosticsMode(const std::string& mode) const {
  control("POST", "diagnostics/mode", "{\"mode\":\"" + mode + "\"}");
}

void DiagnosticsTestbed::setDiagnosticsReading(bool on) const {
  control("POST", "diagnostics/reading", on ? "{\"on\":true}" : "{\"on\":false}");
}

std::vector<DiagnosticsTestbed::DiagnosticsConnection> DiagnosticsTestbed::diagnosticsConnections()
    const {
  std::vector<DiagnosticsConnection> out;
  const QJsonObject state = json_object(control("GET", "diagnostics").body);
  for (const auto& entry : state["connections"].toArray()) {
    const QJsonObject c = entry.toObject();
    DiagnosticsConnection connection;
    connection.mode = c["mode"].toString().toStdString();
    connection.answer = c["answer"].toString().toStdString();
    connection.bad = c["bad"].toString().toStdString();
    connection.closed = c["closed"].toBool();
    for (const auto& f : c["frames"].toArray()) {
      const QJsonObject o = f.toObject();
      Frame frame;
      frame.time = o["time"].toInteger();
      // toInteger() alone would turn a null into 0, which could pass for a real sequence number.
      frame.sequence = o["sequence"].isNull() ? -1 : o["sequence"].toInteger();
      frame.type = o["type"].toString().toStdString();
      frame.payload = o["payload"].toString().toStdString();
      // Take a frame's length from here, as the payload text is cut short.
      frame.payloadSize = o["payload_size"].toInteger();
      connection.frames.push_back(std::move(frame));
    }
    out.push_back(std::move(connection));
  }
  return out;
}
