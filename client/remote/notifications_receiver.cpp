#include "client/remote/notifications_receiver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>

#include "client/common/command_line_options.h"
#include "client/common/hidden_literals.h"
#include "client/common/json_numbers.h"
#include "client/common/language_codes.h"
#include "client/http/http_context.h"
#include "client/http/track_manager.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"
#include "client/remote/inbox_formats.h"
#include "client/settings/disk_storage.h"

namespace {

// The inbox's timings while the program has no remote configuration at all.
constexpr int kInboxPollMinutesWithoutConfig = 10;

// Pieces of the inbox requests; kept hidden in the program.
QString list_path() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/inbox/messages", 0x3b7e1a9c54d20f86ULL));
}
QString inactive_path() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/inbox/inactive", 0x61d4f0b83a9c27e5ULL));
}
QString query_start() { return QString::fromLatin1(VQ_HIDDEN_LITERAL("?", 0x0f2a6c1e9d4b7358ULL)); }
QString query_common() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("platform=desktop", 0x5c8e2b7a1f0d9346ULL));
}
QString window_parameter() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("&initial_window_days=", 0x2d9f4e6b0a7c1835ULL));
}
QString since_parameter() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("&since=", 0x7a3c5e1d9b0f2648ULL));
}
QString detail_separator() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("/", 0x48b1d7f3e2c90a65ULL));
}
QString locale_parameter() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("&locale=", 0x1e6a9d3c7f4b2085ULL));
}
const char* auth_header() { return VQ_HIDDEN_LITERAL("Authorization", 0x6f2d8b4a1c9e3570ULL); }
const char* auth_prefix() { return VQ_HIDDEN_LITERAL("Bearer ", 0x35a7e9c1d4f60b82ULL); }
const char* client_header() { return VQ_HIDDEN_LITERAL("X-Client-Kind", 0x0c4f8a2e6b1d9357ULL); }
const char* client_value() { return VQ_HIDDEN_LITERAL("desktop", 0x59e3b7d1a0c4f268ULL); }

QJsonArray parse_array(const QString& text) {
  if (text.isEmpty()) return {};
  return QJsonDocument::fromJson(text.toUtf8()).array();
}

int message_id_of(const QJsonValue& message) { return message.toObject().value("id").toInt(-1); }

// The array without later entries whose id an earlier entry has (the earlier one is the newer).
QJsonArray without_repeated_ids(const QJsonArray& messages) {
  QJsonArray unique;
  QSet<int> seen;
  for (const QJsonValue& message : messages) {
    const int id = message_id_of(message);
    if (message.isObject() && id >= 0) {
      if (seen.contains(id)) continue;
      seen.insert(id);
    }
    unique.append(message);
  }
  return unique;
}

}  // namespace

QString formatIdList(const QSet<int>& ids) {
  QList<int> sorted(ids.cbegin(), ids.cend());
  std::sort(sorted.begin(), sorted.end());
  QStringList shown;
  for (qsizetype i = 0; i < sorted.size() && i < 50; ++i) shown << QString::number(sorted[i]);
  QString text = shown.join(QStringLiteral(", "));
  if (sorted.size() > 50) text += QStringLiteral(" ... (+%1 more)").arg(sorted.size() - 50);
  return text;
}

InboxListReply readInboxListReply(const QByteArray& body, bool inactive) {
  InboxListReply reply;
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (!document.isObject()) {
    reply.fault = InboxListReply::Fault::not_an_object;
    return reply;
  }
  if (!(inactive ? validateInactiveReply(body) : validateInboxListReply(body))) {
    reply.fault = InboxListReply::Fault::wrong_format;
    return reply;
  }
  reply.results = document.object().value("data").toObject().value("results").toArray();
  return reply;
}

QSet<int> inactiveMessageIds(const QJsonArray& results) {
  QSet<int> ids;
  // Only whole numbers of a message id's range: any other number read as an int would be 0,
  // and withdraw the message that has that id.
  for (const QJsonValue& id : results) {
    if (const std::optional<int> whole = whole_number<int>(id)) ids.insert(*whole);
  }
  return ids;
}

