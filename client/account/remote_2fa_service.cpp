#include "client/account/remote_2fa_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "client/common/hidden_literals.h"
#include "client/common/json_inspector.h"
#include "client/http/http_context.h"
#include "client/http/ws_network_access_manager.h"
#include "client/log/log.h"

namespace {

// The web API's resources of the two-factor step, made once for the run, and the service's error
// codes: all stored hidden.
const QString& verify_path() {
  static const QString path =
      QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/auth/two-factor/verify", 0x578e3b1fcbf39321ULL));
  return path;
}
const QString& resend_path() {
  static const QString path =
      QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/auth/two-factor/resend", 0xa5e2fb3720e6c8baULL));
  return path;
}

}  // namespace

Remote2FAService::Remote2FAService(HttpContext* context, QObject* parent)
    : QObject(parent), context_(context) {}

void Remote2FAService::resend(const QString& email, const QString& hwid) {
  QJsonObject body;
  body.insert(QStringLiteral("email"), email);
  body.insert(QStringLiteral("hwid"), hwid);
  sendRequest(resend_path(), QJsonDocument(body).toJson(QJsonDocument::Compact), Kind::Resend);
}

void Remote2FAService::trust(const QString& email, const QString& hwid, const QString& code) {
  QJsonObject body;
  body.insert(QStringLiteral("code"), code);
  body.insert(QStringLiteral("email"), email);
  body.insert(QStringLiteral("hwid"), hwid);
  sendRequest(verify_path(), QJsonDocument(body).toJson(QJsonDocument::Compact), Kind::Trust);
}

void Remote2FAService::sendRequest(const QString& path, const QByteArray& body, Kind kind) {
  if (pending_ != Kind::None) {
    if (log_exists()) {
      log_warning("[Remote2FAService] Cannot start a new request, another operation is pending");
    }
    return;
  }
  pending_ = kind;
  if (!context_ || context_->webServiceEndpoints().empty()) {
    // Nothing can carry the request; the answer still comes once, and later.
    if (log_exists()) log_error("[Remote2FAService] request failed: no web-service endpoint");
    QTimer::singleShot(0, this, [this, kind] {
      pending_ = Kind::None;
      emitResult(kind, false, RequestFailed);
    });
    return;
  }
  auto* manager = new WsNetworkAccessManager("Remote2FAService", *context_, this);
  manager_ = manager;
  manager->disableRetry = true;
  connect(manager, &WsNetworkAccessManager::finished, this, &Remote2FAService::onFinished);
  QNetworkRequest request;
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  manager->post(request, path, body);
}

void Remote2FAService::onFinished(QNetworkReply* reply) {
  reply->deleteLater();
  if (manager_) manager_->deleteLater();
  manager_.clear();
  const Kind kind = std::exchange(pending_, Kind::None);

  if (reply->error() != QNetworkReply::NoError) {
    if (log_exists()) {
      log_error("[Remote2FAService] request failed: " + reply->errorString().toStdString());
    }
    return emitResult(kind, false, RequestFailed);
  }
  const auto parsed = parseReply(reply->readAll());
  if (!parsed) {
    if (log_exists()) log_error("[Remote2FAService] reply malformed");
    return emitResult(kind, false, RequestFailed);
  }
  emitResult(kind, parsed->first, parsed->second);
}

void Remote2FAService::emitResult(Kind kind, bool success, TwoFAError error) {
  if (kind == Kind::Trust) {
    emit trustResult(success, error);
  } else {
    emit resendResult(success, error);
  }
}

std::optional<std::pair<bool, Remote2FAService::TwoFAError>> Remote2FAService::parseReply(
    const QByteArray& body) {
  JsonInspector inspector(body);
  inspector.expectType({}, QJsonValue::Object)
      .expectType({QStringLiteral("success")}, QJsonValue::Bool);
  if (!inspector.errors().isEmpty()) return std::nullopt;
  const QJsonObject object = QJsonDocument::fromJson(body).object();
  if (object.value(QLatin1String("success")).toBool()) return std::make_pair(true, NoError);
  const QJsonValue code = object.value(QLatin1String("error_code"));
  return std::make_pair(false, errorFromCode(code.isString() ? code.toString() : QString()));
}

Remote2FAService::TwoFAError Remote2FAService::errorFromCode(const QString& code) {
  if (code == QLatin1String(VQ_HIDDEN_LITERAL("invalid_code", 0x626b2ed7ef862a33ULL)))
    return InvalidCode;
  if (code == QLatin1String(VQ_HIDDEN_LITERAL("challenge_expired", 0x2b0f33cb5319e72aULL)))
    return ExpiredChallenge;
  if (code == QLatin1String(VQ_HIDDEN_LITERAL("cooldown", 0xa589b66a929a62daULL))) return Cooldown;
  if (code == QLatin1String(VQ_HIDDEN_LITERAL("send_failed", 0x0f8f66882093e6e1ULL)))
    return SendFailed;
  return UnknownCode;
}
