#pragma once

#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "client/common/guarded.h"
#include "client/common/hidden_literals.h"
#include "client/settings/setting.h"

class SecretStore;

// The settings database "storage.db" in the data folder: one typed Setting per persisted key,
// grouped by feature.
class DiskStorage : public QObject {
  Q_OBJECT

 public:
  // Each member is the setting's catalogue row: table, key, value type, default and secrecy. The
  // groups and their members are declared in the order the storage attaches them, which is the
  // order the tables were first created in and must stay so; a setting without a default reads
  // as its type's empty value until one is stored.
  struct User {
    SettingsCatalogue& catalogue;
    Setting<QString> email{catalogue, "user_text", "email"};
    Setting<QByteArray> auth_token_enc2{catalogue, "user_blob", "auth_token_enc2", std::nullopt,
                                        Secrecy::secret};
    Setting<QString> jwt_token{catalogue, "user_text", "jwt_token", std::nullopt, Secrecy::secret};
    Setting<QString> language{catalogue, "user_text", "language"};
  };
  struct General {
    SettingsCatalogue& catalogue;
    Setting<int> window_size{catalogue, "general__integer", "window_size", -1};
    Setting<bool> autostart_default_applied{catalogue, "general__integer",
                                            "autostart_default_applied", false};
    Setting<bool> activate_when_start{catalogue, "general__integer", "activate_when_start", true};
    Setting<bool> minimize_on_close{catalogue, "general__integer", "minimize_on_close", true};
    Setting<bool> display_notifications{catalogue, "general__integer", "display_notifications",
                                        false};
    Setting<bool> server_unavailable_alerts{catalogue, "general__integer",
                                            "server_unavailable_alerts", true};
    Setting<bool> enable_high_dpi{catalogue, "general__integer", "enable_high_dpi", false};
    Setting<bool> quick_keys{catalogue, "general__integer", "quick_keys", false};
    Setting<int> new_feature_id{catalogue, "general__integer", "new_feature_id", 0};
  };
  struct Routes {
    SettingsCatalogue& catalogue;
    Setting<QString> upper_ping_protocols{catalogue, "routes__text", "upper_ping_protocols"};
    Setting<QString> lower_ping_protocols{catalogue, "routes__text", "lower_ping_protocols"};
    Setting<int> optimization_accuracy{catalogue, "routes__integer", "optimization_accuracy", 100};
    Setting<bool> smart_optimization2{catalogue, "routes__integer", "smart_optimization2", true};
    Setting<bool> realtime_optimization{catalogue, "routes__integer", "realtime_optimization",
                                        false};
    Setting<bool> high_qos{catalogue, "routes__integer", "high_qos", true};
    Setting<bool> dual_bridge{catalogue, "routes__integer", "dual_bridge", true};
    Setting<bool> high_udp_ports{catalogue, "routes__integer", "high_udp_ports", true};
    // Where the game page's IPv6 test connects: a web host that answers over IPv6.
    Setting<QString> ipv6_test_host{catalogue, "routes__text", "ipv6_test_host",
                                    QStringLiteral("ipv6.google.com")};
    Setting<int> ipv6_test_port{catalogue, "routes__integer", "ipv6_test_port", 80};
  };
  struct TunnelKick {
    SettingsCatalogue& catalogue;
    Setting<bool> is_enabled{catalogue, "tunnel_kick_integer", "is_enabled", false};
    Setting<int> key_code{catalogue, "tunnel_kick_integer", "key_code", 0x06000051};
    Setting<int> modifiers{catalogue, "tunnel_kick_integer", "modifiers", 0x06000000};
  };
  struct FpsBoost {
    SettingsCatalogue& catalogue;
    Setting<bool> prioritize_games{catalogue, "fps_boost__integer", "prioritize_games", false};
    Setting<bool> deprioritize_system{catalogue, "fps_boost__integer", "deprioritize_system",
                                      false};
    Setting<bool> user_asked_to_disabled_eee{catalogue, "fps_boost__integer",
                                             "user_asked_to_disabled_eee", false};
    Setting<bool> input_lag_reducer{catalogue, "fps_boost__integer", "input_lag_reducer", false};
    Setting<int> new_feature_id{catalogue, "fps_boost__integer", "new_feature_id", 0};
    Setting<bool> unreal_engine_booster{catalogue, "fps_boost__integer", "unreal_engine_booster",
                                        false};
    Setting<QString> unreal_engine_app_configs{catalogue, "fps_boost__text",
                                               "unreal_engine_app_configs"};
    Setting<QString> seen_new_features{catalogue, "fps_boost__text", "seen_new_features"};
    Setting<bool> gpu_high_performance{catalogue, "fps_boost__integer", "gpu_high_performance",
                                       false};
    // The power scheme that was active before the program's own scheme was switched on; empty
    // while the program's scheme is off.
    Setting<QString> saved_power_scheme{catalogue, "fps_boost__text", "saved_power_scheme"};
    // Where the system holds power profiles: the user switched the performance profile's hold on,
    // and the program takes it again at its next start (the hold ends with the program).
    Setting<bool> performance_profile_held{catalogue, "fps_boost__integer",
                                           "performance_profile_held", false};
    // What switching the desktop's file indexers off changed, to be given back; empty while the
    // program changed nothing of them.
    Setting<QString> file_indexer_undo{catalogue, "fps_boost__text", "file_indexer_undo"};
    // The user's own key repeat while quick keys are on where the desktop keeps it in the user's
    // stored settings (a GNOME or KDE session on Wayland), to be given back also after a crash;
    // empty otherwise.
    Setting<QString> quick_keys_kept{catalogue, "fps_boost__text", "quick_keys_kept"};
  };
  struct PacketRedirection {
    SettingsCatalogue& catalogue;
    Setting<QString> method2{catalogue, "packet_redirection__text", "method2",
                             QStringLiteral("auto")};
  };
  struct State {
    SettingsCatalogue& catalogue;
    Setting<QString> recent_apps{catalogue, "state__text", "recent_apps"};
    Setting<QString> on_boarding{catalogue, "state__text", "on_boarding"};
    Setting<bool> skip_diagnostics_onboarding{catalogue, "skip_diagnostics_onboarding__integer",
                                              "skip_diagnostics_onboarding", false};
    Setting<int> start_count{catalogue, "state__integer", "start_count", 0};
    Setting<bool> beta_survey_shown{catalogue, "state__integer", "beta_survey_shown", false};
    Setting<QString> last_session_data{catalogue, "state__text", "last_session_data"};
    Setting<QString> first_connection_done_ids{catalogue, "state__text",
                                               "first_connection_done_ids"};
    Setting<int> last_pre_churn_modal_shown{catalogue, "state__integer",
                                            "last_pre_churn_modal_shown", -1};
    Setting<bool> scanner_modal_shown_flag{catalogue, "state__integer", "scanner_modal_shown_flag",
                                           false};
    Setting<QString> read_notification_ids{catalogue, "state__text", "read_notification_ids"};
    Setting<QString> notifications_cache{catalogue, "state__text", "notifications_cache"};
    Setting<qint64> notifications_last_fetch_timestamp{catalogue, "state__integer",
                                                       "notifications_last_fetch_timestamp", 0};
    Setting<int> general_onboarding_state{catalogue, "state__integer", "general_onboarding_state",
                                          0};
    Setting<bool> general_onboarding_create_account_clicked{
        catalogue, "state__integer", "general_onboarding_create_account_clicked", false};
    Setting<QString> general_onboarding_survey{catalogue, "state__text",
                                               "general_onboarding_survey"};
    // An integer setting in a table that recent_apps created with a TEXT column: the value is
    // stored and read back as text.
    Setting<bool> ignore_ipv4_offline{catalogue, "state__text", "ignore_ipv4_offline", false};
    Setting<QString> current_plan{catalogue, "state__text", "current_plan", QString()};
    Setting<QString> previous_plan{catalogue, "state__text", "previous_plan", QString()};
    Setting<QString> remote_banners{catalogue, "state__text", "remote_banners", QString()};
    Setting<bool> oceania_migration_done{catalogue, "state__integer", "oceania_migration_done",
                                         false};
    Setting<QString> recaptcha_site_key{catalogue, "state__text", "recaptcha_site_key", QString()};
    // The statistics request's header names and values, a JSON object of texts; deployments
    // set it, the program holds no such value.
    Setting<QString> stats_request_headers{catalogue, "state__text", "stats_request_headers",
                                           QString()};
  };
  struct TrafficShaper {
    SettingsCatalogue& catalogue;
    Setting<bool> is_enabled{catalogue, "traffic_shaper__integer", "is_enabled", false};
    Setting<bool> is_allowed_enable_temporary{catalogue, "traffic_shaper__integer",
                                              "is_allowed_enable_temporary", false};
    Setting<qint64> upstream_limit{catalogue, "traffic_shaper__integer", "upstream_limit", 0};
    Setting<qint64> downstream_limit{catalogue, "traffic_shaper__integer", "downstream_limit", 0};
    Setting<QString> rules{catalogue, "traffic_shaper__text", "rules"};
    // Executables whose flows bypass the limits: a JSON array of paths.
    Setting<QString> exceptions{catalogue, "traffic_shaper__text", "exceptions"};
    Setting<qint64> limits_tstamp{catalogue, "traffic_shaper__integer", "limits_tstamp", 0};
    Setting<bool> limits_from_speedtest{catalogue, "traffic_shaper__integer",
                                        "limits_from_speedtest", false};
    Setting<qint64> ul_bandwidth{catalogue, "traffic_shaper__integer", "ul_bandwidth", 0};
    Setting<qint64> dl_bandwidth{catalogue, "traffic_shaper__integer", "dl_bandwidth", 0};
    Setting<int> new_feature_id{catalogue, "traffic_shaper__integer", "new_feature_id", 0};
  };
  struct RamOptimizer {
    SettingsCatalogue& catalogue;
    Setting<QString> exceptions_json{catalogue, "ram_optimizer__text", "exceptions_json"};
    Setting<qint64> last_optimization_tstamp{catalogue, "ram_optimizer__integer",
                                             "last_optimization_tstamp"};
    Setting<int> optimize_routine_type{catalogue, "ram_optimizer__integer", "optimize_routine_type",
                                       0};
    Setting<int> optimize_routine_cycle_h{catalogue, "ram_optimizer__integer",
                                          "optimize_routine_cycle_h", 12};
  };
  struct DnsOptimizer {
    SettingsCatalogue& catalogue;
    Setting<QString> sys_primary_dns{catalogue, "dns_optimizer__text", "sys_primary_dns"};
    Setting<QString> sys_secondary_dns{catalogue, "dns_optimizer__text", "sys_secondary_dns"};
    // Each adapter's DNS settings before the optimizer first changed them (JSON object by
    // interface: {"automatic": bool, "servers": text}); erased once they are given back.
    Setting<QString> adapters_before{catalogue, "dns_optimizer__text", "adapters_before"};
  };
  struct Replication {
    SettingsCatalogue& catalogue;
    Setting<bool> is_enabled{catalogue, "replication__integer", "is_enabled", false};
    Setting<QString> mac_addrs{catalogue, "replication__text", "mac_addrs"};
  };
  struct SysMonitor {
    SettingsCatalogue& catalogue;
    Setting<bool> is_enabled{catalogue, "sys_monitor__integer", "is_enabled", false};
  };
  struct InternetDiagnostic {
    SettingsCatalogue& catalogue;
    Setting<QString> aws_endpoint2{catalogue, "internet_diagnostic__text", "aws_endpoint2"};
    Setting<QString> inet_host1{catalogue, "internet_diagnostic__text", "inet_host1",
                                QStringLiteral("Google")};
    Setting<QString> inet_host2{catalogue, "internet_diagnostic__text", "inet_host2",
                                QStringLiteral("Cloudflare")};
    Setting<QString> inet_proto{catalogue, "internet_diagnostic__text", "inet_proto",
                                QStringLiteral("Icmp")};
    Setting<QString> gw_proto{catalogue, "internet_diagnostic__text", "gw_proto",
                              QStringLiteral("Icmp")};
    Setting<QString> games_ping_v2{catalogue, "internet_diagnostic__text", "games_ping_v2"};
    Setting<QString> speedtest_result{catalogue, "internet_diagnostic__text", "speedtest_result"};
    Setting<int> ping_interval_ms{catalogue, "internet_diagnostic__integer", "ping_interval_ms",
                                  1000};
    Setting<int> tcp_ping_interval_ms{catalogue, "internet_diagnostic__integer",
                                      "tcp_ping_interval_ms", 1000};
    Setting<int> mtr_interval_ms{catalogue, "internet_diagnostic__integer", "mtr_interval_ms",
                                 1000};
    Setting<int> mtr_ping_size{catalogue, "internet_diagnostic__integer", "mtr_ping_size", 64};
    Setting<int> tcping_port{catalogue, "internet_diagnostic__integer", "tcping_port", 0};
  };
  struct IspContract {
    SettingsCatalogue& catalogue;
    Setting<QString> name{catalogue, "isp_contract__text", "name", QString()};
  };
  struct CommunityServers {
    SettingsCatalogue& catalogue;
    Setting<QString> favorite{catalogue, "community_servers__text", "favorite"};
  };
  // Single sign-on: the loopback port of the providers' redirect, the providers' addresses and
  // client identifiers (their built-in defaults stored hidden), and the Google client secret
  // (configuration, never built in; sealed).
  struct Sso {
    SettingsCatalogue& catalogue;
    Setting<int> callback_port{catalogue, "state__integer", "sso_callback_port", 17860};
    // Seconds a sign-on may wait for the provider's answer.
    Setting<int> timeout_seconds{catalogue, "state__integer", "sso_timeout_seconds", 300};
    Setting<QString> google_authorization_url{
        catalogue, "state__text", "sso_google_authorization_url",
        QString::fromLatin1(VQ_HIDDEN_LITERAL("https://accounts.google.com/o/oauth2/v2/auth",
                                              0x1a5345e40104e1d0ULL))};
    Setting<QString> google_token_url{
        catalogue, "state__text", "sso_google_token_url",
        QString::fromLatin1(
            VQ_HIDDEN_LITERAL("https://oauth2.googleapis.com/token", 0x35a31e2b1256c38fULL))};
    Setting<QString> google_client_id{
        catalogue, "state__text", "sso_google_client_id",
        QString::fromLatin1(VQ_HIDDEN_LITERAL("velquor-desktop.apps.googleusercontent.com",
                                              0x09e156082f6d6034ULL))};
    Setting<QString> google_client_id_alternate{
        catalogue, "state__text", "sso_google_client_id_alternate",
        QString::fromLatin1(VQ_HIDDEN_LITERAL("velquor-desktop-staging.apps.googleusercontent.com",
                                              0x7237670196502db8ULL))};
    Setting<QString> google_client_secret{catalogue, "state__text", "sso_google_client_secret",
                                          std::nullopt, Secrecy::secret};
    Setting<QString> google_client_secret_alternate{catalogue, "state__text",
                                                    "sso_google_client_secret_alternate",
                                                    std::nullopt, Secrecy::secret};
    Setting<QString> discord_authorization_url{
        catalogue, "state__text", "sso_discord_authorization_url",
        QString::fromLatin1(
            VQ_HIDDEN_LITERAL("https://discord.com/oauth2/authorize", 0xf758174ff7b82954ULL))};
    Setting<QString> discord_token_url{
        catalogue, "state__text", "sso_discord_token_url",
        QString::fromLatin1(
            VQ_HIDDEN_LITERAL("https://discord.com/api/oauth2/token", 0xb3e6ab8478660461ULL))};
    Setting<QString> discord_client_id{
        catalogue, "state__text", "sso_discord_client_id",
        QString::fromLatin1(VQ_HIDDEN_LITERAL("1180000000000000001", 0xb098fc091ae18777ULL))};
    Setting<QString> discord_client_id_alternate{
        catalogue, "state__text", "sso_discord_client_id_alternate",
        QString::fromLatin1(VQ_HIDDEN_LITERAL("1180000000000000002", 0xf2deb1f9d0e8fe56ULL))};
    // The portal where a single-sign-on account is linked (live and staging service).
    Setting<QString> portal_url{catalogue, "state__text", "sso_portal_url",
                                QString::fromLatin1(VQ_HIDDEN_LITERAL(
                                    "https://portal.velquor.invalid", 0xc275ce52e23f8095ULL))};
    Setting<QString> portal_url_staging{
        catalogue, "state__text", "sso_portal_url_staging",
        QString::fromLatin1(
            VQ_HIDDEN_LITERAL("https://portal-staging.velquor.invalid", 0x4be4b33acc44bf3bULL))};
  };