std::optional<QString> readNotificationDetailReply(const QByteArray& body) {
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (!document.isObject() || !document.object().contains("id")) return std::nullopt;
  return resolveNotificationDetail(document.object());
}

NotificationsReceiver::NotificationsReceiver(HttpContext& http, DiskStorage* storage,
                                             QObject* parent)
    : QObject(parent),
      http_(http),
      storage_(storage),
      model_(new NotificationsModel(this)),
      listManager_(new WsNetworkAccessManager("Notifications", http, this)),
      detailManager_(new WsNetworkAccessManager("NotificationDetail", http, this)),
      pollTimer_(new QTimer(this)),
      checkTimer_(new QTimer(this)),
      detailTimer_(new QTimer(this)) {
  connect(listManager_, &WsNetworkAccessManager::finished, this,
          &NotificationsReceiver::onListReply);
  detailManager_->disableRetry = true;
  connect(detailManager_, &WsNetworkAccessManager::finished, this,
          &NotificationsReceiver::onDetailReply);

  checkTimer_->setSingleShot(true);
  connect(checkTimer_, &QTimer::timeout, this, [this] {
    if (log_exists()) {
      log_debug("[Notifications][Inactive] Check timed out, showing the cached list as-is");
    }
    finishDrawerLoading();
  });
  detailTimer_->setSingleShot(true);
  connect(detailTimer_, &QTimer::timeout, this,
          [this] { failDetail(pendingDetailId_, QStringLiteral("timeout")); });
  connect(pollTimer_, &QTimer::timeout, this, &NotificationsReceiver::fetchMessages);
}

NotificationsReceiver::~NotificationsReceiver() = default;

bool NotificationsReceiver::signedIn() const { return !http_.accountToken().isEmpty(); }

int NotificationsReceiver::initialWindowDays() const {
  if (remoteConfigValue) {
    if (const std::optional<int> days = remoteConfigValue("win_rcm_initial_message_window_days");
        days && *days > 0) {
      return *days;
    }
  }
  return kDefaultInboxWindowDays;
}

int NotificationsReceiver::pollIntervalMinutes() const {
  if (remoteConfigValue) {
    if (const std::optional<int> minutes =
            remoteConfigValue("win_rcm_message_poll_interval_minutes");
        minutes && *minutes > 0) {
      return *minutes;
    }
  }
  return kInboxPollMinutesWithoutConfig;
}

QNetworkRequest NotificationsReceiver::buildRequest() const {
  QNetworkRequest request;
  const QString token = http_.accountToken();
  if (!token.isEmpty()) {
    request.setRawHeader(auth_header(), QByteArray(auth_prefix()) + token.toUtf8());
  }
  request.setRawHeader(client_header(), client_value());
  return request;
}

void NotificationsReceiver::loadCache() {
  if (cacheLoaded_) return;
  cacheLoaded_ = true;
  refreshLocale();
  if (!storage_) return;
  for (const QJsonValue& id : parse_array(storage_->state.read_notification_ids.value())) {
    readIds_.insert(whole_number<int>(id).value_or(0));
  }
  const QJsonArray cached = parse_array(storage_->state.notifications_cache.value());
  if (!cached.isEmpty()) {
    cache_ = without_repeated_ids(cached);
    model_->setNotifications(cache_);
    applyReadState();
  }
}

void NotificationsReceiver::fetchMessages() {
  if (!signedIn() || fetching_) return;
  loadCache();
  const qint64 watermark =
      storage_ ? storage_->state.notifications_last_fetch_timestamp.value() : 0;
  QString path = list_path() + query_start() + query_common();
  path += watermark > 0 ? since_parameter() + QString::number(watermark)
                        : window_parameter() + QString::number(initialWindowDays());
  incremental_ = watermark > 0;
  fetching_ = true;
  listManager_->endpoints = http_.webServiceEndpoints();
  listManager_->get(buildRequest(), path);
  emit syncStarted();
  if (log_exists()) log_debug("[Notifications] Fetching messages: GET " + path.toStdString());
}

