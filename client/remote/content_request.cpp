#include "client/remote/content_request.h"

#include "client/common/json_keys.h"
#include "client/log/log.h"

std::optional<QNetworkRequest> signed_in_content_request(const QString& token,
                                                         const QByteArray& tag,
                                                         const std::string& client) {
  if (token.isEmpty()) {
    if (log_exists()) {
      log_warning("[" + client + "] Cannot getRequest: account service unavailable");
    }
    return std::nullopt;
  }
  QNetworkRequest request;
  request.setAttribute(QNetworkRequest::User, tag);
  request.setHeader(QNetworkRequest::ContentTypeHeader, WebApiKeys::application_json);
  request.setRawHeader(WebApiKeys::authorization, token.toUtf8());
  return request;
}
