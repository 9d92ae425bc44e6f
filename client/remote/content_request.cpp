#include "client/remote/content_request.h"

#include "client/log/log.h"

std::optional<QNetworkRequest> signed_in_content_request(const QString& token, const char* tag,
                                                         const std::string& client) {
  if (token.isEmpty()) {
    if (log_exists()) {
      log_warning("[" + client + "] Cannot getRequest: account service unavailable");
    }
    return std::nullopt;
  }
  QNetworkRequest request;
  request.setAttribute(QNetworkRequest::User, QByteArray(tag));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
  request.setRawHeader("Authorization", token.toUtf8());
  return request;
}
