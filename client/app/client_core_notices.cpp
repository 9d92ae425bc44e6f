// The client core's statistics request and memory-usage lines.

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <iostream>

#include "client/app/client_core.h"
#include "client/app/memory_usage.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"
#include "client/platform/platform.h"
#include "client/settings/disk_storage.h"

namespace {

// The statistics resource of the web API.
const QString kStatsPath = QStringLiteral("/v2/stats/me");

}  // namespace

void ClientCore::requestStats() {
  if (webServiceUrls_.empty()) {
    // Without endpoints the request could only fail; the session goes on without statistics.
    if (log_exists()) log_warning("Cannot get velquor stats: no web-service endpoints");
    return;
  }
  auto* manager = new WsNetworkAccessManager("Stats", *this, this);
  connect(manager, &WsNetworkAccessManager::finished, this, [this, manager](QNetworkReply* reply) {
    reply->deleteLater();
    manager->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
      if (log_exists()) {
        log_error("Cannot get velquor stats: " + reply->errorString().toStdString());
      }
      return;
    }
    statsJson_ = QString::fromUtf8(reply->readAll());
    emit velquorStatsJsonChanged(statsJson_);
  });

  QNetworkRequest request;
  const QJsonDocument headers =
      QJsonDocument::fromJson(services_.storage.state.stats_request_headers.value().toUtf8());
  if (headers.isObject()) {
    const QJsonObject object = headers.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
      request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());
    }
  }
  manager->get(request, kStatsPath);
}

void ClientCore::printMemoryUsage() {
  const std::optional<ProcessMemoryCounters> reading = services_.platform.process_memory->read();
  if (!reading) {
    if (log_exists()) log_error("Cannot get memory process informations");
    return;
  }
  const std::string text = memory_usage_text(memorySnapshot_, *reading);
  memorySnapshot_ = *reading;
  std::cerr << text << '\n';
  if (log_exists()) log_debug(text);
}