  explicit DiskStorage(QObject* parent = nullptr);
  ~DiskStorage() override;

  // Opens "storage.db" in the data folder and attaches every setting in catalogue order. On
  // failure returns false with the reason in `error`; settings attached before it stay attached.
  // The login secrets are sealed with `secrets` (the platform's secret store); without one the
  // storage does not open, since they must never be stored in clear.
  bool open(const QDir& data_folder, QString& error, std::shared_ptr<SecretStore> secrets);

  // From begin_write_group() to the matching end_write_group(), whatever is written to the
  // database, on any thread, reaches the disk in one commit: a first start creates its tables and
  // writes its first settings at the cost of one. A group begun before open() takes in the
  // tables open() creates. Groups nest; the outermost end commits, and so does the destructor
  // of a storage whose group is still open.
  void begin_write_group();
  // False when the commit failed (logged); the group's writes are then lost.
  bool end_write_group();

  // Every setting in declaration order (declared before the groups, which add to it).
  const SettingsCatalogue& catalogue() const { return catalogue_; }

  // The settings tables that the opened file has with other columns than (name, value): a file
  // with any is not this program's, and open() changed nothing in it.
  const QStringList& foreign_tables() const { return foreign_tables_; }
  // The settings tables the file lacked when it was opened (created unless the file is foreign).
  const QStringList& missing_tables() const { return missing_tables_; }

