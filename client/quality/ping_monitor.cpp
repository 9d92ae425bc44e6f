#include "client/quality/ping_monitor.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include "client/common/hidden_literals.h"
#include "client/http/custom_network_access_manager.h"
#include "client/netbase/address_conversion.h"
#include "client/netenv/gateway_finder.h"
#include "client/netenv/netenv_log.h"
#include "client/netenv/network_environment.h"
#include "client/pingers/icmp_pinger.h"
#include "client/pingers/tcp_pinger.h"
#include "client/pingers/udp_pinger.h"
#include "client/proxy/connection.h"

using netenv_log::line;

namespace {

PingMonitor::Targets builtin_targets() {
  PingMonitor::Targets targets;
  targets.lookupTemplate =
      QString::fromLatin1(VQ_HIDDEN_LITERAL("%1/v2/ping-monitor/ipfix", 0x6c1d93e05ab274f1ULL));
  targets.reportUrl = QUrl(QString::fromLatin1(VQ_HIDDEN_LITERAL(
      "https://pingmon.velquor.invalid/v2/ping-monitor/report", 0x2f84b6a1d03c95e7ULL)));
  targets.gatewayHost = QStringLiteral("one.one.one.one");
  targets.gatewayPort = 443;
  return targets;
}

std::int32_t id_of(const Connection& connection) {
  return static_cast<std::int32_t>(connection.id.value());
}

// System clock in 100-ns units since 1970.
std::int64_t now_100ns() { return QDateTime::currentMSecsSinceEpoch() * 10000; }

}  // namespace

// --- RttWindow -------------------------------------------------------------------------------

void RttWindow::add_sample(std::int32_t sample) {
  last_ = sample;
  if (sample < 0) {
    loss_ = true;
    return;
  }
  ++count_;
  sum_ += sample;
  if (!spiked_ && recent_.add(sample)) spiked_ = true;
  jitter_.add(sample);
}

int RttWindow::average_ms() const {
  if (count_ == 0) return 0;
  return static_cast<int>(sum_ / static_cast<std::int64_t>(count_));
}

bool is_allowed_ping_target(const QHostAddress& address, bool allowNonPublic) {
  if (address.isNull()) return false;
  if (allowNonPublic) return true;
  if (!address.isGlobal() || address.isMulticast() || address.isBroadcast() ||
      address.isUniqueLocalUnicast()) {
    return false;
  }
  // Ranges of private and shared use, documentation and benchmarking, which Qt counts global.
  static const std::pair<QHostAddress, int> kNotPublic[] = {
      {QHostAddress(QStringLiteral("10.0.0.0")), 8},
      {QHostAddress(QStringLiteral("100.64.0.0")), 10},
      {QHostAddress(QStringLiteral("172.16.0.0")), 12},
      {QHostAddress(QStringLiteral("192.168.0.0")), 16},
      {QHostAddress(QStringLiteral("198.18.0.0")), 15},
      {QHostAddress(QStringLiteral("192.0.0.0")), 24},
      {QHostAddress(QStringLiteral("240.0.0.0")), 4},
  };
  for (const auto& [network, length] : kNotPublic) {
    if (address.isInSubnet(network, length)) return false;
  }
  return true;
}

QHostAddress connection_ping_address(const Connection& connection) {
  if (!connection.destination_v4.is_unspecified() && connection.destination_v4.is_v4()) {
    return to_qhostaddress(connection.destination_v4);
  }
  if (connection.destination.is_v6() && connection.destination.to_v6().is_v4_mapped()) {
    return to_qhostaddress(unmap_ipv4(connection.destination));
  }
  return to_qhostaddress(connection.destination);
}

// --- settings --------------------------------------------------------------------------------

PingMonitor::Targets PingMonitor::builtinTargets() { return builtin_targets(); }

// --- PingMonitor -----------------------------------------------------------------------------

