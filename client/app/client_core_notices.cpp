// The client core's statistics request and memory-usage lines.

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <iostream>

#include "client/app/client_core.h"
#include "client/app/memory_usage.h"
#include "client/common/hidden_literals.h"
#include "client/diagnostics/diagnostics.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"
#include "client/platform/platform.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/registry_tweaks.h"

namespace {

// The statistics resource of the web API, stored hidden.
QString stats_path() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/stats/me", 0x57d36cc499a16693ULL));
}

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
  manager->get(request, stats_path());
}

namespace {

// One finding of a system check, logged as the check's name and "Enabled" or "Disabled"; where
// the system has no such setting, as `absent`, which says so and why.
void log_finding(const char* name, const char* absent, std::optional<bool> enabled) {
  if (!log_exists()) return;
  log_info(enabled ? std::string(name) + (*enabled ? "Enabled" : "Disabled") : std::string(absent));
}

}  // namespace

void ClientCore::sendConfigDiagnostics() {
  SystemChecks& checks = *services_.platform.system_checks;
  QJsonObject config;
  config.insert(QStringLiteral("high_udp_ports"), services_.storage.routes.high_udp_ports.value());
  const std::optional<bool> countersOff = checks.performance_counters_disabled();
  log_finding("Performance counters: ", kNoPerformanceCountersSwitch,
              countersOff ? std::optional(!*countersOff) : std::nullopt);
  // A check the system cannot answer is left out of the record.
  if (countersOff) config.insert(QStringLiteral("win_perf_counters"), !*countersOff);
  const std::optional<bool> lastAccessOff = checks.file_last_access_disabled();
  // This system answers from the root file system's mount options (noatime).
  log_finding("Last-access time updates of the root file system: ",
              "Last-access time updates of the root file system: not known, the mount table "
              "does not show it",
              lastAccessOff ? std::optional(!*lastAccessOff) : std::nullopt);
  if (lastAccessOff) config.insert(QStringLiteral("ntfs_last_access"), !*lastAccessOff);
  const bool peering = checks.update_peering_on();
  log_finding("Windows Update Delivery Optimization: ",
              "Peer-to-peer update downloads: not available on this system",
              checks.has_update_peering() ? std::optional(peering) : std::nullopt);
  config.insert(QStringLiteral("win_update_delivery_optimiz"), peering);
  diagnostics_send_json("config", config);
}

void ClientCore::checkDeliveryOptimization() {
  try {
    SystemChecks& checks = *services_.platform.system_checks;
    if (!checks.has_update_peering() || !checks.update_peering_on()) return;
    showInfoDialog(QStringLiteral("update-peering-disabled"),
                   QStringLiteral("Windows Update Settings"),
                   QStringLiteral("Delivery Optimization for Windows Updates using Peer-to-Peer "
                                  "mechanism may break a game connection. This mechanism will be "
                                  "disabled. Only Microsoft's servers will be used instead."));
    std::string error;
    if (checks.disable_update_peering(error)) {
      if (log_exists()) log_info("Windows Update Delivery Optimization: Disabled");
    } else if (log_exists()) {
      log_error("Failed to change registry key to Windows Update Delivery Optimization: " + error);
    }
  } catch (const std::exception& error) {
    if (log_exists()) {
      log_error(std::string("Cannot disable Windows Update Delivery Optimization: ") +
                error.what());
    }
  }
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
