#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class HttpContext;
class QNetworkReply;
class WsNetworkAccessManager;

// The two calls of the two-factor step: submit the code the service e-mailed, or ask for a new
// one. One request at a time, each answered by exactly one result signal. GUI thread.
class Remote2FAService : public QObject {
  Q_OBJECT

 public:
  enum TwoFAError {
    NoError = 0,
    InvalidCode = 1,
    ExpiredChallenge = 2,
    Cooldown = 3,
    SendFailed = 4,
    RequestFailed = 5,
    UnknownCode = 6,
  };
  Q_ENUM(TwoFAError)

  // `context` reaches the web service; without one every request fails.
  explicit Remote2FAService(HttpContext* context, QObject* parent = nullptr);

  void resend(const QString& email, const QString& hwid);
  void trust(const QString& email, const QString& hwid, const QString& code);
  bool isPending() const { return pending_ != Kind::None; }

  // (success, error) of a reply body; nothing when it is not an object with a boolean "success".
  static std::optional<std::pair<bool, TwoFAError>> parseReply(const QByteArray& body);
  static TwoFAError errorFromCode(const QString& code);

 signals:
  void trustResult(bool success, Remote2FAService::TwoFAError error);
  void resendResult(bool success, Remote2FAService::TwoFAError error);

 private:
  enum class Kind { None = 0, Trust = 1, Resend = 2 };
  void sendRequest(const QString& path, const QByteArray& body, Kind kind);
  void onFinished(QNetworkReply* reply);
  void emitResult(Kind kind, bool success, TwoFAError error);

  HttpContext* context_;
  QPointer<WsNetworkAccessManager> manager_;
  Kind pending_ = Kind::None;
};
