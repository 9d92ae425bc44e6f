/*
 * Sends GET and POST requests to the service's endpoints and gives one final reply per request
 * through the finished signal, successful or not, unless the manager is destroyed first. start
 * makes a PendingRequest and its total timer, send makes one attempt at the next endpoint, and
 * onReplyFinished either tries again, at once or after a wait, or hands the reply over. onTimedOut
 * ends a request whose total time is up, during an attempt or between two. A record stays in
 * pendingRequests_ until releasePendingRequest deletes it, before finished is emitted.
 */
#include "client/http/ws_network_access_manager.h"

#include <QUrl>
#include <algorithm>
#include <utility>

#include "client/http/http_context.h"
#include "client/log/log.h"

namespace {

const char* kNoEndpointsText = "WS Endpoints not defined";

bool is_client_error(QNetworkReply* reply) {
  // Without an HTTP answer the attribute is invalid and reads as 0, so a failed connection is not
  // a client error.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return status >= 400 && status <= 499;
}

}  // namespace

WsNetworkAccessManager::ErrorNetworkReply::ErrorNetworkReply(
    QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
    QNetworkReply::NetworkError error, const QString& errorText, QObject* parent)
    : QNetworkReply(parent) {
  open(QIODevice::ReadOnly);
  setOperation(operation);
  setRequest(request);
  setUrl(request.url());
  setError(error, errorText);
  // A reply that is handed over as the final one says so, like every reply a receiver gets.
  setFinished(true);
}

WsNetworkAccessManager::ErrorNetworkReply::~ErrorNetworkReply() = default;

WsNetworkAccessManager::WsNetworkAccessManager(std::string name, HttpContext& context,
                                               QObject* parent)
    : QObject(parent),
      endpoints(context.webServiceEndpoints()),
      name_(std::move(name)),
      context_(context) {}

WsNetworkAccessManager::~WsNetworkAccessManager() {
  for (PendingRequest* record : std::as_const(pendingRequests_)) {
    if (QNetworkReply* reply = record->reply) {
      // Disconnected first because abort emits finished at once: onReplyFinished would otherwise
      // run here and could release the record and change the set being walked. Requests still
      // pending at this point end without a finished signal.
      QObject::disconnect(reply, nullptr, this, nullptr);
      reply->abort();
      reply->deleteLater();
    }
    delete record;
  }
}

void WsNetworkAccessManager::get(const QNetworkRequest& request, const QString& path) {
  start(request, path, std::nullopt);
}

void WsNetworkAccessManager::post(const QNetworkRequest& request, const QString& path,
                                  const QByteArray& body) {
  start(request, path, body);
}

void WsNetworkAccessManager::start(const QNetworkRequest& request, const QString& path,
                                   std::optional<QByteArray> body) {
  auto* record = new PendingRequest;
  record->request = request;
  record->path = path;
  record->body = std::move(body);
  record->timeoutTimer = new QTimer(this);
  record->timeoutTimer->setSingleShot(true);
  connect(record->timeoutTimer, &QTimer::timeout, this, [this, record] { onTimedOut(record); });
  // This timer bounds the whole request, with all its attempts and waits; the transfer timeout set
  // in send belongs to a single attempt.
  record->timeoutTimer->start(timing.totalTimeoutMs);
  pendingRequests_.insert(record);

  if (endpoints.empty()) {
    // No base URL to send to: the caller still gets its one answer, on the next turn of the event
    // loop rather than inside this call.
    record->request.setUrl(QUrl(path, QUrl::TolerantMode));
    QTimer* later = record->timeoutTimer;
    QMetaObject::invokeMethod(
        later,
        [this, record] {
          if (log_exists()) log_error("[" + name_ + "] " + kNoEndpointsText);
          deliverError(record, QNetworkReply::HostNotFoundError,
                       QString::fromLatin1(kNoEndpointsText));
        },
        Qt::QueuedConnection);
    return;
  }
  send(record);
}

void WsNetworkAccessManager::send(PendingRequest* record) {
  if (endpoints.empty()) {
    // The owner emptied the list while the request waited for a retry.
    if (log_exists()) log_error("[" + name_ + "] " + kNoEndpointsText);
    deliverError(record, QNetworkReply::HostNotFoundError, QString::fromLatin1(kNoEndpointsText));
    return;
  }
  const int count = static_cast<int>(endpoints.size());
  // The list may have been replaced by a shorter one since the last attempt.
  if (record->endpointIndex >= count) record->endpointIndex = 0;
  const QString& base = endpoints[static_cast<size_t>(record->endpointIndex)];
  record->request.setUrl(QUrl(base + record->path, QUrl::TolerantMode));
  record->request.setTransferTimeout(timing.transferTimeoutMs);
  // Moved on already for the next attempt and wrapped at the end: with 3 endpoints the attempts
  // use 0, 1, 2, 0.
  record->endpointIndex = (record->endpointIndex + 1) % count;

  if (log_exists()) {
    log_debug_format(make_log_format("[%1%] %2% to %3%") % name_ % (record->body ? "POST" : "GET") %
                     base.toStdString());
  }
  QNetworkAccessManager* network = context_.networkAccessManager();
  QNetworkReply* reply =
      record->body ? network->post(record->request, *record->body) : network->get(record->request);
  record->reply = reply;
  // Reset per attempt, since mayRetry asks whether this very attempt's request went out.
  record->attemptSent = false;
  emit replyCreated(reply);
  connect(reply, &QNetworkReply::requestSent, this, [record] { record->attemptSent = true; });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
  requestsByReply_.insert(reply, record);
}

