#include "client/remote/remote_banners.h"

#include <QJsonArray>
#include <QNetworkReply>

#include "client/common/hidden_literals.h"
#include "client/common/json_keys.h"
#include "client/common/language_codes.h"
#include "client/http/http_context.h"
#include "client/log/log.h"
#include "client/remote/content_request.h"
#include "client/remote/inbox_formats.h"
#include "client/settings/disk_storage.h"

namespace {

QJsonObject texts_of(const QJsonObject& entry) {
  return {
      {WebApiKeys::primary_action_text, entry.value(WebApiKeys::primary_action_text).toString()},
      {WebApiKeys::body_image_url, entry.value(WebApiKeys::body_image_url).toString()}};
}

}  // namespace

RemoteBanners::RemoteBanners(HttpContext& http, DiskStorage* storage, QObject* parent)
    : SimpleWsClientBase(http, parent), storage_(storage) {
  if (!validateCachedBanners(cachedText())) {
    if (log_exists()) log_error("[RemoteBanners] Invalid cached banners config, ignoring cache");
    if (storage_) storage_->state.remote_banners.erase();
  }
}

RemoteBanners::~RemoteBanners() = default;

QString RemoteBanners::language() const {
  if (languageCode) return languageCode();
  return language_entry(storage_ ? storage_->user.language.value() : QString()).code;
}

QString RemoteBanners::cachedText() const {
  return storage_ ? storage_->state.remote_banners.value() : QString();
}

std::optional<SimpleWsClientBase::Request> RemoteBanners::getRequest() {
  const std::optional<QNetworkRequest> request =
      signed_in_content_request(context().accountToken(), WebApiKeys::banners, name());
  if (!request) return std::nullopt;
  const QString path =
      QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/content/%1/%2?locale=", 0x3e91c5a7d2b04f68ULL))
          .arg(QString::fromLatin1(VQ_HIDDEN_LITERAL("desktop", 0x71f3a9d5c0b2e846ULL)),
               QString::fromLatin1(VQ_HIDDEN_LITERAL("home-banners", 0x0d6b8f2a4c7e9153ULL))) +
      language();
  return Request{*request, path};
}

bool RemoteBanners::handleReply(QNetworkReply* reply) {
  if (reply->error() != QNetworkReply::NoError) {
    if (log_exists())
      log_error("[RemoteBanners] Fetch failed: " + reply->errorString().toStdString());
    bannersJson = cachedText();
    return false;
  }
  if (log_exists()) log_debug("[RemoteBanners] Banners received");
  const QByteArray body = reply->readAll();
  if (!validateBannersReply(body)) {
    if (log_exists()) {
      log_error("[RemoteConfig] Stop parsing banners config due to invalid Json structure");
    }
    bannersJson = cachedText();
    return false;
  }
  bannersJson = QString::fromUtf8(resolveBanners(body).toJson(QJsonDocument::Indented));
  if (storage_) storage_->state.remote_banners.set_value(bannersJson);
  return true;
}

QJsonDocument RemoteBanners::resolveBanners(const QByteArray& body) const {
  QJsonArray banners;
  for (const QJsonValue& result : QJsonDocument::fromJson(body)
                                      .object()
                                      .value(WebApiKeys::data)
                                      .toObject()
                                      .value(WebApiKeys::results)
                                      .toArray()) {
    const QJsonObject banner = resolveBanner(result);
    if (!banner.isEmpty()) banners.append(banner);
  }
  return QJsonDocument(banners);
}

QJsonObject RemoteBanners::resolveBanner(const QJsonValue& value) const {
  if (!value.isObject()) return {};
  const QJsonObject result = value.toObject();
  const int id = result.value(WebApiKeys::id).toInt(0);
  const QString language = this->language();
  QJsonObject locales;
  QJsonObject match;
  bool matched = false;
  for (const QJsonValue& item : result.value(WebApiKeys::available_locales).toArray()) {
    const QJsonObject entry = item.toObject();
    const QString code = entry.value(WebApiKeys::locale).toString();
    locales.insert(code, texts_of(entry));
    if (code == language) {
      match = entry;
      matched = true;
    }
  }
  const QJsonObject defaults = result.value(WebApiKeys::default_locale).toObject();
  if (!matched) {
    if (log_exists()) {
      log_warning_format(make_log_format("[RemoteConfig] No banner for locale %1% in banner id "
                                         "%2%, fallback to default locale.") %
                         language.toStdString() % id);
    }
    if (defaults.isEmpty()) {
      if (log_exists()) {
        log_error_format(
            make_log_format("[RemoteConfig] Invalid banner config for banner id %1%: no default "
                            "locale") %
            id);
      }
      return {};
    }
    match = defaults;
  }
  if (!match.contains(WebApiKeys::body_image_url) ||
      !match.contains(WebApiKeys::primary_action_text)) {
    if (log_exists()) {
      log_error_format(make_log_format("[RemoteConfig] Invalid banner config for banner id %1%: "
                                       "missing required fields") %
                       id);
    }
    return {};
  }
  const QJsonObject action = result.value(WebApiKeys::primary_action).toObject();
  const QJsonValue event = action.value(WebApiKeys::event_name).toString();
  const QJsonValue params = action.value(WebApiKeys::event_params).toObject();
  QJsonObject button;
  if (action.value(WebApiKeys::type).toString() == WebApiKeys::start_tutorial) {
    button = {{WebApiKeys::type, WebApiKeys::start_tutorial},
              {WebApiKeys::tutorial, action.value(WebApiKeys::target).toString()},
              {WebApiKeys::event, event},
              {WebApiKeys::event_params, params}};
  } else {
    // The carousel opens this address: only a secure web address is passed on.
    const QString url = action.value(WebApiKeys::fallback_url).toString();
    button = {{WebApiKeys::type, WebApiKeys::open_url},
              {WebApiKeys::url, isHttpsUrl(url) ? url : QString()},
              {WebApiKeys::authenticated_path, action.value(WebApiKeys::target).toString()},
              {WebApiKeys::event, event},
              {WebApiKeys::event_params, params}};
  }
  return {{WebApiKeys::id, id},
          {WebApiKeys::slug, result.value(WebApiKeys::slug).toString()},
          {WebApiKeys::available_locales, locales},
          {WebApiKeys::default_locale, texts_of(defaults)},
          {WebApiKeys::primary_button_action, button},
          {WebApiKeys::metadata, result.value(WebApiKeys::metadata).toObject()}};
}
