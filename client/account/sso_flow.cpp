#include "client/account/sso_flow.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QMultiMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

#include "client/log/log.h"
#include "client/settings/disk_storage.h"

namespace {

QByteArray base64url(const QByteArray& bytes) {
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray random_verifier() {
  QByteArray bytes(32, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                        bytes.size() / int(sizeof(quint32)));
  return base64url(bytes);
}

}  // namespace

SsoFlow::SsoFlow(DiskStorage& storage, bool alternate, QObject* parent)
    : QObject(parent), storage_(storage), alternate_(alternate) {
  qRegisterMetaType<SsoFlow::Provider>();
  // Every error ends the attempt before anything else sees it.
  connect(this, &SsoFlow::errorOccurred, this, &SsoFlow::stop, Qt::DirectConnection);
}

SsoFlow::~SsoFlow() = default;

bool SsoFlow::isRunning() const { return !flow_.isNull(); }

QString SsoFlow::codeChallenge(const QByteArray& verifier) {
  return QString::fromLatin1(
      base64url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)));
}

bool SsoFlow::start(Provider provider) {
  if (flow_) stop();
  provider_ = provider;
  DiskStorage::Sso& sso = storage_.sso;
  const int port = sso.callback_port.value();

  auto* handler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, quint16(port), this);
  if (!handler->isListening()) {
    // Another program holds the port: the provider's answer could never arrive.
    handler->deleteLater();
    if (log_exists()) {
      log_error("[OAuth2] Cannot listen on port " + std::to_string(port) + " for the redirect");
    }
    emit errorOccurred(tr("The sign-on cannot receive its answer: port %1 is in use").arg(port));
    return false;
  }
  handler_ = handler;
  handler->setCallbackPath(QStringLiteral("/callback"));
  handler->setCallbackText(
      tr("Authentication successful. You may close this page and go back to the Velquor app"));

  auto* flow = new QOAuth2AuthorizationCodeFlow(this);
  flow_ = flow;
  flow->setReplyHandler(handler);
  // Checked after the library's own handling (connected later): a callback that is not this
  // attempt's ends it.
  connect(handler, &QOAuthHttpServerReplyHandler::callbackReceived, this, &SsoFlow::onCallback);
  connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl& url) {
    if (QDesktopServices::openUrl(url)) return;
    // The listener stays: the page opened by hand answers it as the browser's would.
    if (log_exists()) {
      log_warning("[OAuth2] No web browser was opened for the sign-in page " +
                  url.toString(QUrl::RemoveQuery).toStdString());
    }
    emit browserNotOpened(url);
  });
  connect(flow, &QAbstractOAuth::granted, this, &SsoFlow::onGranted);
  connect(flow, &QAbstractOAuth2::error, this, &SsoFlow::onError);
  // The library lets a refused or failed token request pass in silence: its own access
  // manager lets the attempt see it.
  auto* network = new QNetworkAccessManager(flow);
  flow->setNetworkAccessManager(network);
  connect(network, &QNetworkAccessManager::finished, this, [this](QNetworkReply* reply) {
    if (reply->error() == QNetworkReply::NoError) return;
    onError(QStringLiteral("token_request_failed"), reply->errorString(), reply->url());
  });
  connect(flow, &QAbstractOAuth::requestFailed, this, [this](QAbstractOAuth::Error) {
    onError(QStringLiteral("token_request_failed"), QStringLiteral("the token request failed"),
            QUrl());
  });

  // PKCE: the library has no call for it, so the challenge and the verifier go in through its
  // parameter hook.
  const QByteArray verifier = random_verifier();
  const QString challenge = codeChallenge(verifier);
  flow->setModifyParametersFunction(
      [verifier, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
          parameters->insert(QStringLiteral("code_challenge"), challenge);
          parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
          parameters->insert(QStringLiteral("code_verifier"), QString::fromLatin1(verifier));
        }
      });

  if (provider == Google) {
    flow->setAuthorizationUrl(QUrl(sso.google_authorization_url.value()));
    flow->setAccessTokenUrl(QUrl(sso.google_token_url.value()));
    flow->setClientIdentifier(alternate_ ? sso.google_client_id_alternate.value()
                                         : sso.google_client_id.value());
    flow->setClientIdentifierSharedKey(alternate_ ? sso.google_client_secret_alternate.value()
                                                  : sso.google_client_secret.value());
    flow->setScope(QStringLiteral("openid email profile"));
  } else {
    flow->setAuthorizationUrl(QUrl(sso.discord_authorization_url.value()));
    flow->setAccessTokenUrl(QUrl(sso.discord_token_url.value()));
    flow->setClientIdentifier(alternate_ ? sso.discord_client_id_alternate.value()
                                         : sso.discord_client_id.value());
    flow->setScope(QStringLiteral("identify email"));
  }

  auto* timer = new QTimer(this);
  timeout_ = timer;
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, [this] {
    onError(QStringLiteral("timeout"), QStringLiteral("the provider did not answer in time"),
            QUrl());
  });
  timer->start(std::max(1, sso.timeout_seconds.value()) * 1000);

  if (log_exists()) log_debug("[OAuth2] Start authentication flow");
  flow->grant();
  return true;
}

