#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <boost/container/flat_map.hpp>
#include <functional>
#include <memory>
#include <optional>

#include "client/common/service_hooks.h"
#include "client/http/simple_ws_client_base.h"
#include "libvelquor/network_map/ids.h"

// The message inbox's timings of a configuration that names none: its poll interval and the
// window of its first fetch (and the age beyond which cached messages go).
inline constexpr int kDefaultInboxPollMinutes = 5;
inline constexpr int kDefaultInboxWindowDays = 30;

// The UDP bridge connections of one game that are kept for reuse when a flow ends.
struct UdpBridgeReuseRule {
  int app_id = 0;
  QList<int> remote_ports;
  int timeout_seconds = 10;
};

// The typed values of one remote configuration. Immutable once published: threads that read it
// (the capture threads) hold their own reference, so it outlives the RemoteConfig that made it.
struct RemoteConfigValues {
  QString default_method;
  QString homepage_newsblog;
  QString recaptcha_site_key;
  int initial_message_window_days = kDefaultInboxWindowDays;
  int message_poll_interval_minutes = kDefaultInboxPollMinutes;
  std::optional<QString> unreal_engine_app_configs;
  bool portal_api_requests_via_wscdn = true;
  QHash<QString, QList<int>> redirect_login_apps;
  QList<int> overlay_apps;
  QHash<int, UdpBridgeReuseRule> udp_bridge_reuse;
  boost::container::flat_map<QString, QString> dns_overrides;

  bool isLoginRedirected(int app_id, const QString& country) const;
  bool isOverlayApp(int app_id) const { return overlay_apps.contains(app_id); }
  // The time-out of the game's rule for that port; nothing when the game or port is not listed.
  std::optional<int> udpBridgeReuseTimeout(int app_id, int remote_port) const;
  std::optional<QString> dnsOverrideServer(const QString& country) const;
};

// The service's configuration of the desktop client, fetched once per login and turned into
// typed values: see RemoteConfigValues. The values before a reply (or after a failed fetch) are
// the defaults.
class RemoteConfig : public SimpleWsClientBase {
  Q_OBJECT

 public:
  // `http` must outlive the object.
  explicit RemoteConfig(HttpContext& http, QObject* parent = nullptr);
  ~RemoteConfig() override;

  // The values now; safe to call and keep on any thread.
  std::shared_ptr<const RemoteConfigValues> values() const;

  bool isReceived() const { return received_; }
  QString defaultMethod() const { return values()->default_method; }
  QString homepageNewsblog() const { return values()->homepage_newsblog; }
  QString recaptchaSiteKey() const { return values()->recaptcha_site_key; }
  int initialMessageWindowDays() const { return values()->initial_message_window_days; }
  int messagePollIntervalMinutes() const { return values()->message_poll_interval_minutes; }
  std::optional<QString> unrealEngineAppConfigs() const {
    return values()->unreal_engine_app_configs;
  }
  bool portalApiRequestsViaWscdn() const { return values()->portal_api_requests_via_wscdn; }
  // For the signed-in account's country (`accountCountry`); false when nobody is signed in.
  bool isLoginRedirected(libvelquor::AppID app) const;
  bool isOverlayApp(int app_id) const { return values()->isOverlayApp(app_id); }
  bool udpBridgeReuseTimeout(int app_id, int remote_port, int& timeout_seconds) const;
  std::optional<QString> dnsOverrideServer() const;

  // A whole-number value by its key, for the message inbox: only the two inbox timings.
  std::optional<int> intValue(const char* key) const;

  // The signed-in account's country code; empty when nobody is signed in.
  std::function<QString()> accountCountry;
  // The per-game Unreal Engine configuration's parser: the number of games of an accepted text,
  // nothing for a rejected one. Unset, a JSON array of objects is accepted.
  std::function<std::optional<int>(const QString&)> unrealEngineParser;
  // Receives the configuration as it arrived (the blog feed shortened), for diagnostics.
  std::function<void(const QJsonObject&)> diagnostics;
  // The hooks above, for the check of the one who makes the client.
  ServiceHooks hooks() const {
    return {{"accountCountry", bool(accountCountry)},
            {"unrealEngineParser", bool(unrealEngineParser)},
            {"diagnostics", bool(diagnostics)}};
  }

  // Reads a reply body (a JSON object whose "data" lists key and value entries) into `values`:
  // known keys replace theirs, malformed values leave them as they were. `copy` (when given)
  // receives the entries as they arrived; `unreal_parser` judges the Unreal Engine
  // configurations (unset: a JSON array of objects is accepted).
  static void read_entries(const QByteArray& body, RemoteConfigValues& values, QJsonObject* copy,
                           const std::function<std::optional<int>(const QString&)>& unreal_parser);

 protected:
  bool handleReply(QNetworkReply* reply) override;
  std::optional<Request> getRequest() override;
  std::string name() const override { return "RemoteConfig"; }

 private:
  void publish(std::shared_ptr<const RemoteConfigValues> values);

  std::shared_ptr<const RemoteConfigValues> values_;
  bool received_ = false;
};