PingMonitor::PingMonitor(const Services& services, QObject* parent, Options options)
    : QObject(parent),
      services_(services),
      targets_(options.targets ? *options.targets : builtin_targets()),
      timing_(options.timing) {
  const Targets& t = targets_;
  QString host;
  int port = 0;
  service_host_port(services_.environment, host, port);
  ipfixUrl_ = QUrl(t.lookupTemplate.arg(QStringLiteral("https://%1:%2").arg(host).arg(port)));
  reportUrl_ = t.reportUrl;
  gatewayPinger_ = new IcmpPinger(*services_.echo, this);
  connect(gatewayPinger_, &Pinger::success, this, [this](int rtt, int) { on_gateway_ping(rtt); });
  connect(gatewayPinger_, &Pinger::failed, this, [this] { on_gateway_ping(-1); });
  detect_gateway();
}

PingMonitor::~PingMonitor() = default;

void PingMonitor::detect_gateway() {
  if (detectingGateway_) return;
  line(LogLevel::Debug, "[PingMonitor] Detecting gateway...");
  auto* finder = new GatewayFinder(*services_.tables, this);
  detectingGateway_ = true;
  gatewayFailures_ = 0;
  connect(finder, &GatewayFinder::found, this,
          [this, finder](const QString& address) { on_gateway_found(finder, address); });
  connect(finder, &GatewayFinder::failed, this,
          [this, finder](const QString& error) { on_gateway_detection_failed(finder, error); });
  const Targets& t = targets_;
  finder->find_default(t.gatewayHost, t.gatewayPort, GatewayFinder::AllowIPv6::No, QHostAddress());
}

void PingMonitor::on_gateway_found(GatewayFinder* finder, const QString& address) {
  finder->deleteLater();
  detectingGateway_ = false;
  line(LogLevel::Debug, "[PingMonitor] Gateway: %1%", address);
  gatewayAddress_ = QHostAddress(address);
  if (gatewayTimer_) return;
  gatewayTimer_ = new QTimer(this);
  connect(gatewayTimer_, &QTimer::timeout, this, &PingMonitor::ping_gateway);
  gatewayTimer_->start(timing_.pingInterval);
  ping_gateway();
}

void PingMonitor::on_gateway_detection_failed(GatewayFinder* finder, const QString& error) {
  finder->deleteLater();
  detectingGateway_ = false;
  line(LogLevel::Debug, "[PingMonitor] Detecting gateway failed: %1%", error);
  if (gatewayTimer_) return;
  QTimer::singleShot(timing_.gatewayRetry, this, &PingMonitor::detect_gateway);
}

void PingMonitor::ping_gateway() {
  if (gatewayAddress_.isNull()) return;
  gatewayPinger_->ping(gatewayAddress_, std::chrono::milliseconds(timing_.probeTimeout));
}

void PingMonitor::on_gateway_ping(int rtt) {
  gatewayWindow_.add_sample(rtt);
  if (rtt >= 0) {
    gatewayFailures_ = 0;
    return;
  }
  if (detectingGateway_) return;
  if (++gatewayFailures_ >= 5) {
    line(LogLevel::Debug, "[PingMonitor] The gateway is not repling to pings");
    detect_gateway();
  }
}

bool PingMonitor::start_monitoring(const std::shared_ptr<Connection>& connection,
                                   const PingMethod& method) {
  const std::int32_t id = id_of(*connection);
  Pinger* pinger = nullptr;
  if (method.protocol != 1 && method.port == 0) {
    line(LogLevel::Error, "[PingMonitor #%1%] Port missing", id);
    return false;
  }
  switch (method.protocol) {
    case 1:
      pinger = new IcmpPinger(*services_.echo, this);
      break;
    case 6:
      pinger = new TcpPinger(method.port, this);
      break;
    case 17:
      pinger = new UdpBridgePinger(method.port, this);
      break;
    default:
      line(LogLevel::Error, "[PingMonitor #%1%] Unknown protocol %2%", id, method.protocol);
      return false;
  }
  connect(pinger, &Pinger::success, this,
          [this, id](int rtt, int) { on_connection_ping(id, rtt); });
  connect(pinger, &Pinger::failed, this, [this, id] { on_connection_ping(id, -1); });

  // A second method for a monitored connection replaces the first one's probe and timer.
  if (connections_.contains(id)) remove_entry(id);
  MonitoredConnection& entry = connections_[id];
  entry.connection = connection;
  entry.target = method.address;
  entry.protocol = method.protocol;
  entry.port = method.port;
  entry.pinger = pinger;
  entry.timer = new QTimer(this);
  connect(entry.timer, &QTimer::timeout, this, [this, id] { ping_connection(id); });
  entry.timer->start(timing_.pingInterval);
  line(LogLevel::Debug, "[PingMonitor #%1%] Start monitoring", id);
  ping_connection(id);
  return true;
}

