#include "client/quality/user_ping_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include "client/log/log.h"
#include "client/quality/event_service.h"

void UserPingReport::Samples::add_ping(uint32_t bridge, uint32_t protocol, uint8_t ip_version,
                                       int rtt_ms) {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  samples_[{bridge, protocol, ip_version}].push_back(rtt_ms);
}

bool UserPingReport::Samples::empty() const {
  std::lock_guard lock(mutex_);
  return samples_.empty();
}

UserPingReport::UserPingReport(QObject* parent) : QObject(parent) {}

bool UserPingReport::has_pings() const { return !finalization_begun_ && !samples_->empty(); }

void UserPingReport::finalize_and_send(EventService* service) {
  if (finalization_begun_) {
    log_error("[UserPingReport] Finalization has been already initiated");
    return;
  }
  finalization_begun_ = true;
  QJsonArray pings;
  {
    std::lock_guard lock(samples_->mutex_);
    samples_->closed_ = true;
    for (const auto& [key, values] : samples_->samples_) {
      QJsonArray rtts;
      for (int value : values) rtts.append(value);
      pings.append(QJsonObject{{"bridge_id", static_cast<qint64>(std::get<0>(key))},
                               {"protocol", static_cast<qint64>(std::get<1>(key))},
                               {"ip_version", std::get<2>(key)},
                               {"rtt", rtts}});
    }
  }
  QJsonObject body = json;
  body.insert("pings", pings);
  if (service) {
    service->record({EventService::Sent::Kind::user_pings_report,
                     QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact))});
  }
  // Delivered from the event loop, as a report serialised on a worker would be.
  QTimer::singleShot(0, this, [this] { emit finished(); });
}
