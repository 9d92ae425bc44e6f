#include "client/http/request_tracker.h"

#include <utility>

#include "client/log/log.h"

RequestTracker::RequestTracker(QNetworkReply* reply, std::string label)
    : QObject(reply), name_(std::move(label)), reply_(reply) {
  logging_ = log_exists();
  if (logging_) {
    connect(this, &RequestTracker::stateChanged, this, &RequestTracker::logState,
            Qt::DirectConnection);
  }
  connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] { setState(Connecting); });
  connect(reply, &QNetworkReply::encrypted, this, [this] { setState(TlsEstablished); });
  connect(reply, &QNetworkReply::requestSent, this, [this] { setState(RequestSent); });
  connect(reply, &QNetworkReply::metaDataChanged, this, [this] { setState(HeadersReceived); });
  connect(reply, &QNetworkReply::downloadProgress, this, &RequestTracker::onDownloadProgress);
}

RequestTracker::~RequestTracker() = default;

void RequestTracker::setState(State state) {
  if (state == state_) return;
  state_ = state;
  emit stateChanged(state);
}

const char* RequestTracker::stateName(State state) {
  switch (state) {
    case None:
      return "none";
    case Connecting:
      return "connecting";
    case TlsEstablished:
      return "tls_established";
    case RequestSent:
      return "request_sent";
    case HeadersReceived:
      return "headers_received";
    case ResponseStarted:
      return "response_started";
    case ResponseReceived:
      return "response_received";
  }
  return "unknown";
}

void RequestTracker::onDownloadProgress(qint64 received, qint64 total) {
  const qint64 previous = bytesReceived_;
  bytesReceived_ = received;
  bytesTotal_ = total;
  if (total > 0 && received == total) {
    setState(ResponseReceived);
  } else if (previous == 0) {
    setState(ResponseStarted);
  } else if (logging_) {
    logState();
  }
}

void RequestTracker::logState() {
  log_debug_format(make_log_format("[%1%] state: %2% (%3% / %4% B)") % name_ % stateName(state_) %
                   bytesReceived_ % bytesTotal_);
}

QVariantMap RequestTracker::toVariantMap(const QString& imageId) const {
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QNetworkReply::NetworkError error = reply_->error();
  const bool failed = error != QNetworkReply::NoError;
  return {
      {QStringLiteral("image_id"), imageId},
      {QStringLiteral("request_state"), QString::fromLatin1(stateName(state_))},
      {QStringLiteral("bytes_received"), QString::number(bytesReceived_)},
      {QStringLiteral("bytes_total"), QString::number(bytesTotal_)},
      {QStringLiteral("http_status"),
       status.isValid() ? QString::number(status.toInt()) : QStringLiteral("0")},
      {QStringLiteral("network_error_code"),
       failed ? QString::number(static_cast<int>(error)) : QStringLiteral("0")},
      {QStringLiteral("error_message"), failed ? reply_->errorString() : QString()},
  };
}
