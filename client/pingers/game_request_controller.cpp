#include "client/pingers/game_request_controller.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSortFilterProxyModel>

#include <map>
#include <utility>

#include "client/capture/proxy_conn_owner.h"
#include "client/common/hidden_literals.h"
#include "client/http/http_context.h"
#include "client/log/log.h"
#include "client/pingers/process_picker.h"
#include "client/pingers/process_picker_model.h"
#include "client/platform/process_table.h"

namespace {

QString transport_name(uint8_t protocol) {
  switch (protocol) {
    case 1:
      return QStringLiteral("ICMP");
    case 6:
      return QStringLiteral("TCP");
    case 17:
      return QStringLiteral("UDP");
    default:
      return QStringLiteral("?");
  }
}

QJsonObject connection_object(const ProxyConn& conn,
                              const GameRequestController::ConnectionStats& stats) {
  return QJsonObject{
      {"timestamp", static_cast<qint64>(stats.firstSeen)},
      {"protocol", conn.dst_address.is_v6() ? "IPv6" : "IPv4"},
      {"transport", transport_name(conn.protocol)},
      {"local_port", conn.src_port},
      {"local_address", QString::fromStdString(conn.src_address.to_string())},
      {"remote_port", conn.dst_port},
      {"remote_address", QString::fromStdString(conn.dst_address.to_string())},
      {"received_bytes", static_cast<qint64>(stats.receivedBytes)},
      {"sent_bytes", static_cast<qint64>(stats.sentBytes)},
      {"received_packets", static_cast<qint64>(stats.receivedPackets)},
      {"sent_packets", static_cast<qint64>(stats.sentPackets)},
  };
}

}  // namespace

GameRequestController::GameRequestController(ProcessTable& processes, HttpContext& http,
                                             Capture capture, QObject* parent)
    : QObject(parent),
      processes_(processes),
      http_(http),
      capture_(std::move(capture)),
      picker_(new ProcessPicker(processes, this)),
      proxyModel_(new QSortFilterProxyModel(this)) {
  proxyModel_->setSourceModel(picker_->processModel());
  proxyModel_->setFilterRole(Qt::DisplayRole);
  proxyModel_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  connect(picker_, &ProcessPicker::numSelectedProcessesChanged, this,
          [this](uint count) { emit numSelectedChanged(static_cast<int>(count)); });
}

GameRequestController::~GameRequestController() = default;

QString GameRequestController::filter() const {
  return proxyModel_->filterRegularExpression().pattern();
}

QObject* GameRequestController::model() const { return proxyModel_; }

int GameRequestController::numSelected() const { return static_cast<int>(picker_->numSelected()); }

void GameRequestController::setFilter(const QString& val) {
  proxyModel_->setFilterFixedString(val);
  emit filterChanged(val);
}

void GameRequestController::resetFilter() {
  if (!filter().isEmpty()) setProperty("filter", QString());
}

void GameRequestController::attachCaptureThread() {
  if (capture_.set_notifications) capture_.set_notifications(picker_->isMonitoring());
}

void GameRequestController::onOutboundPacket(ProxyConn conn,
                                             std::shared_ptr<ProxyConnOwner> conn_owner,
                                             int payload_size) {
  if (!picker_->isMonitoring() || !conn_owner) return;
  ConnectionStats& stats = statsFor(conn, *conn_owner);
  stats.sentBytes += payload_size;
  ++stats.sentPackets;
}

void GameRequestController::onInboundPacket(ProxyConn conn,
                                            std::shared_ptr<ProxyConnOwner> conn_owner,
                                            int payload_size) {
  if (!picker_->isMonitoring() || !conn_owner) return;
  ConnectionStats& stats = statsFor(conn, *conn_owner);
  stats.receivedBytes += payload_size;
  ++stats.receivedPackets;
}

GameRequestController::ConnectionStats& GameRequestController::statsFor(
    const ProxyConn& conn, const ProxyConnOwner& owner) {
  const auto it = connections_.find(conn);
  if (it != connections_.end()) return it->second;
  ConnectionStats stats;
  stats.pid = static_cast<int32_t>(owner.pid);
  stats.imagePath = processes_.image_path(owner.pid);
  stats.firstSeen = QDateTime::currentMSecsSinceEpoch();
  return connections_.emplace(conn, stats).first->second;
}

void GameRequestController::startMonitor() {
  if (picker_->isMonitoring()) return;
  // The running processes are seen through the capture: without it the list stays empty, and
  // the form says why.
  if (!capture_.running || !capture_.running()) {
    if (log_exists()) log_error("[GameRequest] The proxy is not running, cannot start");
    setProcessesUnavailableReason(
        tr("Velquor sees the running games and apps only while it is switched on. Switch it on, "
           "then open this form again."));
    return;
  }
  clear();
  picker_->startMonitor();
  if (picker_->isMonitoring()) {
    setProcessesUnavailableReason(QString());
    if (capture_.set_notifications) onPacketWatchChanged(capture_.set_notifications(true));
    if (log_exists()) log_debug("[GameRequest] Monitoring started");
  } else {
    if (log_exists()) log_error("[GameRequest] Could not start monitoring");
    setProcessesUnavailableReason(tr("The running games and apps could not be listed."));
  }
}