void PingMonitor::remove_entry(std::int32_t id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  it->timer->stop();
  it->timer->deleteLater();
  it->pinger->deleteLater();
  connections_.erase(it);
}

void PingMonitor::ping_connection(std::int32_t id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  if (it->connection.expired()) {
    remove_entry(id);
    return;
  }
  it->pinger->ping(it->target, std::chrono::milliseconds(timing_.probeTimeout));
  it->last_ping_time = now_100ns();
}

void PingMonitor::on_connection_ping(std::int32_t id, int rtt) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  const std::shared_ptr<Connection> connection = it->connection.lock();
  if (!connection) return;
  const std::int32_t proxied = connection->locked_value().value_or(-1);
  it->direct.add_sample(rtt);
  it->proxy.add_sample(proxied);

  QJsonObject body;
  body.insert(QStringLiteral("timestamp"), static_cast<qint64>(it->last_ping_time / 10000000));
  if (rtt > 0) body.insert(QStringLiteral("direct_rtt"), rtt);
  body.insert(QStringLiteral("direct_packet_loss"), it->direct.loss());
  body.insert(QStringLiteral("direct_jitter"), it->direct.jitter_ms());
  body.insert(QStringLiteral("direct_avg"), it->direct.average_ms());
  body.insert(QStringLiteral("direct_spiked"), it->direct.spiked());
  if (proxied > 0) body.insert(QStringLiteral("proxy_rtt"), proxied);
  body.insert(QStringLiteral("proxy_packet_loss"), it->proxy.loss());
  body.insert(QStringLiteral("proxy_jitter"), it->proxy.jitter_ms());
  body.insert(QStringLiteral("proxy_avg"), it->proxy.average_ms());
  body.insert(QStringLiteral("proxy_spiked"), it->proxy.spiked());
  if (gatewayWindow_.last() > 0) body.insert(QStringLiteral("gateway_rtt"), gatewayWindow_.last());
  body.insert(QStringLiteral("gateway_packet_loss"), gatewayWindow_.loss());
  body.insert(QStringLiteral("gateway_jitter"), gatewayWindow_.jitter_ms());
  body.insert(QStringLiteral("gateway_spiked"), gatewayWindow_.spiked());
  upload_report(id, QJsonDocument(body).toJson(QJsonDocument::Compact), 0);
}

void PingMonitor::upload_report(std::int32_t id, const QByteArray& body, int attempt) {
  QNetworkRequest request(reportUrl_);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  request.setAttribute(Http2RetryAttribute, true);
  QNetworkReply* reply = services_.network->post(request, body);
  // A reply that ends after the monitor has gone only deletes itself.
  connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, id, attempt, body] { on_upload_finished(reply, id, attempt, body); });
}

void PingMonitor::on_upload_finished(QNetworkReply* reply, std::int32_t id, int attempt,
                                     const QByteArray& body) {
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() == QNetworkReply::NoError && status == 200) {
    line(LogLevel::Debug, "[PingMonitor #%1%] Report upload success", id);
    return;
  }
  line(LogLevel::Warning, "[PingMonitor #%1%] Report upload failed[%2%]: %3% - attempt %4%", id,
       status, reply->errorString(), attempt);
  if (attempt + 1 >= 3) {
    line(LogLevel::Error, "[PingMonitor #%1%] Abort report upload", id);
    return;
  }
  QTimer::singleShot(timing_.uploadRetry, this,
                     [this, id, body, attempt] { upload_report(id, body, attempt + 1); });
}

void PingMonitor::on_connection_created(const std::shared_ptr<Connection>& connection) {
  std::weak_ptr<Connection> weak = connection;
  QTimer::singleShot(timing_.detectionDelay, this, [this, weak] {
    if (auto locked = weak.lock()) detect_ping_method(locked, 0);
  });
}

