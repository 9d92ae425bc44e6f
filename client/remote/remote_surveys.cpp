#include "client/remote/remote_surveys.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

#include <utility>

#include "client/common/hidden_literals.h"
#include "client/common/json_keys.h"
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
  return consumed_.contains(WebApiKeys::csat) ? CsatSettings() : csat_;
}

std::optional<SimpleWsClientBase::Request> RemoteSurveys::getRequest() {
  const std::optional<QNetworkRequest> request =
      signed_in_content_request(context().accountToken(), WebApiKeys::surveys, name());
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
                                   const QString& response, int appId, const QString& connectionId,
                                   Answered answered) {
  submitSurveyEvent(WebApiKeys::rcm_survey_response_submit, surveyId, slug, questionId, score,
                    response, appId, connectionId, std::move(answered));
}

void RemoteSurveys::submitSkip(int surveyId, const QString& slug, int questionId, int appId,
                               const QString& connectionId) {
  submitSurveyEvent(WebApiKeys::rcm_survey_skip_submit, surveyId, slug, questionId, -1, QString(),
                    appId, connectionId);
}

void RemoteSurveys::submitDismiss(int surveyId, const QString& slug, int questionId, int appId,
                                  const QString& connectionId) {
  submitSurveyEvent(WebApiKeys::rcm_survey_dismiss_submit, surveyId, slug, questionId, -1,
                    QString(), appId, connectionId);
}

void RemoteSurveys::submitSurveyEvent(const QString& eventName, int surveyId, const QString& slug,
                                      int questionId, int score, const QString& response, int appId,
                                      const QString& connectionId, Answered answered) {
  const std::optional<SurveyAccount> user = account ? account() : std::nullopt;
  if (!user) {
    if (log_exists())
      log_error("[RemoteSurveys] Cannot submit survey: account service unavailable");
    if (answered) answered(tr("Nobody is signed in."));
    return;
  }
  if (!postEvent) {
    if (log_exists()) log_error("[RemoteSurveys] Cannot submit survey: event service unavailable");
    if (answered) answered(tr("No event service is available."));
    return;
  }
  if (slug.isEmpty() && log_exists()) {
    log_error_format(make_log_format("[RemoteSurveys] survey_slug missing for survey_id %1%") %
                     surveyId);
  }
  QJsonObject props{
      {WebApiKeys::form_id, eventName},
      {WebApiKeys::subscription_state, user->planName},
      {WebApiKeys::session_id, sessionId ? sessionId() : QString()},
      {WebApiKeys::client_version, velquor_program_version},
      {WebApiKeys::os_name, os.name},
      {WebApiKeys::os_version, QStringLiteral("%1 %2").arg(os.name, os.version).trimmed()},
      {WebApiKeys::device_type, WebApiKeys::desktop},
      {WebApiKeys::emitter, WebApiKeys::desktop_client},
      {WebApiKeys::client_id, user->clientId},
      {WebApiKeys::user_ip, user->ip},
      {WebApiKeys::user_country, user->country},
      {WebApiKeys::user_country_name, user->countryName},
      {WebApiKeys::user_state, user->state},
      {WebApiKeys::user_city, user->city},
      {WebApiKeys::user_isp_asn, user->ispAsn},
      {WebApiKeys::user_isp_name, user->ispName},
      {WebApiKeys::survey_id, surveyId},
      {WebApiKeys::survey_slug, slug},
      {WebApiKeys::question_id, questionId}};
  if (appId > 0) props.insert(WebApiKeys::app_id, appId);
  if (!connectionId.isEmpty()) props.insert(WebApiKeys::connection_id, connectionId);
  if (score >= 0) props.insert(WebApiKeys::score, score);
  if (!response.isEmpty()) props.insert(WebApiKeys::response, response);
  const QJsonObject body{{WebApiKeys::group_name, WebApiKeys::user_behaviors},
                         {WebApiKeys::name, WebApiKeys::form},
                         {WebApiKeys::props_ver, WebApiKeys::v1},
                         {WebApiKeys::timestamp, QDateTime::currentSecsSinceEpoch()},
                         {WebApiKeys::props, props}};
  // Who the user is and what they wrote stay out of the log.
  if (log_exists()) {
    log_debug_format(make_log_format("[RemoteSurveys] Sending survey event: %1% (survey %2%, "
                                     "question %3%)") %
                     eventName.toStdString() % surveyId % questionId);
  }
  postEvent(QString::fromLatin1(
                VQ_HIDDEN_LITERAL("/event.v1.EventService/SurveyEvent", 0x2f7a1c9e5b3d0846ULL)),
            body, std::move(answered));
}
