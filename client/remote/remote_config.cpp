#include "client/remote/remote_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <atomic>

#include "client/common/hidden_literals.h"
#include "client/common/json_numbers.h"
#include "client/http/track_manager.h"
#include "client/log/log.h"

namespace {

QString config_path() {
  return QString::fromLatin1(VQ_HIDDEN_LITERAL("/v2/client/remote-config", 0x4a2f9c6e1b7d3058ULL));
}

QJsonValue parse(const QString& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (document.isObject()) return document.object();
  if (document.isArray()) return document.array();
  return {};
}

bool is_integer(const QJsonValue& value) {
  return value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger());
}

std::optional<int> default_unreal_parser(const QString& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (!document.isArray()) return std::nullopt;
  for (const QJsonValue& entry : document.array()) {
    if (!entry.isObject()) return std::nullopt;
  }
  return static_cast<int>(document.array().size());
}

int positive_or(const QString& text, int fallback) {
  bool ok = false;
  const int number = text.toInt(&ok, 10);
  return ok && number > 0 ? number : fallback;
}

}  // namespace

bool RemoteConfigValues::isLoginRedirected(int app_id, const QString& country) const {
  if (country.isEmpty()) return false;
  const auto found = redirect_login_apps.constFind(country);
  return found != redirect_login_apps.cend() && found->contains(app_id);
}

std::optional<int> RemoteConfigValues::udpBridgeReuseTimeout(int app_id, int remote_port) const {
  const auto found = udp_bridge_reuse.constFind(app_id);
  if (found == udp_bridge_reuse.cend() || !found->remote_ports.contains(remote_port)) {
    return std::nullopt;
  }
  return found->timeout_seconds;
}

std::optional<QString> RemoteConfigValues::dnsOverrideServer(const QString& country) const {
  if (country.isEmpty()) return std::nullopt;
  const auto found = dns_overrides.find(country);
  if (found == dns_overrides.end()) return std::nullopt;
  return found->second;
}

RemoteConfig::RemoteConfig(HttpContext& http, QObject* parent)
    : SimpleWsClientBase(http, parent), values_(std::make_shared<const RemoteConfigValues>()) {}

RemoteConfig::~RemoteConfig() = default;

std::shared_ptr<const RemoteConfigValues> RemoteConfig::values() const {
  return std::atomic_load(&values_);
}

void RemoteConfig::publish(std::shared_ptr<const RemoteConfigValues> values) {
  std::atomic_store(&values_, std::move(values));
}

bool RemoteConfig::isLoginRedirected(libvelquor::AppID app) const {
  return values()->isLoginRedirected(app.value(), accountCountry ? accountCountry() : QString());
}

bool RemoteConfig::udpBridgeReuseTimeout(int app_id, int remote_port, int& timeout_seconds) const {
  const std::optional<int> timeout = values()->udpBridgeReuseTimeout(app_id, remote_port);
  if (!timeout) return false;
  timeout_seconds = *timeout;
  return true;
}

std::optional<QString> RemoteConfig::dnsOverrideServer() const {
  return values()->dnsOverrideServer(accountCountry ? accountCountry() : QString());
}

std::optional<int> RemoteConfig::intValue(const char* key) const {
  const QByteArray name(key);
  if (name == "win_rcm_initial_message_window_days") return initialMessageWindowDays();
  if (name == "win_rcm_message_poll_interval_minutes") return messagePollIntervalMinutes();
  return std::nullopt;
}