void NotificationsReceiver::onListReply(QNetworkReply* reply) {
  const QString path = reply->url().path(QUrl::FullyDecoded);
  const QNetworkReply::NetworkError error = reply->error();
  const QString errorText = reply->errorString();
  const QNetworkAccessManager::Operation operation = reply->operation();
  const QByteArray body = reply->readAll();
  reply->deleteLater();
  // The body may hold what the service knows of the user: only its size is logged.
  if (log_exists()) {
    log_debug("[Notifications] Raw response for " + path.toStdString() + ": " +
              std::to_string(body.size()) + " bytes");
  }
  const bool inactive = path == inactive_path();
  struct Ending {
    NotificationsReceiver* self;
    bool inactive;
    ~Ending() {
      if (inactive) {
        self->finishDrawerLoading();
      } else {
        self->fetching_ = false;
        emit self->syncFinished();
      }
    }
  } ending{this, inactive};

  if (error != QNetworkReply::NoError) {
    if (log_exists()) {
      log_debug("[Notifications] Request to " + path.toStdString() +
                " failed: " + errorText.toStdString());
    }
    return;
  }
  if (operation != QNetworkAccessManager::GetOperation) return;
  const InboxListReply read = readInboxListReply(body, inactive);
  if (read.fault == InboxListReply::Fault::not_an_object) {
    if (log_exists()) log_warning("[Notifications] Invalid reply");
    return;
  }
  if (read.fault == InboxListReply::Fault::wrong_format) {
    if (log_exists()) {
      log_warning(inactive ? "[Notifications] Invalid inactive messages reply format"
                           : "[Notifications] Invalid reply format");
    }
    return;
  }
  if (inactive) {
    purgeInactiveMessages(read.results);
  } else {
    handleList(read.results);
  }
}

void NotificationsReceiver::handleList(const QJsonArray& messages) {
  if (!totalCountReported_) {
    totalCountReported_ = true;
    TrackManager::trackEvent(TrackReasons::APP_SYSTEM_INBOX_NOTIFICATION_FETCH_SUCCESS,
                             {{"message_total_count", static_cast<uint>(messages.size())}});
  }
  if (incremental_) {
    if (!messages.isEmpty()) notifyNewMessages(messages);
    QJsonArray combined = messages;
    for (const QJsonValue& message : std::as_const(cache_)) combined.append(message);
    // A message the service repeats (at the watermark, or edited) is kept once, newest first.
    cache_ = without_repeated_ids(combined);
    if (!drawerOpen_ || messages.isEmpty()) {
      model_->addNotifications(messages);
      applyReadState();
    } else {
      for (const QJsonValue& message : messages) pending_.prepend(message);
    }
  } else {
    cache_ = without_repeated_ids(messages);
    model_->setNotifications(cache_);
    applyReadState();
  }
  persistCache();

  qint64 newest = 0;
  for (const QJsonValue& message : messages) {
    const QString published = message.toObject().value("first_published_at").toString();
    if (message.isObject() && !published.isEmpty()) {
      newest = std::max(newest, parseNotificationTime(published));
    }
  }
  if (newest > 0 && storage_) storage_->state.notifications_last_fetch_timestamp.set_value(newest);

  pollTimer_->setInterval(pollIntervalMinutes() * timing.minuteMs);
  pollTimer_->start();
  if (log_exists()) {
    log_debug("[Notifications] Loaded " + std::to_string(model_->rowCount()) + " messages");
  }
}

QStringList NotificationsReceiver::bodyPieces(const QString& body) const {
  return splitMessageMarkdown(body);
}

void NotificationsReceiver::triggerDebugReset() {
  if (!has_command_line_option(command_line_option::dev)) {
    if (log_exists()) log_warning("[Notifications] Debug reset ignored outside developer mode");
    return;
  }
  if (log_exists()) log_debug("[Notifications] Debug reset");
  emit debugResetTriggered();
}