void GameRequestController::stopMonitor() {
  setProcessesUnavailableReason(QString());
  if (!picker_->isMonitoring()) return;
  if (capture_.running && capture_.running() && capture_.set_notifications) {
    capture_.set_notifications(false);
  }
  picker_->stopMonitor();
  setConnectionsUnavailableReason(QString());
}

void GameRequestController::onPacketWatchChanged(const QString& refusal) {
  // A word that comes after the monitor stopped is of no request any more.
  if (!picker_->isMonitoring()) return;
  if (!refusal.isEmpty() && log_exists()) {
    log_warning("[GameRequest] Connections cannot be watched: " + refusal.toStdString());
  }
  setConnectionsUnavailableReason(refusal);
}

void GameRequestController::setConnectionsUnavailableReason(const QString& reason) {
  if (connectionsUnavailableReason_ == reason) return;
  connectionsUnavailableReason_ = reason;
  emit connectionsUnavailableReasonChanged(reason);
}

void GameRequestController::setProcessesUnavailableReason(const QString& reason) {
  if (processesUnavailableReason_ == reason) return;
  processesUnavailableReason_ = reason;
  emit processesUnavailableReasonChanged(reason);
}

void GameRequestController::clear() {
  connections_.clear();
  picker_->clear();
}

bool GameRequestController::requestOfficialGame(const QString& official_name,
                                                const QString& official_website,
                                                const QString& regional_block_info) {
  if (official_name.isEmpty() || official_website.isEmpty()) {
    if (log_exists()) log_error("[GameRequest] Official game request has invalid parameters");
    return false;
  }
  QJsonObject body{{"official_game_name", official_name},
                   {"official_website_url", official_website}};
  if (!regional_block_info.isEmpty()) body.insert("regional_block", regional_block_info);
  sendRequest(std::move(body));
  return true;
}

bool GameRequestController::requestPrivateServer(const QString& official_name,
                                                 const QString& private_server_name,
                                                 const QString& private_server_website,
                                                 const QString& regional_block_info) {
  if (official_name.isEmpty() || private_server_name.isEmpty() ||
      private_server_website.isEmpty()) {
    if (log_exists()) log_error("[GameRequest] Official game request has invalid parameters");
    return false;
  }
  QJsonObject body{{"official_game_name", official_name},
                   {"private_server_name", private_server_name},
                   {"private_server_website", private_server_website}};
  if (!regional_block_info.isEmpty()) body.insert("regional_block", regional_block_info);
  sendRequest(std::move(body));
  return true;
}

QJsonArray GameRequestController::buildProcessReport() const {
  // Image path, then process id (ascending), then the process's connections.
  std::map<QString, std::map<int32_t, QJsonArray>> by_image;
  for (const auto& [conn, stats] : connections_) {
    by_image[stats.imagePath][stats.pid].append(connection_object(conn, stats));
  }
  QJsonArray report;
  for (const ProcessPicker::SelectedProcess& selected : picker_->getSelectedProcessEntries()) {
    if (selected.exePath.isEmpty()) continue;
    const QString name = QFileInfo(selected.exePath).fileName();
    const auto image = by_image.find(selected.exePath);
    if (image == by_image.end()) {
      report.append(QJsonObject{{"name", name},
                                {"PID", static_cast<qint64>(selected.firstPid)},
                                {"connections", QJsonArray()}});
      continue;
    }
    for (const auto& [pid, connections] : image->second) {
      report.append(QJsonObject{{"name", name}, {"PID", pid}, {"connections", connections}});
    }
  }
  return report;
}

void GameRequestController::sendRequest(QJsonObject body) {
  stopMonitor();
  body.insert("processes", buildProcessReport());
  const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
  if (log_exists()) log_debug("[GameRequest] Send request");

  const std::vector<QString> endpoints = http_.webServiceEndpoints();
  const QString base = endpoints.empty() ? QString() : endpoints.front();
  QNetworkRequest request(QUrl(
      base + QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/game_requests", 0x5A17C3E92B6D0F41ULL))));
  request.setTransferTimeout(5000);
  request.setRawHeader("Accept", "application/json");
  request.setRawHeader("Content-Type", "application/json");
  request.setRawHeader(VQ_HIDDEN_LITERAL("X-Api-Token", 0x3E8D21C7A94F6B05ULL),
                       http_.accountToken().toUtf8());
  // Sent once, without the manager's retrying: a failure after the service took the body would
  // otherwise file the same request again.
  QNetworkReply* reply = http_.networkAccessManager()->post(request, json);
  const int requestId = ++lastRequestId_;
  emit lastRequestIdChanged(requestId);
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, requestId] { onReplyFinished(reply, requestId); });
}

void GameRequestController::onReplyFinished(QNetworkReply* reply, int requestId) {
  reply->deleteLater();
  Status status = Success;
  QString error;
  if (reply->error() != QNetworkReply::NoError) {
    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    status = http == 429 ? TooManyRequests : OtherError;
    error = reply->errorString();
    if (log_exists()) {
      log_debug_format(make_log_format("[GameRequest] Error %1% (HTTP %2%) - %3%") %
                       static_cast<int>(reply->error()) % http % error.toStdString());
    }
  } else if (log_exists()) {
    log_debug("[GameRequest] Success");
  }
  completedRequestId_ = requestId;
  emit completedRequestIdChanged(requestId);
  emit requestCompleted(status, error);
}
