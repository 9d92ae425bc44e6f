// The checks and readers of the service's banner and survey replies: apart from the clients'
// request cycle, so that the fuzz build can take them alone.
#include <QJsonArray>
#include <QJsonDocument>

#include "client/common/json_inspector.h"
#include "client/log/log.h"
#include "client/remote/remote_banners.h"
#include "client/remote/remote_surveys.h"

namespace {

bool passes(const JsonInspector& inspector) {
  if (inspector.errors().isEmpty()) return true;
  if (log_exists()) {
    for (const QString& error : inspector.errors()) {
      log_error_format(make_log_format("[RemoteBanners] Invalid banner config: %1%") %
                       error.toStdString());
    }
  }
  return false;
}

}  // namespace

bool RemoteBanners::validateBannersReply(const QByteArray& body) {
  if (body.isEmpty()) return false;
  JsonInspector inspector(body);
  inspector.expectType({}, QJsonValue::Object)
      .expectType({"data"}, QJsonValue::Object)
      .expectType({"data", "results"}, QJsonValue::Array)
      .enter({"data", "results"})
      .expectType({"available_locales"}, QJsonValue::Array)
      .expectType({"default_locale"}, QJsonValue::Object)
      .expectType({"metadata"}, QJsonValue::Object)
      .expectType({"primary_action"}, QJsonValue::Object);
  for (const char* key : {"type", "fallback_url", "target", "event_name"}) {
    inspector.expectType({"primary_action", QString::fromLatin1(key)}, QJsonValue::String);
  }
  inspector.expectType({"primary_action", "event_params"}, QJsonValue::Object);
  return passes(inspector);
}

bool RemoteBanners::validateCachedBanners(const QString& text) {
  if (text.isEmpty()) return false;
  const QByteArray bytes = text.toUtf8();
  JsonInspector inspector(bytes);
  inspector.expectType({}, QJsonValue::Array)
      .expectType({"id"}, QJsonValue::Double)
      .expectType({"slug"}, QJsonValue::String);
  for (const char* key :
       {"available_locales", "default_locale", "metadata", "primary_button_action"}) {
    inspector.expectType({QString::fromLatin1(key)}, QJsonValue::Object);
  }
  inspector.expectType({"primary_button_action", "type"}, QJsonValue::String);
  return passes(inspector);
}

bool RemoteSurveys::validateSurveys(const QByteArray& body) {
  JsonInspector inspector(body);
  inspector.expectType({}, QJsonValue::Object)
      .expectType({"data"}, QJsonValue::Object)
      .expectType({"data", "results"}, QJsonValue::Array)
      .expectType({"data", "page"}, QJsonValue::Double)
      .expectType({"data", "page_size"}, QJsonValue::Double)
      .expectType({"data", "row_count"}, QJsonValue::Double)
      .enter({"data", "results"})
      .expectType({"id"}, QJsonValue::Double)
      .expectType({"client_id"}, QJsonValue::Double)
      .expectType({"slug"}, QJsonValue::String)
      .expectOptionalString({"slug_type"})
      .expectType({"first_published_at"}, QJsonValue::Double)
      .expectOptionalNumber({"starts_at"})
      .expectType({"questions"}, QJsonValue::Array);
  return inspector.errors().isEmpty();
}

bool RemoteSurveys::jsonValueToBool(const QJsonValue& value, bool fallback) {
  if (value.isBool()) return value.toBool();
  if (value.isDouble()) return value.toInt(0) != 0;
  if (value.isString()) {
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  }
  return fallback;
}

CsatSettings RemoteSurveys::parseCsatSettings(const QJsonObject& reply) {
  CsatSettings settings;
  for (const QJsonValue& item : reply.value("data").toObject().value("results").toArray()) {
    const QJsonObject survey = item.toObject();
    if (survey.value("slug_type").toString() != QLatin1String("csat")) continue;
    settings.available = true;
    const QJsonArray entries = survey.value("settings").toArray();
    if (entries.isEmpty()) {
      if (log_exists()) log_error("[RemoteSurveys] CSAT survey found but settings array is empty");
      return settings;
    }
    for (const QJsonValue& entry : entries) {
      const QString key = entry.toObject().value("key").toString();
      const QJsonValue value = entry.toObject().value("value");
      if (key == QLatin1String("csat_trigger_delay_in_seconds")) {
        settings.triggerDelayMs = value.toInt(5) * 1000;
      } else if (key == QLatin1String("csat_min_session_duration_in_seconds")) {
        settings.minSessionSeconds = value.toInt(180);
      } else if (key == QLatin1String("csat_defer_when_backgrounded")) {
        settings.deferWhenBackgrounded = jsonValueToBool(value, settings.deferWhenBackgrounded);
      } else if (key == QLatin1String("csat_app_categories")) {
        QStringList categories;
        for (const QJsonValue& category : value.toArray()) {
          categories.push_back(category.toString().toLower());
        }
        if (categories.isEmpty()) {
          if (log_exists()) {
            log_error("[RemoteSurveys] CSAT app_categories setting is present but empty");
          }
        } else {
          settings.appCategories = categories;
        }
      }
    }
    return settings;
  }
  return settings;
}