void NotificationsReceiver::setDrawerOpen(bool open) {
  drawerOpen_ = open;
  if (!open) return;
  if (!signedIn()) {
    finishDrawerLoading();
    return;
  }
  checkInactiveMessages();
}

void NotificationsReceiver::checkInactiveMessages() {
  if (checkTimer_->isActive()) return;
  const QString path = inactive_path() + query_start() + query_common();
  setDrawerLoading(true);
  checkTimer_->start(timing.checkMs);
  listManager_->endpoints = http_.webServiceEndpoints();
  listManager_->get(buildRequest(), path);
  if (log_exists()) {
    log_debug("[Notifications][Inactive] Drawer opened, asking which of the " +
              std::to_string(model_->rowCount()) + " local messages are gone: GET " +
              path.toStdString());
  }
}

void NotificationsReceiver::purgeInactiveMessages(const QJsonArray& results) {
  const QSet<int> gone = inactiveMessageIds(results);
  if (gone.isEmpty()) {
    if (log_exists()) {
      log_debug("[Notifications][Inactive] Server reported no inactive messages (" +
                std::to_string(results.size()) + " entries in data.results)");
    }
    return;
  }
  if (log_exists()) {
    log_debug("[Notifications][Inactive] Server reported " + std::to_string(gone.size()) +
              " inactive message(s): " + formatIdList(gone).toStdString());
  }
  QJsonArray kept;
  for (const QJsonValue& message : std::as_const(cache_)) {
    if (!gone.contains(message_id_of(message))) kept.append(message);
  }
  const qsizetype removed = cache_.size() - kept.size();
  cache_ = kept;
  model_->setNotifications(cache_);
  applyReadState();
  int forgotten = 0;
  for (const int id : std::as_const(gone)) forgotten += readIds_.remove(id) ? 1 : 0;
  persistCache();
  if (forgotten > 0) persistReadState();
  if (log_exists()) {
    log_debug("[Notifications][Inactive] Purged: cache=" + std::to_string(removed) +
              " read_state=" + std::to_string(forgotten) + "; drawer now has " +
              std::to_string(model_->rowCount()) +
              " message(s), unread=" + std::to_string(model_->unreadCount()));
  }
}

void NotificationsReceiver::finishDrawerLoading() {
  checkTimer_->stop();
  if (!pending_.isEmpty()) {
    model_->addNotifications(pending_);
    applyReadState();
    pending_ = QJsonArray();
  }
  setDrawerLoading(false);
}

void NotificationsReceiver::setDrawerLoading(bool loading) {
  if (drawerLoading_ == loading) return;
  drawerLoading_ = loading;
  emit drawerLoadingChanged(loading);
}

void NotificationsReceiver::notifyNewMessages(const QJsonArray& messages) {
  if (!showNotification) return;
  QList<QJsonObject> selected;
  for (const QJsonValue& message : messages) {
    const QString channel = message.toObject().value("send_type_channel").toString();
    if (message.isObject() &&
        (channel == QLatin1String("PUSH") || channel == QLatin1String("BOTH"))) {
      selected.push_back(message.toObject());
    }
  }
  if (selected.isEmpty()) return;
  if (selected.size() == 1) {
    const QJsonObject locale = selected.front().value("default_locale").toObject();
    const QString title = locale.value("title").toString();
    if (title.isEmpty()) return;
    showNotification(title, locale.value("short_description").toString(), 1);
    return;
  }
  showNotification(tr("You have %1 new messages").arg(selected.size()), QString(), 1);
}

void NotificationsReceiver::markRead(int id) {
  model_->markRead(id);
  readIds_.insert(id);
  persistReadState();
}

void NotificationsReceiver::markAllRead() {
  model_->markAllRead();
  for (int row = 0; row < model_->rowCount(); ++row) {
    readIds_.insert(model_->get(row).value("id").toInt());
  }
  persistReadState();
}

void NotificationsReceiver::applyReadState() {
  for (const int id : std::as_const(readIds_)) model_->markRead(id);
}

void NotificationsReceiver::persistReadState() {
  if (!storage_) return;
  QJsonArray ids;
  for (const int id : std::as_const(readIds_)) ids.append(id);
  storage_->state.read_notification_ids.set_value(
      QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)));
}