void SsoFlow::stop() {
  if (!flow_) return;
  if (log_exists()) log_debug("[OAuth2] Stop flow");
  if (timeout_) {
    timeout_->stop();
    timeout_->deleteLater();
    timeout_.clear();
  }
  if (handler_) {
    // Closed now, so that a new attempt can listen on the port at once.
    handler_->close();
    handler_->deleteLater();
    handler_.clear();
  }
  flow_->deleteLater();
  flow_.clear();
}

void SsoFlow::onCallback(const QVariantMap& values) {
  if (!flow_) return;
  if (values.contains(QStringLiteral("error"))) {
    onError(values.value(QStringLiteral("error")).toString(),
            values.value(QStringLiteral("error_description")).toString(),
            QUrl(values.value(QStringLiteral("error_uri")).toString()));
    return;
  }
  if (values.value(QStringLiteral("state")).toString() != flow_->state()) {
    onError(QStringLiteral("state_mismatch"),
            QStringLiteral("the answer does not belong to this sign-on"), QUrl());
  }
}

void SsoFlow::onGranted() {
  const QString token = flow_ ? flow_->token() : QString();
  stop();
  emit finished(provider_, token);
}

QString SsoFlow::reason(const QString& error, const QString& description) const {
  const QString provider =
      provider_ == Google ? QStringLiteral("Google") : QStringLiteral("Discord");
  if (error == QLatin1String("timeout")) {
    const int seconds = std::max(1, storage_.sso.timeout_seconds.value());
    return seconds % 60 == 0
               ? tr("The sign-in was not completed in the browser within %1 minutes.")
                     .arg(seconds / 60)
               : tr("The sign-in was not completed in the browser within %1 seconds.").arg(seconds);
  }
  if (error == QLatin1String("state_mismatch")) {
    return tr(
        "The answer that reached Velquor did not belong to this sign-in, so it was not "
        "taken.");
  }
  if (error == QLatin1String("token_request_failed")) {
    return tr("%1 did not give Velquor the sign-in's token: %2").arg(provider, description);
  }
  // The provider's own words where it gave any, else its error code.
  return tr("%1 refused the sign-in: %2")
      .arg(provider, description.isEmpty() ? error : description);
}

void SsoFlow::onError(const QString& error, const QString& description, const QUrl& uri) {
  if (!flow_) return;  // the attempt has already ended
  if (log_exists()) {
    log_error_format(make_log_format("[OAuth2] Error: %1% - %2% - %3%") % error.toStdString() %
                     description.toStdString() % uri.toString().toStdString());
  }
  emit errorOccurred(reason(error, description));
  emit finished(provider_, QString());
}
