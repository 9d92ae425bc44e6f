#include "client/http/tallyport.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkRequest>
#include <QUuid>
#include <memory>

#include "client/common/hidden_literals.h"
#include "client/common/json_keys.h"
#include "client/http/http_context.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"

namespace {

const char* analytics_path() {
  return VQ_HIDDEN_LITERAL("/analytics/v1/events", 0x4c1e9b72a05d38f6ULL);
}
const char* content_type() { return VQ_HIDDEN_LITERAL("application/json", 0x19f2c7d4e8a6305bULL); }
const char* auth_header() { return VQ_HIDDEN_LITERAL("Authorization", 0x7d0a6e3c91b25f48ULL); }
const char* auth_prefix() { return VQ_HIDDEN_LITERAL("Bearer ", 0x2e84b9f16c07da53ULL); }
const char* batch_header() { return VQ_HIDDEN_LITERAL("X-Batch-Id", 0x6a1d4e8c3f7b2095ULL); }

// A uuids entry that marks an accepted event.
bool accepted(const QJsonValue& uuid) { return uuid.isString() && !uuid.toString().isEmpty(); }

}  // namespace

Tallyport::Tallyport(HttpContext& context, QString host, QObject* parent)
    : QObject(parent), context_(context), host_(std::move(host)) {}

Tallyport::~Tallyport() = default;

QString Tallyport::default_host() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("events.velquor.com", 0x58c3a1e6f90b7d24ULL));
}

QString Tallyport::identifier_key(const QString& type) {
  static const QHash<QString, QString> keys = {{"authentication", "authentication_id"},
                                               {"click", "button_id"},
                                               {"feature_used", "feature_id"},
                                               {"form", "form_id"},
                                               {"messages", "messages_id"},
                                               {"monetization", "monetization_id"},
                                               {"viewed", "viewed_id"}};
  return keys.value(type);
}

std::vector<Tallyport::RejectedEvent> Tallyport::rejected_events(const QByteArray& reply,
                                                                 const QByteArray& batch) {
  const QJsonArray uuids = QJsonDocument::fromJson(reply).object().value("uuids").toArray();
  const QJsonArray events = QJsonDocument::fromJson(batch).object().value("events").toArray();
  std::vector<RejectedEvent> rejected;
  for (qsizetype i = 0; i < uuids.size() && i < events.size(); ++i) {
    if (accepted(uuids.at(i))) continue;
    const QJsonObject event = events.at(i).toObject();
    RejectedEvent entry;
    entry.name = event.value(WebApiKeys::name).toString();
    const QString key = identifier_key(entry.name);
    if (!key.isEmpty()) entry.id = event.value(WebApiKeys::props).toObject().value(key).toString();
    rejected.push_back(std::move(entry));
  }
  return rejected;
}

QJsonObject Tallyport::login_context() const {
  bool numeric = false;
  const qint64 client_id = login_.client_id.toLongLong(&numeric);
  return {{WebApiKeys::client_id, numeric ? client_id : 0},
          {WebApiKeys::subscription_state, login_.subscription_state},
          {WebApiKeys::client_version, login_.client_version},
          {WebApiKeys::os_name, login_.os_name},
          {WebApiKeys::os_version, login_.os_version},
          {WebApiKeys::device_type, login_.device_type},
          {WebApiKeys::user_country, login_.user_country},
          {WebApiKeys::emitter, WebApiKeys::desktop_client}};
}

QJsonObject Tallyport::build_event(const TrackedEvent& event, qint64 timestamp_ms) const {
  QJsonObject props = login_context();
  const QString key = identifier_key(event.name);
  if (key.isEmpty()) {
    if (log_exists()) {
      log_warning_format(
          make_log_format(
              "[Tallyport] no identifier key configured for category '%1%' (event: %2%)") %
          event.name.toStdString() % event.eventId.toStdString());
    }
  } else {
    props.insert(key, event.eventId);
  }
  for (auto it = event.props.cbegin(); it != event.props.cend(); ++it) {
    props.insert(it.key(), QJsonValue::fromVariant(it.value()));
  }
  return {{WebApiKeys::group_name, event.groupName},
          {WebApiKeys::name, event.name},
          {WebApiKeys::timestamp, timestamp_ms},
          {WebApiKeys::props_ver, WebApiKeys::v1},
          {WebApiKeys::props, props}};
}

void Tallyport::track(const TrackedEvent& event) {
  enqueue(build_event(event, QDateTime::currentMSecsSinceEpoch()));
}

void Tallyport::enqueue(const QJsonObject& event) {
  if (!pending_events_) {
    pending_events_.emplace();
    batch_timer_ = new QTimer(this);
    batch_timer_->setSingleShot(true);
    connect(batch_timer_, &QTimer::timeout, this, &Tallyport::send_now);
    batch_timer_->start(timing.batchIntervalMs);
  }
  pending_events_->append(event);
  // While a logout's send waits for its deadline, what is tracked meanwhile goes at once: the
  // wait (the program's close among them) ends with it, not with the batch's timer.
  const bool awaited = deadline_timer_ && deadline_timer_->isActive();
  if (pending_events_->size() >= kMaxBatchEvents || awaited) send_now();
}

bool Tallyport::has_pending_work() const {
  return pending_sends_ > 0 || (pending_events_ && !pending_events_->isEmpty()) || !kept_.empty();
}

void Tallyport::arm_deadline(int deadline_s) {
  deadline_reached_ = false;
  if (deadline_timer_) {
    deadline_timer_->stop();
    deadline_timer_->deleteLater();
  }
  deadline_timer_ = new QTimer(this);
  deadline_timer_->setSingleShot(true);
  connect(deadline_timer_, &QTimer::timeout, this, [this] {
    deadline_reached_ = true;
    emit events_send_completed();
    if (log_exists()) log_debug("[Tallyport] send deadline reached");
  });
  deadline_timer_->start(deadline_s * 1000);
}

