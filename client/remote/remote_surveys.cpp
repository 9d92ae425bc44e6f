#include "client/remote/remote_surveys.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

#include "client/common/hidden_literals.h"
#include "client/common/program_version.h"
#include "client/http/http_context.h"
#include "client/log/log.h"
#include "client/remote/content_request.h"

RemoteSurveys::RemoteSurveys(HttpContext& http, QObject* parent)
    : SimpleWsClientBase(http, parent) {
  refetchTimer.setSingleShot(true);
  refetchTimer.setInterval(kRefetchMs);
  connect(&refetchTimer, &QTimer::timeout, this, [this] {
    if (log_exists()) log_debug("[RemoteSurveys] periodic refetch");
    fetch();
  });
  connect(this, &SimpleWsClientBase::requestFinished, this, [this] { refetchTimer.start(); });
  connect(this, &SimpleWsClientBase::errorOccurred, this, [this] { refetchTimer.start(); });
}

RemoteSurveys::~RemoteSurveys() = default;

CsatSettings RemoteSurveys::csatSettings() const {
  return consumed_.contains(QStringLiteral("csat")) ? CsatSettings() : csat_;
}

std::optional<SimpleWsClientBase::Request> RemoteSurveys::getRequest() {
  const std::optional<QNetworkRequest> request =
      signed_in_content_request(context().accountToken(), "surveys", name());
  if (!request) return std::nullopt;
  const QString path =
      QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/content/%1/%2", 0x4b0e7d29c1f5a368ULL))
          .arg(QString::fromLatin1(VQ_HIDDEN_LITERAL("desktop", 0x19c6f3a7e2d58b04ULL)),
               QString::fromLatin1(VQ_HIDDEN_LITERAL("surveys", 0x6d2a9e4b8f1c0735ULL)));
  return Request{*request, path};
}

bool RemoteSurveys::handleReply(QNetworkReply* reply) {
  const QByteArray body = reply->readAll();
  if (reply->error() != QNetworkReply::NoError) {
    emit httpRequestError();
    return false;
  }
  if (body.isEmpty() || !validateSurveys(body)) return false;
  const QJsonDocument document = QJsonDocument::fromJson(body);
  surveysJson_ = QString::fromUtf8(document.toJson(QJsonDocument::Indented));
  csat_ = parseCsatSettings(document.object());
  consumed_.clear();
  return true;
}

void RemoteSurveys::submitResponse(int surveyId, const QString& slug, int questionId, int score,
                                   const QString& response, int appId,
                                   const QString& connectionId) {
  submitSurveyEvent("rcm_survey.response.submit", surveyId, slug, questionId, score, response,
                    appId, connectionId);
}

void RemoteSurveys::submitSkip(int surveyId, const QString& slug, int questionId, int appId,
                               const QString& connectionId) {
  submitSurveyEvent("rcm_survey.skip.submit", surveyId, slug, questionId, -1, QString(), appId,
                    connectionId);
}

void RemoteSurveys::submitDismiss(int surveyId, const QString& slug, int questionId, int appId,
                                  const QString& connectionId) {
  submitSurveyEvent("rcm_survey.dismiss.submit", surveyId, slug, questionId, -1, QString(), appId,
                    connectionId);
}

void RemoteSurveys::submitSurveyEvent(const char* eventName, int surveyId, const QString& slug,
                                      int questionId, int score, const QString& response, int appId,
                                      const QString& connectionId) {
  const std::optional<SurveyAccount> user = account ? account() : std::nullopt;
  if (!user) {
    if (log_exists())
      log_error("[RemoteSurveys] Cannot submit survey: account service unavailable");
    return;
  }
  if (!postEvent) {
    if (log_exists()) log_error("[RemoteSurveys] Cannot submit survey: event service unavailable");
    return;
  }
  if (slug.isEmpty() && log_exists()) {
    log_error_format(make_log_format("[RemoteSurveys] survey_slug missing for survey_id %1%") %
                     surveyId);
  }
  QJsonObject props{{"form_id", eventName},
                    {"subscription_state", user->planName},
                    {"session_id", sessionId ? sessionId() : QString()},
                    {"client_version", velquor_program_version},
                    {"os_name", os.name},
                    {"os_version", QStringLiteral("%1 %2").arg(os.name, os.version).trimmed()},
                    {"device_type", "desktop"},
                    {"emitter", "desktop_client"},
                    {"client_id", user->clientId},
                    {"user_ip", user->ip},
                    {"user_country", user->country},
                    {"user_country_name", user->countryName},
                    {"user_state", user->state},
                    {"user_city", user->city},
                    {"user_isp_asn", user->ispAsn},
                    {"user_isp_name", user->ispName},
                    {"survey_id", surveyId},
                    {"survey_slug", slug},
                    {"question_id", questionId}};
  if (appId > 0) props.insert("app_id", appId);
  if (!connectionId.isEmpty()) props.insert("connection_id", connectionId);
  if (score >= 0) props.insert("score", score);
  if (!response.isEmpty()) props.insert("response", response);
  const QJsonObject body{{"group_name", "user_behaviors"},
                         {"name", "form"},
                         {"props_ver", "v1"},
                         {"timestamp", QDateTime::currentSecsSinceEpoch()},
                         {"props", props}};
  // Who the user is and what they wrote stay out of the log.
  if (log_exists()) {
    log_debug_format(make_log_format("[RemoteSurveys] Sending survey event: %1% (survey %2%, "
                                     "question %3%)") %
                     eventName % surveyId % questionId);
  }
  postEvent(QString::fromLatin1(
                VQ_HIDDEN_LITERAL("/event.v1.EventService/SurveyEvent", 0x2f7a1c9e5b3d0846ULL)),
            body);
}
