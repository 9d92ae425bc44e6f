#include "client/http/custom_network_access_manager.h"

#include <cstring>
#include <utility>

#include "client/log/log.h"

CustomNetworkAccessManager::CustomNetworkAccessManager(QObject* parent)
    : QNetworkAccessManager(parent), retryPredicate(&defaultRetryPredicate) {}

CustomNetworkAccessManager::~CustomNetworkAccessManager() {
  // QNetworkAccessManager ties each reply it hands out to itself through a connection whose
  // context is the reply: a retrying reply that outlives its manager must not reach it.
  for (const QPointer<QNetworkReply>& reply : std::as_const(retryReplies_)) {
    if (reply) QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
  }
}

bool CustomNetworkAccessManager::defaultRetryPredicate(QNetworkReply::NetworkError error,
                                                       const QString&) {
  return error == QNetworkReply::ProtocolFailure;
}

QNetworkReply* CustomNetworkAccessManager::createRequest(Operation op,
                                                         const QNetworkRequest& request,
                                                         QIODevice* outgoingData) {
  if (!request.attribute(Http2RetryAttribute).toBool()) {
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
  }
  // Every attempt sends the body again, so it is read into memory once, here.
  QByteArray body;
  if (outgoingData) {
    if (!outgoingData->isOpen()) outgoingData->open(QIODevice::ReadOnly);
    body = outgoingData->readAll();
  }
  auto* reply = new RetryReply(this, op, request, std::move(body), outgoingData != nullptr);
  retryReplies_.removeAll(nullptr);
  retryReplies_.append(reply);
  reply->startAttempt();
  return reply;
}

QNetworkReply* CustomNetworkAccessManager::createPlainRequest(Operation op,
                                                              const QNetworkRequest& request,
                                                              QIODevice* outgoingData) {
  return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

CustomNetworkAccessManager::RetryReply::RetryReply(CustomNetworkAccessManager* manager,
                                                   QNetworkAccessManager::Operation operation,
                                                   const QNetworkRequest& request, QByteArray body,
                                                   bool hasBody)
    : QNetworkReply(nullptr),
      manager_(manager),
      operation_(operation),
      request_(request),
      body_(std::move(body)),
      hasBody_(hasBody) {
  open(QIODevice::ReadOnly);
  setOperation(operation);
  setRequest(request);
  setUrl(request.url());
}

CustomNetworkAccessManager::RetryReply::~RetryReply() {
  if (retryTimer_) retryTimer_->stop();
  if (current_) {
    QNetworkReply* attempt = current_;
    current_ = nullptr;
    QObject::disconnect(attempt, nullptr, this, nullptr);
    attempt->abort();
    attempt->deleteLater();
  }
  delete bodyBuffer_;
}

void CustomNetworkAccessManager::RetryReply::startAttempt() {
  if (aborted_ || done_) return;
  if (!manager_) {
    setError(QNetworkReply::OperationCanceledError,
             QStringLiteral("Network manager destroyed while retrying"));
    setFinished(true);
    done_ = true;
    emit finished();
    return;
  }
  ++attempt_;
  QIODevice* device = nullptr;
  if (hasBody_) {
    delete bodyBuffer_;
    bodyBuffer_ = new QBuffer(&body_);
    bodyBuffer_->open(QIODevice::ReadOnly);
    device = bodyBuffer_;
  }
  current_ = manager_->createPlainRequest(operation_, request_, device);
  QObject::connect(current_, &QNetworkReply::finished, this, [this] { retry(); });
}

void CustomNetworkAccessManager::RetryReply::retry() {
  if (!current_) return;
  QNetworkReply* attempt = current_;
  struct DeleteLater {
    QNetworkReply* reply;
    ~DeleteLater() { reply->deleteLater(); }
  } deleteAtEnd{attempt};

  if (aborted_) {
    current_ = nullptr;
    finishCanceled();
    return;
  }
  const bool retryable = manager_ && manager_->retryPredicate &&
                         manager_->retryPredicate(attempt->error(), attempt->errorString());
  if (retryable && attempt_ < kMaxAttempts) {
    if (log_exists()) {
      log_debug_format(
          make_log_format(
              "[Http2Retry] Attempt %1%/%2% failed retryably (%3%), retrying in %4%ms") %
          attempt_ % kMaxAttempts % attempt->errorString().toStdString() % kRetryDelayMs);
    }
    current_ = nullptr;
    if (!retryTimer_) {
      retryTimer_ = new QTimer(this);
      retryTimer_->setSingleShot(true);
      QObject::connect(retryTimer_, &QTimer::timeout, this, [this] { startAttempt(); });
    }
    retryTimer_->start(kRetryDelayMs);
    return;
  }
  if (attempt_ > 1 && attempt->error() == QNetworkReply::NoError && log_exists()) {
    log_debug_format(make_log_format("[Http2Retry] Retry succeeded on attempt %1%/%2%") % attempt_ %
                     kMaxAttempts);
  }
  current_ = nullptr;
  completeFrom(attempt);
}

void CustomNetworkAccessManager::RetryReply::completeFrom(QNetworkReply* attempt) {
  if (done_) return;
  done_ = true;
  data_ = attempt->readAll();
  for (const auto& [name, value] : attempt->rawHeaderPairs()) setRawHeader(name, value);
  for (auto attribute :
       {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute}) {
    const QVariant value = attempt->attribute(attribute);
    if (value.isValid()) setAttribute(attribute, value);
  }
  const QNetworkReply::NetworkError code = attempt->error();
  setError(code, attempt->errorString());
  setFinished(true);
  if (code != QNetworkReply::NoError) emit errorOccurred(code);
  emit finished();
}

void CustomNetworkAccessManager::RetryReply::finishCanceled() {
  if (done_) return;
  done_ = true;
  setError(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
  setFinished(true);
  emit errorOccurred(QNetworkReply::OperationCanceledError);
  emit finished();
}

void CustomNetworkAccessManager::RetryReply::abort() {
  if (aborted_) return;
  aborted_ = true;
  if (retryTimer_) retryTimer_->stop();
  if (current_) {
    // Its finished() runs retry(), which ends the reply as canceled.
    current_->abort();
    return;
  }
  finishCanceled();
}

qint64 CustomNetworkAccessManager::RetryReply::readData(char* data, qint64 maxSize) {
  const qint64 left = data_.size() - readPos_;
  if (left <= 0) return done_ ? -1 : 0;
  const qint64 count = qMin(left, maxSize);
  std::memcpy(data, data_.constData() + readPos_, static_cast<size_t>(count));
  readPos_ += count;
  return count;
}

qint64 CustomNetworkAccessManager::RetryReply::bytesAvailable() const {
  return data_.size() - readPos_ + QIODevice::bytesAvailable();
}