void RemoteConfig::read_entries(
    const QByteArray& body, RemoteConfigValues& values, QJsonObject* copy,
    const std::function<std::optional<int>(const QString&)>& unreal_parser) {
  const QJsonArray entries = QJsonDocument::fromJson(body).object().value("data").toArray();
  for (const QJsonValue& element : entries) {
    const QJsonObject entry = element.toObject();
    if (!entry.value("key").isString()) continue;
    const QString key = entry.value("key").toString();
    const QString value = entry.value("value").toString();
    if (copy) {
      copy->insert(key,
                   key == QLatin1String("win_homepage_newsblog") ? QStringLiteral("...") : value);
    }

    if (key == QLatin1String("win_default_method")) {
      values.default_method = value;
    } else if (key == QLatin1String("win_homepage_newsblog")) {
      values.homepage_newsblog = value;
    } else if (key == QLatin1String("win_recaptcha_site_key")) {
      values.recaptcha_site_key = value;
    } else if (key == QLatin1String("win_rcm_initial_message_window_days")) {
      values.initial_message_window_days = positive_or(value, values.initial_message_window_days);
    } else if (key == QLatin1String("win_rcm_message_poll_interval_minutes")) {
      values.message_poll_interval_minutes =
          positive_or(value, values.message_poll_interval_minutes);
    } else if (key == QLatin1String("win_portal_api_requests_via_wscdn")) {
      values.portal_api_requests_via_wscdn =
          parse(value).toObject().value("flag").toString() != QLatin1String("off");
    } else if (key == QLatin1String("win_redirect_login")) {
      values.redirect_login_apps.clear();
      for (const QJsonValue& item : parse(value).toObject().value("country_config").toArray()) {
        const QJsonObject country = item.toObject();
        const QString code = country.value("country").toString();
        if (code.isEmpty()) continue;
        QList<int> apps;
        for (const QJsonValue& app : country.value("apps").toArray()) {
          const std::optional<int> id = whole_number<int>(app);
          if (id && *id > 0) apps.push_back(*id);
        }
        if (apps.isEmpty()) continue;
        if (log_exists()) {
          log_debug_format(make_log_format("[RemoteConfig] Redirect login %1% -> %2% apps") %
                           code.toStdString() % apps.size());
        }
        values.redirect_login_apps.insert(code, apps);
      }
    } else if (key == QLatin1String("win_overlay")) {
      values.overlay_apps.clear();
      for (const QJsonValue& item : parse(value).toObject().value("overlay_config").toArray()) {
        for (const QJsonValue& app : item.toObject().value("apps").toArray()) {
          const std::optional<int> id = whole_number<int>(app);
          if (id && *id > 0) values.overlay_apps.push_back(*id);
        }
      }
    } else if (key == QLatin1String("win_reuse_udp_bridges")) {
      values.udp_bridge_reuse.clear();
      for (const QJsonValue& item : parse(value).toArray()) {
        const QJsonObject rule = item.toObject();
        const int app = is_integer(rule.value("appid")) ? rule.value("appid").toInt() : 0;
        const QJsonArray ports = rule.value("remote_ports").toArray();
        if (app <= 0 || ports.isEmpty()) continue;
        UdpBridgeReuseRule parsed;
        parsed.app_id = app;
        const int timeout = rule.value("timeout").toInt(0);
        parsed.timeout_seconds = timeout >= 1 ? timeout : 10;
        for (const QJsonValue& port : ports) {
          if (is_integer(port) && port.toInteger() >= 1 && port.toInteger() <= 65535) {
            parsed.remote_ports.push_back(static_cast<int>(port.toInteger()));
          }
        }
        if (log_exists()) {
          log_debug_format(
              make_log_format("[RemoteConfig] Enable UDP bridges reuse on %1% for %2% ports") %
              app % ports.size());
        }
        values.udp_bridge_reuse.insert(app, parsed);
      }
    } else if (key == QLatin1String("win_dns_override")) {
      for (const QJsonValue& item : parse(value).toArray()) {
        const QString country = item.toObject().value("country").toString();
        const QString server = item.toObject().value("dns_server").toString();
        if (country.isEmpty() || server.isEmpty()) continue;
        if (log_exists()) {
          log_debug_format(make_log_format("[RemoteConfig] DnsOverride for country %1%: %2%") %
                           country.toStdString() % server.toStdString());
        }
        values.dns_overrides.insert_or_assign(country, server);
      }
    } else if (key == QLatin1String("win_apps_unreal_engine_configuration")) {
      const std::optional<int> apps =
          unreal_parser ? unreal_parser(value) : default_unreal_parser(value);
      if (apps) {
        values.unreal_engine_app_configs = value;
        if (log_exists()) {
          log_debug_format(
              make_log_format("[RemoteConfig] Unreal Engine app configs received for %1% app(s)") %
              *apps);
        }
      }
    }
  }
}

std::optional<SimpleWsClientBase::Request> RemoteConfig::getRequest() {
  QNetworkRequest request;
  request.setRawHeader(VQ_HIDDEN_LITERAL("X-Client-Kind", 0x1d7b3f9a5c2e6084ULL),
                       VQ_HIDDEN_LITERAL("desktop", 0x6e0a4c8f2b9d1753ULL));
  request.setRawHeader(VQ_HIDDEN_LITERAL("X-Config-Scope", 0x52c9e1a7f3b04d68ULL),
                       VQ_HIDDEN_LITERAL("windows-client", 0x0b8d6f2a4e1c9375ULL));
  return Request{request, config_path()};
}

bool RemoteConfig::handleReply(QNetworkReply* reply) {
  if (reply->error() != QNetworkReply::NoError) {
    if (log_exists())
      log_error("[RemoteConfig] Fetch failed: " + reply->errorString().toStdString());
    TrackManager::trackEvent(TrackReasons::APP_SYSTEM_REMOTE_CONFIG_FETCH_ERROR, {});
    return false;
  }
  if (log_exists()) log_debug("[RemoteConfig] Configuration received");
  auto values = std::make_shared<RemoteConfigValues>(*this->values());
  QJsonObject copy;
  read_entries(reply->readAll(), *values, &copy, unrealEngineParser);
  publish(std::move(values));
  received_ = true;
  if (diagnostics) diagnostics(copy);
  return true;
}
