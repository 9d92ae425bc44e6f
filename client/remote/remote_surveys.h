#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "client/common/service_hooks.h"
#include "client/http/simple_ws_client_base.h"
#include "client/platform/software_updates.h"

// When and for what the satisfaction survey may be offered.
struct CsatSettings {
  bool available = false;
  int triggerDelayMs = 5000;
  int minSessionSeconds = 180;
  QStringList appCategories{QStringLiteral("game")};
  bool deferWhenBackgrounded = true;
};

// What a survey event says about the signed-in user (sent to the service, never logged).
struct SurveyAccount {
  QString planName;
  qint64 clientId = 0;
  QString ip;
  QString country;
  QString countryName;
  QString state;
  QString city;
  QString ispAsn;
  QString ispName;
};

// The in-app surveys of the signed-in user: the list the service publishes (fetched at creation
// and every 30 minutes after a fetch ends), the satisfaction survey's settings derived from it,
// the kinds of survey the user has handled since the last list, and the answers sent as events.
class RemoteSurveys : public SimpleWsClientBase {
  Q_OBJECT

 public:
  static constexpr int kRefetchMs = 1800000;

  explicit RemoteSurveys(HttpContext& http, QObject* parent = nullptr);
  ~RemoteSurveys() override;

  // The last valid list (indented JSON); empty before.
  const QString& surveysJson() const { return surveysJson_; }
  CsatSettings csatSettings() const;
  bool isSurveyConsumed(const QString& kind) const { return consumed_.contains(kind); }
  void markSurveyConsumed(const QString& kind) { consumed_.insert(kind); }

  // What the service answered to an answer sent: empty when it took it, else why not.
  using Answered = std::function<void(const QString& failure)>;

  // `answered`, when given, hears the service's answer once, or at once why the answer could
  // not be sent.
  void submitResponse(int surveyId, const QString& slug, int questionId, int score,
                      const QString& response, int appId, const QString& connectionId,
                      Answered answered = {});
  void submitSkip(int surveyId, const QString& slug, int questionId, int appId,
                  const QString& connectionId);
  void submitDismiss(int surveyId, const QString& slug, int questionId, int appId,
                     const QString& connectionId);

  static bool validateSurveys(const QByteArray& body);
  static CsatSettings parseCsatSettings(const QJsonObject& reply);
  static bool jsonValueToBool(const QJsonValue& value, bool fallback);

  // The signed-in account; nothing while nobody is signed in.
  std::function<std::optional<SurveyAccount>()> account;
  // Posts an event to the event API with the account's bearer token and passes the service's
  // answer to `answered`; unset: no event service.
  std::function<void(const QString& path, const QJsonObject& body, Answered answered)> postEvent;
  std::function<QString()> sessionId;
  // This system, as the events name it.
  OsDescription os;
  // The hooks above, for the check of the one who makes the client.
  ServiceHooks hooks() const {
    return {{"account", bool(account)},
            {"postEvent", bool(postEvent)},
            {"sessionId", bool(sessionId)},
            {"os", !os.name.isEmpty()}};
  }
  QTimer refetchTimer;

 signals:
  void httpRequestError();

 protected:
  bool handleReply(QNetworkReply* reply) override;
  std::optional<Request> getRequest() override;
  std::string name() const override { return "RemoteSurveys"; }

 private:
  void submitSurveyEvent(const QString& eventName, int surveyId, const QString& slug,
                         int questionId, int score, const QString& response, int appId,
                         const QString& connectionId, Answered answered = {});

  QString surveysJson_;
  CsatSettings csat_;
  QSet<QString> consumed_;
};
