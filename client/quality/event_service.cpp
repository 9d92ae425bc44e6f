#include "client/quality/event_service.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <utility>

#include "client/common/command_line_options.h"
#include "client/common/hidden_literals.h"
#include "client/log/log.h"

namespace {

constexpr int kAttempts = 3;

QString command_line_address() {
  try {
    const auto& values = command_line_values();
    const auto found = values.find(command_line_option::eventservice);
    if (found == values.end()) return {};
    return QString::fromStdString(found->second.as<std::string>());
  } catch (...) {
    return {};
  }
}

}  // namespace

EventService::EventService(std::optional<Credentials> credentials, QString sessionId,
                           Options options, QObject* parent)
    : QObject(parent), baseAddress_(options.baseAddress), sharedManager_(options.network) {
  if (baseAddress_.isEmpty()) {
    baseAddress_ =
        QString::fromLatin1(VQ_HIDDEN_LITERAL("events.velquor.invalid", 0x39f2c07a5e1b84d6ULL));
  }
  const QString fromCommandLine = command_line_address();
  if (!fromCommandLine.isEmpty()) {
    baseAddress_ = fromCommandLine;
    if (log_exists()) {
      log_debug_format(make_log_format("[EventService] Use address from CLI: %1%") %
                       baseAddress_.toStdString());
    }
  }
  if (credentials) {
    session_.insert(QStringLiteral("user_id"), static_cast<qint64>(credentials->userId));
    session_.insert(QStringLiteral("authentication_token"), credentials->token);
    session_.insert(QStringLiteral("authentication_session_id"), sessionId);
  } else if (log_exists()) {
    log_error("[EventService] Account is not defined");
  }
}

EventService::~EventService() = default;

QNetworkAccessManager* EventService::manager() {
  if (sharedManager_) return sharedManager_;
  if (!ownManager_) ownManager_ = new QNetworkAccessManager(this);
  return ownManager_;
}

void EventService::post(const QString& path, const QByteArray& body, bool bearer,
                        Answered answered) {
  ++pending_;
  send(path, body, bearer, 1, std::move(answered));
}

void EventService::postJson(const QString& path, const QJsonObject& body, bool bearer,
                            Answered answered) {
  post(path, QJsonDocument(body).toJson(QJsonDocument::Compact), bearer, std::move(answered));
}

void EventService::sendError(const QString& message) {
  if (log_exists()) log_debug("[EventService] Send error...");
  postJson(QStringLiteral("/event.v1.EventService/Error"),
           QJsonObject{{QStringLiteral("message"), message}, {QStringLiteral("session"), session_}},
           false);
}

void EventService::send(const QString& path, const QByteArray& body, bool bearer, int attempt,
                        Answered done) {
  QNetworkRequest request(
      QUrl(QStringLiteral("https://%1").arg(baseAddress_) + path, QUrl::TolerantMode));
  request.setRawHeader("Accept", "application/json");
  request.setRawHeader("Content-Type", "application/json");
  if (bearer) {
    request.setRawHeader(
        "Authorization",
        "Bearer " + session_.value(QStringLiteral("authentication_token")).toString().toUtf8());
  }
  QNetworkReply* reply = manager()->post(request, body);
  QPointer<EventService> self(this);
  connect(reply, &QNetworkReply::finished, reply, [self, reply, path, body, bearer, attempt, done] {
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QString failure;
    if (reply->error() != QNetworkReply::NoError) {
      const QString content = QString::fromUtf8(reply->readAll()).trimmed();
      if (log_exists()) {
        log_error("[EventService] Cannot send request: " + reply->errorString().toStdString());
        log_debug("[EventService] HTTP content: " + content.toStdString());
      }
      if (self && !status.isValid() && attempt < kAttempts) {
        if (log_exists()) {
          log_debug_format(make_log_format("[EventService] Retrying (attempt %1%/%2%)") %
                           (attempt + 1) % kAttempts);
        }
        self->send(path, body, bearer, attempt + 1, done);
        return;
      }
      // The service's own words where it answered, else the network's.
      failure = status.isValid() && !content.isEmpty()
                    ? QStringLiteral("HTTP %1: %2").arg(status.toInt()).arg(content)
                    : reply->errorString();
    } else if (log_exists()) {
      log_debug_format(
          make_log_format(
              "[EventService] Received HTTP %1%: Content-Type=%2%, Content-Length=%3%") %
          status.toInt() %
          reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString() %
          reply->header(QNetworkRequest::ContentLengthHeader).toULongLong());
    }
    if (self) self->complete();
    if (self && done) done(failure);
  });
}

void EventService::complete() {
  if (pending_ <= 0) return;
  if (--pending_ > 0) return;
  if (deadline_) deadline_->stop();
  emit all_requests_finished();
}

void EventService::waitForPending(std::chrono::milliseconds limit) {
  deadline_reached_ = false;
  if (pending_ <= 0) {
    emit all_requests_finished();
    return;
  }
  if (!deadline_) {
    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] {
      deadline_reached_ = true;
      if (log_exists()) log_debug("[EventService] pending-send deadline reached");
      emit all_requests_finished();
    });
  }
  deadline_->start(limit);
}