 private:
  SettingsCatalogue catalogue_;

 public:
  User user{catalogue_};
  General general{catalogue_};
  Routes routes{catalogue_};
  TunnelKick tunnel_kick{catalogue_};
  FpsBoost fps_boost{catalogue_};
  PacketRedirection packet_redirection{catalogue_};
  State state{catalogue_};
  TrafficShaper traffic_shaper{catalogue_};
  RamOptimizer ram_optimizer{catalogue_};
  DnsOptimizer dns_optimizer{catalogue_};
  Replication replication{catalogue_};
  SysMonitor sys_monitor{catalogue_};
  InternetDiagnostic internet_diagnostic{catalogue_};
  IspContract isp_contract{catalogue_};
  CommunityServers community_servers{catalogue_};
  Sso sso{catalogue_};

  // The storage lock and the connection: every statement on this database runs under it,
  // those of the apps registry and the icon cache included.
  Guarded<QSqlDatabase> database;

 private:
  QStringList catalogue_tables() const;
  static std::optional<QStringList> table_names(QSqlDatabase& handle, QString& error);
  QStringList foreign_settings_tables(QSqlDatabase& handle, const QStringList& tables) const;

  // Under the database's lock.
  bool commit_write_group(QSqlDatabase& handle);
  int write_groups_ = 0;
  bool group_transaction_ = false;

  QString connection_name_;
  QStringList foreign_tables_;
  QStringList missing_tables_;
};

// The stored language code turned into an entry of the program's language table by the given
// look-up (language_by_code, which falls back to the default language for an empty or unknown
// code).
template <typename LanguageByCode>
decltype(auto) stored_language(DiskStorage& storage, LanguageByCode&& language_by_code) {
  return language_by_code(storage.user.language.value());
}