void PingMonitor::on_connection_closed(const std::shared_ptr<Connection>& connection) {
  const std::int32_t id = id_of(*connection);
  if (!connections_.contains(id)) return;
  line(LogLevel::Debug, "[PingMonitor #%1%] Connection closed, stop monitoring", id);
  remove_entry(id);
}

// --- Ping-method detection -------------------------------------------------------------------

class PingMonitor::DetectionAttempt : public QObject {
 public:
  DetectionAttempt(PingMonitor* monitor, const std::shared_ptr<Connection>& connection_,
                   int attempt_)
      : QObject(monitor),
        connection_id(id_of(*connection_)),
        connection(connection_),
        attempt(attempt_),
        address(connection_ping_address(*connection_)) {}

  void finish() {
    finished = true;
    deleteLater();
    if (timer) timer->stop();
    if (reply) reply->abort();
  }

  const std::int32_t connection_id;
  const std::weak_ptr<Connection> connection;
  const int attempt;
  const QHostAddress address;
  bool icmp_replied = false;
  bool lookup_done = false;
  QTimer* timer = nullptr;
  QNetworkReply* reply = nullptr;
  IcmpPinger* pinger = nullptr;
  bool finished = false;
};

void PingMonitor::detect_ping_method(const std::shared_ptr<Connection>& connection, int attempt) {
  const std::optional<QString> token =
      services_.accountToken ? services_.accountToken() : std::optional<QString>();
  if (!token) return;

  auto* detection = new DetectionAttempt(this, connection, attempt);
  detection->pinger = new IcmpPinger(*services_.echo, detection);
  connect(detection->pinger, &Pinger::success, this,
          [this, detection] { on_probe_reply(detection); });
  detection->pinger->ping(detection->address, std::chrono::milliseconds(timing_.detectionDeadline));
  line(LogLevel::Debug, "[PingMonitor #%1%] Detecting ping method - attempt %2%",
       detection->connection_id, attempt);

  QUrl url = ipfixUrl_;
  url.setQuery(QStringLiteral("ip=%1").arg(detection->address.toString()));
  QNetworkRequest request(url);
  request.setRawHeader(
      QByteArray(VQ_HIDDEN_LITERAL("Authorization", 0x51c7e2a90b3d64f8ULL)),
      QByteArray(VQ_HIDDEN_LITERAL("Bearer ", 0x0e9a43d7c26b815fULL)) + token->toUtf8());
  request.setRawHeader("Accept", "application/json");
  request.setAttribute(Http2RetryAttribute, true);
  detection->reply = services_.network->get(request);
  detection->reply->setParent(detection);
  connect(detection->reply, &QNetworkReply::finished, this,
          [this, detection] { on_lookup_finished(detection); });

  detection->timer = new QTimer(detection);
  detection->timer->setSingleShot(true);
  connect(detection->timer, &QTimer::timeout, this,
          [this, detection] { on_detection_timeout(detection); });
  detection->timer->start(timing_.detectionDeadline);
}

void PingMonitor::on_probe_reply(DetectionAttempt* attempt) {
  if (attempt->finished) return;
  attempt->icmp_replied = true;
  if (attempt->lookup_done) use_fallback_icmp(attempt);
}

void PingMonitor::on_lookup_finished(DetectionAttempt* attempt) {
  if (attempt->finished) return;
  const std::shared_ptr<Connection> connection = attempt->connection.lock();
  if (!connection) {
    attempt->finish();
    return;
  }
  if (parse_lookup_reply(attempt, connection)) {
    attempt->finish();
  } else if (attempt->icmp_replied) {
    use_fallback_icmp(attempt);
  } else {
    attempt->lookup_done = true;
  }
}