void Tallyport::send_pending(int deadline_s) {
  const bool batch_open = pending_events_ && !pending_events_->isEmpty();
  if (!batch_open && kept_.empty()) return;

  const QString token = context_.accountToken();
  if (token.isEmpty()) {
    if (log_exists()) log_error("[Tallyport] missing login data");
    pending_events_.reset();
    if (batch_timer_) {
      batch_timer_->stop();
      batch_timer_->deleteLater();
      batch_timer_ = nullptr;
    }
    return;
  }
  if (deadline_s > 0) arm_deadline(deadline_s);

  if (batch_open) {
    if (log_exists()) {
      log_debug_format(make_log_format("[Tallyport] sending %1% events") % pending_events_->size());
    }
    const QByteArray body =
        QJsonDocument(QJsonObject{{"events", *pending_events_}}).toJson(QJsonDocument::Compact);
    post({body, QUuid::createUuid().toByteArray(QUuid::WithoutBraces), token, 0});
    pending_events_.reset();
    batch_timer_->stop();
    batch_timer_->deleteLater();
    batch_timer_ = nullptr;
  }
  // A logout or a full batch does not wait for the resend timer.
  resend_kept();
}

void Tallyport::post(const KeptBatch& batch) {
  auto* manager = new WsNetworkAccessManager("Tallyport", context_, this);
  manager->endpoints = {QStringLiteral("https://") + host_};
  manager->timing.totalTimeoutMs = timing.requestBoundMs;
  KeptBatch attempt = batch;
  ++attempt.attempts;
  connect(manager, &WsNetworkAccessManager::finished, this,
          [this, manager, attempt](QNetworkReply* reply) { on_reply(reply, manager, attempt); });
  QNetworkRequest request;
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(content_type()));
  request.setRawHeader(auth_header(), QByteArray(auth_prefix()) + batch.token.toUtf8());
  request.setRawHeader(batch_header(), batch.batchId);
  manager->post(request, QString::fromLatin1(analytics_path()), batch.body);
  ++pending_sends_;
}

void Tallyport::on_reply(QNetworkReply* reply, WsNetworkAccessManager* manager,
                         const KeptBatch& batch) {
  reply->deleteLater();
  manager->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 200) {
    for (const RejectedEvent& event : rejected_events(reply->readAll(), batch.body)) {
      if (!log_exists()) break;
      if (identifier_key(event.name).isEmpty()) {
        log_warning_format(make_log_format("[Tallyport] event rejected by server: %1% (no "
                                           "identifier key configured for this category)") %
                           event.name.toStdString());
      } else {
        log_warning_format(make_log_format("[Tallyport] event rejected by server: %1%") %
                           event.id.toStdString());
      }
    }
    if (log_exists()) log_debug("[Tallyport] send ok");
  } else {
    if (log_exists()) log_warning_format(make_log_format("[Tallyport] send failed: %1%") % status);
    // A 4xx answer says the document itself is refused: sending it again cannot help.
    if (status < 400 || status > 499) keep_for_resend(batch);
  }
  decrease_pending_sends();
}

void Tallyport::keep_for_resend(const KeptBatch& batch) {
  if (batch.attempts >= timing.maxAttempts) {
    if (log_exists()) {
      log_warning_format(make_log_format("[Tallyport] batch dropped after %1% attempts") %
                         batch.attempts);
    }
    return;
  }
  kept_.push_back(batch);
  if (!resend_timer_) {
    resend_timer_ = new QTimer(this);
    resend_timer_->setSingleShot(true);
    connect(resend_timer_, &QTimer::timeout, this, &Tallyport::resend_kept);
  }
  if (!resend_timer_->isActive()) resend_timer_->start(timing.resendDelayMs);
}

void Tallyport::resend_kept() {
  if (resend_timer_) resend_timer_->stop();
  if (kept_.empty()) return;
  const QString token = context_.accountToken();
  if (token.isEmpty()) {
    // Signed out meanwhile: the kept batches go, and whoever waits for the sender's work to end
    // (a logout, or the owner that deletes it then) hears that it has.
    if (log_exists()) log_error("[Tallyport] missing login data");
    kept_.clear();
    complete_if_idle();
    return;
  }
  std::deque<KeptBatch> batches;
  batches.swap(kept_);
  for (const KeptBatch& batch : batches) {
    if (batch.token != token) {
      // Another account signed in meanwhile: its token must not carry these events.
      if (log_exists()) log_warning("[Tallyport] kept batch dropped: its sign-in has ended");
      continue;
    }
    if (log_exists()) log_debug("[Tallyport] sending a kept batch again");
    post(batch);
  }
  complete_if_idle();
}

void Tallyport::decrease_pending_sends() {
  if (pending_sends_ == 0) {
    if (log_exists())
      log_error("[Tallyport] decrease_pending_sends called with zero pending sends");
    return;
  }
  --pending_sends_;
  complete_if_idle();
}

void Tallyport::complete_if_idle() {
  // Batches kept for a resend are still work, but the logout does not wait for their timer: it
  // calls send_pending, which posts them at once.
  if (pending_sends_ > 0 || (pending_events_ && !pending_events_->isEmpty())) return;
  if (deadline_timer_) deadline_timer_->stop();
  if (deadline_reached_) {
    if (log_exists()) log_debug("[Tallyport] events send completed after deadline");
    return;
  }
  emit events_send_completed();
  if (log_exists()) log_debug("[Tallyport] events send completed");
}
