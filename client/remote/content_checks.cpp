// The checks and readers of the service's banner and survey replies: apart from the clients'
// request cycle, so that the fuzz build can take them alone.
#include <QJsonArray>
#include <QJsonDocument>

#include "client/common/json_inspector.h"
#include "client/common/json_keys.h"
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
      .expectType({WebApiKeys::data}, QJsonValue::Object)
      .expectType({WebApiKeys::data, WebApiKeys::results}, QJsonValue::Array)
      .enter({WebApiKeys::data, WebApiKeys::results})
      .expectType({WebApiKeys::available_locales}, QJsonValue::Array)
      .expectType({WebApiKeys::default_locale}, QJsonValue::Object)
      .expectType({WebApiKeys::metadata}, QJsonValue::Object)
      .expectType({WebApiKeys::primary_action}, QJsonValue::Object);
  for (const QString& key :
       {WebApiKeys::type, WebApiKeys::fallback_url, WebApiKeys::target, WebApiKeys::event_name}) {
    inspector.expectType({WebApiKeys::primary_action, key}, QJsonValue::String);
  }
  inspector.expectType({WebApiKeys::primary_action, WebApiKeys::event_params}, QJsonValue::Object);
  return passes(inspector);
}

bool RemoteBanners::validateCachedBanners(const QString& text) {
  if (text.isEmpty()) return false;
  const QByteArray bytes = text.toUtf8();
  JsonInspector inspector(bytes);
  inspector.expectType({}, QJsonValue::Array)
      .expectType({WebApiKeys::id}, QJsonValue::Double)
      .expectType({WebApiKeys::slug}, QJsonValue::String);
  for (const QString& key : {WebApiKeys::available_locales, WebApiKeys::default_locale,
                             WebApiKeys::metadata, WebApiKeys::primary_button_action}) {
    inspector.expectType({key}, QJsonValue::Object);
  }
  inspector.expectType({WebApiKeys::primary_button_action, WebApiKeys::type}, QJsonValue::String);
  return passes(inspector);
}

bool RemoteSurveys::validateSurveys(const QByteArray& body) {
  JsonInspector inspector(body);
  inspector.expectType({}, QJsonValue::Object)
      .expectType({WebApiKeys::data}, QJsonValue::Object)
      .expectType({WebApiKeys::data, WebApiKeys::results}, QJsonValue::Array)
      .expectType({WebApiKeys::data, WebApiKeys::page}, QJsonValue::Double)
      .expectType({WebApiKeys::data, WebApiKeys::page_size}, QJsonValue::Double)
      .expectType({WebApiKeys::data, WebApiKeys::row_count}, QJsonValue::Double)
      .enter({WebApiKeys::data, WebApiKeys::results})
      .expectType({WebApiKeys::id}, QJsonValue::Double)
      .expectType({WebApiKeys::client_id}, QJsonValue::Double)
      .expectType({WebApiKeys::slug}, QJsonValue::String)
      .expectOptionalString({WebApiKeys::slug_type})
      .expectType({WebApiKeys::first_published_at}, QJsonValue::Double)
      .expectOptionalNumber({WebApiKeys::starts_at})
      .expectType({WebApiKeys::questions}, QJsonValue::Array);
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
  for (const QJsonValue& item :
       reply.value(WebApiKeys::data).toObject().value(WebApiKeys::results).toArray()) {
    const QJsonObject survey = item.toObject();
    if (survey.value(WebApiKeys::slug_type).toString() != WebApiKeys::csat) continue;
    settings.available = true;
    const QJsonArray entries = survey.value(WebApiKeys::settings).toArray();
    if (entries.isEmpty()) {
      if (log_exists()) log_error("[RemoteSurveys] CSAT survey found but settings array is empty");
      return settings;
    }
    for (const QJsonValue& entry : entries) {
      const QString key = entry.toObject().value("key").toString();
      const QJsonValue value = entry.toObject().value("value");
      if (key == WebApiKeys::csat_trigger_delay_in_seconds) {
        settings.triggerDelayMs = value.toInt(5) * 1000;
      } else if (key == WebApiKeys::csat_min_session_duration_in_seconds) {
        settings.minSessionSeconds = value.toInt(180);
      } else if (key == WebApiKeys::csat_defer_when_backgrounded) {
        settings.deferWhenBackgrounded = jsonValueToBool(value, settings.deferWhenBackgrounded);
      } else if (key == WebApiKeys::csat_app_categories) {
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