bool WsNetworkAccessManager::mayRetry(const PendingRequest& record, QNetworkReply* reply) const {
  if (disableRetry || is_client_error(reply)) return false;
  if (record.body) {
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // A POST that went out or was answered may already have taken effect at the service, so it is
    // not repeated; one whose connection failed before sending may be.
    if (record.attemptSent || answered) return false;
  }
  return true;
}

void WsNetworkAccessManager::onReplyFinished(QNetworkReply* reply) {
  const auto found = requestsByReply_.find(reply);
  if (found == requestsByReply_.end()) {
    reply->deleteLater();
    return;
  }
  PendingRequest* record = found.value();
  requestsByReply_.erase(found);
  // With no reply set, a timeout during the wait for a retry takes the deliverError path of
  // onTimedOut.
  record->reply = nullptr;

  if (reply->error() != QNetworkReply::NoError) {
    if (!disableRetry && log_exists()) {
      log_debug_format(make_log_format("[%1%] Request failed: %2%") % name_ %
                       reply->errorString().toStdString());
    }
    if (mayRetry(*record, reply)) {
      // The flag is set when the total time ran out and onTimedOut aborted this attempt; the
      // aborted reply then becomes the final answer.
      if (!record->timedOut) {
        const int count = static_cast<int>(endpoints.size());
        // endpointIndex already points at the next URL: the last one is tried at once, after
        // that the list starts again after a wait.
        if (record->endpointIndex < count - 1) {
          reply->deleteLater();
          send(record);
          return;
        }
        const int wait = record->retryDelaySec;
        // This wait uses the old delay and the next one twice that, up to the cap: a delay of 4
        // waits 4 units of timing.retryUnitMs and leaves 8, or the cap if that is lower.
        record->retryDelaySec = std::min(2 * wait, kMaxRetryDelaySec);
        if (log_exists()) {
          log_debug_format(make_log_format("[%1%] Retry in %2% sec") % name_ % wait);
        }
        if (!record->retryTimer) {
          record->retryTimer = new QTimer(this);
          record->retryTimer->setSingleShot(true);
          connect(record->retryTimer, &QTimer::timeout, this, [this, record] { send(record); });
        }
        record->retryTimer->start(wait * timing.retryUnitMs);
        reply->deleteLater();
        return;
      }
      if (log_exists()) {
        log_debug_format(make_log_format("[%1%] Max retry time exceeded, abort") % name_);
      }
    } else if (!disableRetry && log_exists()) {
      log_debug_format(make_log_format("[%1%] Not retried") % name_);
    }
  } else if (log_exists()) {
    log_debug_format(make_log_format("[%1%] Success") % name_);
  }
  // Released before the signal, so a receiver that starts a new request finds this one gone. The
  // reply is not deleted here once it is handed over.
  releasePendingRequest(record);
  emit finished(reply);
}

void WsNetworkAccessManager::onTimedOut(PendingRequest* record) {
  if (log_exists()) log_debug_format(make_log_format("[%1%] Timed out") % name_);
  record->timedOut = true;
  if (QNetworkReply* reply = record->reply) {
    // abort emits finished, which runs onReplyFinished and deletes the record before control comes
    // back, so the record must not be used after this call.
    reply->abort();
    return;
  }
  if (log_exists()) {
    log_debug_format(make_log_format("[%1%] Max retry time exceeded, request aborted") % name_);
  }
  deliverError(record, QNetworkReply::TimeoutError,
               QStringLiteral("Max retry time exceeded, request aborted"));
}

void WsNetworkAccessManager::deliverError(PendingRequest* record, QNetworkReply::NetworkError error,
                                          const QString& text) {
  // Membership is tested by address before the record is read, so a request already answered gets
  // no second reply and its deleted record is not touched.
  if (!pendingRequests_.contains(record)) return;
  auto* reply = new ErrorNetworkReply(
      record->body ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation,
      record->request, error, text, this);
  releasePendingRequest(record);
  emit finished(reply);
}

void WsNetworkAccessManager::releasePendingRequest(PendingRequest* record) {
  record->timeoutTimer->stop();
  // deleteLater rather than delete, because this may run inside the timer's own timeout signal.
  // The timers are stopped first because their handlers hold the record that is deleted below.
  record->timeoutTimer->deleteLater();
  if (record->retryTimer) {
    record->retryTimer->stop();
    record->retryTimer->deleteLater();
  }
  pendingRequests_.remove(record);
  delete record;
}
