/*
 * Collects ping samples under a lock, then turns them into one JSON body and posts it.
 * finalize_and_send() closes the collection and takes the table, a pool thread encodes it, and
 * json_serialized brings the bytes back to the report's own thread, where send_serialized() posts
 * them and emits finished().
 */
#include "client/routing/user_ping_report.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/quality/event_service.h"

void UserPingReport::Samples::add_ping(std::uint32_t bridge, std::uint32_t protocol,
                                       std::uint8_t ip_version, int rtt_ms) {
  std::lock_guard lock(mutex_);
  // Checked under the same mutex that finalisation holds while taking the table, so a late ping
  // cannot land in a table that has already been taken.
  if (finalizing_) return;
  pings_[{bridge, static_cast<std::int32_t>(protocol)}].push_back({ip_version, rtt_ms});
}

// Also true once finalisation has taken the table.
bool UserPingReport::Samples::empty() const {
  std::lock_guard lock(mutex_);
  return pings_.empty();
}

UserPingReport::UserPingReport(QObject* parent) : QObject(parent) {}

UserPingReport::~UserPingReport() {
  if (serialization_.isValid() && !serialization_.isFinished()) {
    if (log_exists()) {
      log_error("[UserPingReport] Serialization is still in progress, wait for finished...");
    }
    // The pool job emits a signal of this object, so the object must not go before the job ends.
    wait_for_job(serialization_);
  }
}

bool UserPingReport::has_pings() const {
  std::lock_guard lock(samples_->mutex_);
  return !finalizing_.load() && !samples_->pings_.empty();
}

void UserPingReport::fill_items(QJsonObject& body, const PingTable& table) {
  QJsonArray items;
  std::int32_t codes = 0;
  for (const auto& [key, samples] : table) {
    // Protocol codes are single bits, while the body numbers them 1, 2, 3. Keys with codes 1 and 4
    // give codes = 5, items numbered 1 and 3, and protocols [1, 3]. Any other code gets number 0.
    codes |= key.protocol;
    int number = 0;
    if (key.protocol == 1) number = 1;
    if (key.protocol == 2) number = 2;
    if (key.protocol == 4) number = 3;
    QJsonArray pings;
    for (const PingSample& sample : samples) {
      pings.append(QJsonObject{{QStringLiteral("ip_version"), sample.ipVersion},
                               {QStringLiteral("ping"), sample.ping}});
    }
    items.append(QJsonObject{{QStringLiteral("bridge_id"), static_cast<qint64>(key.bridge)},
                             {QStringLiteral("protocol"), number},
                             {QStringLiteral("pings2"), pings}});
  }
  QJsonArray protocols;
  if (codes & 1) protocols.append(1);
  if (codes & 2) protocols.append(2);
  if (codes & 4) protocols.append(3);
  body.insert(QStringLiteral("items"), items);
  body.insert(QStringLiteral("protocols"), protocols);
}

void UserPingReport::finalize_and_send(EventService* service) {
  // The atomic exchange lets exactly one call through, even if two arrive together.
  if (finalizing_.exchange(true)) {
    if (log_exists()) log_error("[UserPingReport] Finalization has been already initiated");
    return;
  }
  service_ = service;
  if (service) json.insert(QStringLiteral("session"), service->session());
  json.insert(QStringLiteral("networkmap_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
  if (start_time) {
    json.insert(QStringLiteral("elapsed_seconds"),
                static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::steady_clock::now() - *start_time)
                                        .count()));
  }
  // The signal is emitted on a pool thread; the queued connection moves the sending to the thread
  // this object lives in.
  connect(this, &UserPingReport::json_serialized, this, &UserPingReport::send_serialized,
          Qt::QueuedConnection);
  PingTable table;
  {
    std::lock_guard lock(samples_->mutex_);
    samples_->finalizing_ = true;
    // Swapping keeps the lock short: the I/O thread never waits for the encoding.
    table.swap(samples_->pings_);
  }
  // The job works on its own copy of json and on the moved table, so it shares neither with other
  // threads.
  serialization_ = QtConcurrent::run(
      QThreadPool::globalInstance(), [this, body = json, table = std::move(table)]() mutable {
        QElapsedTimer timer;
        timer.start();
        fill_items(body, table);
        const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Compact);
        if (log_exists()) {
          log_debug_format(
              make_log_format("[UserPingReport] Time to finalize: %1% ms. (thread pool)") %
              timer.elapsed());
        }
        emit json_serialized(data);
      });
}

void UserPingReport::send_serialized(QByteArray data) {
  // The service of the finalisation while it lives, else the session's current one.
  EventService* service = service_.data();
  if (!service && currentService) service = currentService();
  // With no service left the body is dropped, yet finished() is still emitted, so a listener is
  // not left waiting.
  if (service) service->post(QStringLiteral("/event.v1.EventService/UserPingsReport"), data, false);
  emit finished();
}
