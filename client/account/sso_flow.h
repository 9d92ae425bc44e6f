#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class DiskStorage;
class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;
class QTimer;

// Single sign-on through an outside identity provider: the OAuth 2 authorization-code grant with
// a loopback redirect, the authorization URL opened with QDesktopServices (the user's browser),
// PKCE (S256) and a checked state. When no browser takes the URL, `browserNotOpened` hands it on
// and the attempt keeps waiting: the user may open it by hand. An attempt ends with `finished` (the
// access token, or empty after `errorOccurred`, which says why in words for the user; the log keeps
// the OAuth error code): on the provider's answer, a failed or refused token request, a callback
// whose state is not the attempt's, or no answer within the configured bound. It does not log in to
// the service itself. GUI thread.
class SsoFlow : public QObject {
  Q_OBJECT

 public:
  enum Provider { Discord = 0, Google = 1 };
  Q_ENUM(Provider)

  // Ports, addresses, client identifiers and the Google secret come from `storage`'s settings;
  // `alternate` picks the second client identifier (and secret).
  SsoFlow(DiskStorage& storage, bool alternate, QObject* parent = nullptr);
  ~SsoFlow() override;

  // Stops a running attempt, then starts one. False, with `errorOccurred`, when the redirect
  // listener cannot hold its port.
  bool start(Provider provider);
  void stop();
  bool isRunning() const;
  Provider provider() const { return provider_; }

  // The PKCE challenge of a verifier: base64url of its SHA-256, without padding.
  static QString codeChallenge(const QByteArray& verifier);

 signals:
  void finished(SsoFlow::Provider provider, QString auth_token);
  void errorOccurred(QString error);
  // The desktop opened no browser for the provider's page: the address to open by hand.
  void browserNotOpened(QUrl url);

 private:
  void onGranted();
  void onError(const QString& error, const QString& description, const QUrl& uri);
  void onCallback(const QVariantMap& values);
  // Why the attempt ended, for the user, from the OAuth error code (or one of ours) and the
  // provider's description.
  QString reason(const QString& error, const QString& description) const;

  DiskStorage& storage_;
  const bool alternate_;
  QPointer<QOAuth2AuthorizationCodeFlow> flow_;
  QPointer<QOAuthHttpServerReplyHandler> handler_;
  QPointer<QTimer> timeout_;
  Provider provider_ = Discord;
};