std::optional<PingMethod> read_ping_lookup_reply(const QByteArray& body, bool allowNonPublic,
                                                 LookupFault& why, QString& protocolText) {
  why = LookupFault::none;
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (!document.isArray()) {
    why = LookupFault::not_an_array;
    return std::nullopt;
  }
  const QJsonArray array = document.array();
  if (array.isEmpty()) {
    why = LookupFault::empty;
    return std::nullopt;
  }
  const QJsonObject datacenter =
      array.first().toObject().value(QStringLiteral("datacenter")).toObject();
  if (datacenter.isEmpty()) {
    why = LookupFault::no_datacenter;
    return std::nullopt;
  }
  protocolText = datacenter.value(QStringLiteral("protocol")).toString();
  PingMethod method;
  if (protocolText == QLatin1String("ICMP")) {
    method.protocol = 1;
  } else if (protocolText == QLatin1String("UDP")) {
    method.protocol = 17;
  } else if (protocolText == QLatin1String("TCP")) {
    method.protocol = 6;
  } else {
    why = LookupFault::protocol;
    return std::nullopt;
  }
  method.address = QHostAddress(datacenter.value(QStringLiteral("ipfix")).toString());
  // A port outside 1-65535 (or no whole number) is no port: never cut to 16 bits.
  const QJsonValue port = datacenter.value(QStringLiteral("port"));
  const double portNumber = port.isDouble() ? port.toDouble() : 0.0;
  if (portNumber >= 1 && portNumber <= 65535 && portNumber == static_cast<int>(portNumber)) {
    method.port = static_cast<std::uint16_t>(portNumber);
  }
  if (!is_allowed_ping_target(method.address, allowNonPublic) ||
      (method.protocol != 1 && method.port == 0)) {
    why = LookupFault::target;
    return std::nullopt;
  }
  return method;
}

bool PingMonitor::parse_lookup_reply(DetectionAttempt* attempt,
                                     const std::shared_ptr<Connection>& connection) {
  const std::int32_t id = attempt->connection_id;
  QNetworkReply* reply = attempt->reply;
  if (reply->error() != QNetworkReply::NoError) {
    line(LogLevel::Debug, "[PingMonitor #%1%] Getting ipfix failed[%2%]: %3%", id,
         reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->errorString());
    return false;
  }
  line(LogLevel::Debug, "[PingMonitor #%1%] Ipfix reply received", id);
  const QByteArray body = reply->readAll();
  LookupFault why = LookupFault::none;
  QString protocolText;
  const std::optional<PingMethod> method =
      read_ping_lookup_reply(body, targets_.allowNonPublicTargets, why, protocolText);
  if (!method) {
    const QString indented =
        QString::fromUtf8(QJsonDocument::fromJson(body).toJson(QJsonDocument::Indented));
    switch (why) {
      case LookupFault::empty:
        line(LogLevel::Debug, "[PingMonitor #%1%] No ipfix in reply", id);
        break;
      case LookupFault::protocol:
        line(LogLevel::Warning, "[PingMonitor #%1%] Invalid ipfix protocol: %2%", id, protocolText);
        break;
      case LookupFault::target:
        line(LogLevel::Warning, "[PingMonitor #%1%] Invalid ipfix IP/port: %2%", id, indented);
        break;
      case LookupFault::no_datacenter:
        line(LogLevel::Warning, "[PingMonitor #%1%] Invalid ipfix reply: %2%", id, indented);
        break;
      case LookupFault::none:
      case LookupFault::not_an_array:
        line(LogLevel::Warning, "[PingMonitor #%1%] Invalid ipfix JSON: %2%", id, indented);
        break;
    }
    return false;
  }
  start_monitoring(connection, *method);
  return true;
}

void PingMonitor::on_detection_timeout(DetectionAttempt* attempt) {
  if (attempt->finished) return;
  if (attempt->icmp_replied) {
    use_fallback_icmp(attempt);
    return;
  }
  attempt->finish();
  const std::int32_t id = attempt->connection_id;
  const int next = attempt->attempt + 1;
  if (next >= 3) {
    line(LogLevel::Warning, "[PingMonitor #%1%] No ping method available", id);
    return;
  }
  std::weak_ptr<Connection> weak = attempt->connection;
  QTimer::singleShot(timing_.detectionRetry, this, [this, weak, next] {
    if (auto connection = weak.lock()) detect_ping_method(connection, next);
  });
}

void PingMonitor::use_fallback_icmp(DetectionAttempt* attempt) {
  attempt->finish();
  const std::shared_ptr<Connection> connection = attempt->connection.lock();
  if (!connection) return;
  line(LogLevel::Debug, "[PingMonitor #%1%] Using fallback ICMP method", attempt->connection_id);
  start_monitoring(connection, PingMethod{attempt->address, 1, 0});
}