void NotificationsReceiver::persistCache() {
  const qint64 cutoff =
      QDateTime::currentSecsSinceEpoch() - static_cast<qint64>(initialWindowDays()) * 86400;
  QJsonArray kept;
  for (const QJsonValue& message : std::as_const(cache_)) {
    if (!message.isObject()) continue;
    const QString published = message.toObject().value("first_published_at").toString();
    if (published.isEmpty() || parseNotificationTime(published) >= cutoff) kept.append(message);
  }
  cache_ = kept;
  if (!storage_) return;
  storage_->state.notifications_cache.set_value(
      QString::fromUtf8(QJsonDocument(cache_).toJson(QJsonDocument::Compact)));
}

void NotificationsReceiver::refreshLocale() {
  if (languageCode) {
    locale_ = languageCode();
  } else {
    locale_ = language_entry(storage_ ? storage_->user.language.value() : QString()).code;
  }
  model_->setLocale(locale_);
}

void NotificationsReceiver::fetchNotification(int id) {
  if (!signedIn()) {
    pendingDetailId_ = id;
    failDetail(id, QStringLiteral("network"));
    return;
  }
  const QString path = list_path() + detail_separator() + QString::number(id) + query_start() +
                       query_common() + locale_parameter() + locale_;
  QNetworkRequest request = buildRequest();
  request.setAttribute(QNetworkRequest::User, id);
  pendingDetailId_ = id;
  detailTimer_->start(timing.detailMs);
  detailManager_->endpoints = http_.webServiceEndpoints();
  detailManager_->get(request, path);
  if (log_exists()) {
    log_debug("[Notifications] Fetching message detail " + std::to_string(id) + ": GET " +
              path.toStdString());
  }
}

void NotificationsReceiver::onDetailReply(QNetworkReply* reply) {
  const QNetworkReply::NetworkError error = reply->error();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QString errorText = reply->errorString();
  const int id = reply->request().attribute(QNetworkRequest::User).toInt();
  const QByteArray body = reply->readAll();
  reply->deleteLater();
  if (log_exists()) {
    log_debug("[Notifications][Detail] Raw response for " + std::to_string(id) + ": " +
              std::to_string(body.size()) + " bytes");
  }
  if (id != pendingDetailId_) {
    if (log_exists()) {
      log_debug("[Notifications][Detail] Ignoring late reply for " + std::to_string(id) +
                ", no longer the pending request");
    }
    return;
  }
  if (error != QNetworkReply::NoError) {
    if (log_exists()) {
      log_debug("[Notifications][Detail] HTTP " + std::to_string(status) + ": " +
                errorText.toStdString());
    }
    QString reason = QStringLiteral("network");
    if (status >= 400 && status <= 499) {
      reason = QStringLiteral("http_client");
    } else if (status >= 500) {
      reason = QStringLiteral("http_server");
    } else if (error == QNetworkReply::TimeoutError ||
               error == QNetworkReply::OperationCanceledError) {
      reason = QStringLiteral("timeout");
    }
    failDetail(id, reason);
    return;
  }
  const std::optional<QString> resolved = readNotificationDetailReply(body);
  if (!resolved) {
    if (log_exists()) log_warning("[Notifications][Detail] Malformed reply payload");
    failDetail(id, QStringLiteral("malformed"));
    return;
  }
  detailTimer_->stop();
  pendingDetailId_ = -1;
  if (log_exists()) {
    log_debug("[Notifications][Detail] Resolved detail JSON: " + resolved->toStdString());
  }
  emit notificationDetailReady(*resolved);
}

void NotificationsReceiver::failDetail(int id, const QString& reason) {
  if (id < 0 || id != pendingDetailId_) return;
  detailTimer_->stop();
  pendingDetailId_ = -1;
  if (log_exists()) {
    log_debug("[Notifications][Detail] " + std::to_string(id) + " failed: " + reason.toStdString());
  }
  emit notificationDetailFailed(id, reason);
}
