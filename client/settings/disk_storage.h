#pragma once

#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

#include "client/common/guarded.h"
#include "client/settings/storage_setting.h"

class SecretStore;

// The settings database "storage.db" in the data folder: one StorageSetting per persisted key,
// grouped by feature. The members' tables, keys, types and defaults are the settings catalogue.
class DiskStorage : public QObject {
  Q_OBJECT

 public:
  struct User {
    StorageSetting email;
    StorageSetting auth_token_enc2;
    StorageSetting jwt_token;
    StorageSetting language;
  };
  struct General {
    StorageSetting window_size{-1};
    StorageSetting autostart_default_applied{false};
    StorageSetting activate_when_start{true};
    StorageSetting minimize_on_close{true};
    StorageSetting display_notifications{false};
    StorageSetting server_unavailable_alerts{true};
    StorageSetting enable_high_dpi{false};
    StorageSetting quick_keys{false};
    StorageSetting new_feature_id{0};
  };
  struct Routes {
    StorageSetting upper_ping_protocols;
    StorageSetting lower_ping_protocols;
    StorageSetting optimization_accuracy{100};
    StorageSetting smart_optimization2{true};
    StorageSetting realtime_optimization{false};
    StorageSetting high_qos{true};
    StorageSetting dual_bridge{true};
    StorageSetting high_udp_ports{true};
  };
  struct TunnelKick {
    StorageSetting is_enabled{false};
    StorageSetting key_code{0x06000051};
    StorageSetting modifiers{0x06000000};
  };
  struct FpsBoost {
    StorageSetting prioritize_games{false};
    StorageSetting deprioritize_system{false};
    StorageSetting user_asked_to_disabled_eee{false};
    StorageSetting input_lag_reducer{false};
    StorageSetting new_feature_id{0};
    StorageSetting unreal_engine_booster{false};
    StorageSetting unreal_engine_app_configs;
    StorageSetting seen_new_features;
    StorageSetting gpu_high_performance{false};
  };
  struct TrafficShaper {
    StorageSetting is_enabled{false};
    StorageSetting is_allowed_enable_temporary{false};
    StorageSetting rules;
    StorageSetting limits_tstamp{0};
    StorageSetting limits_from_speedtest{false};
    StorageSetting upstream_limit{0};
    StorageSetting downstream_limit{0};
    StorageSetting ul_bandwidth{0};
    StorageSetting dl_bandwidth{0};
    StorageSetting new_feature_id{0};
  };
  struct RamOptimizer {
    StorageSetting exceptions_json;
    StorageSetting last_optimization_tstamp;
    StorageSetting optimize_routine_type{0};
    StorageSetting optimize_routine_cycle_h{12};
  };
  struct DnsOptimizer {
    StorageSetting sys_primary_dns;
    StorageSetting sys_secondary_dns;
  };
  struct Replication {
    StorageSetting is_enabled{false};
    StorageSetting mac_addrs;
  };
  struct SysMonitor {
    StorageSetting is_enabled{false};
  };
  struct InternetDiagnostic {
    StorageSetting aws_endpoint2;
    StorageSetting inet_host1{QStringLiteral("Google")};
    StorageSetting inet_host2{QStringLiteral("Cloudflare")};
    StorageSetting inet_proto{QStringLiteral("Icmp")};
    StorageSetting gw_proto{QStringLiteral("Icmp")};
    StorageSetting games_ping_v2;
    StorageSetting speedtest_result;
    StorageSetting ping_interval_ms{1000};
    StorageSetting tcp_ping_interval_ms{1000};
    StorageSetting mtr_interval_ms{1000};
    StorageSetting mtr_ping_size{64};
    StorageSetting tcping_port{0};
  };
  struct PacketRedirection {
    StorageSetting method2{QStringLiteral("auto")};
  };
  struct State {
    StorageSetting recent_apps;
    StorageSetting on_boarding;
    StorageSetting skip_diagnostics_onboarding{false};
    StorageSetting start_count{0};
    StorageSetting beta_survey_shown{false};
    StorageSetting last_session_data;
    StorageSetting first_connection_done_ids;
    StorageSetting last_pre_churn_modal_shown{-1};
    StorageSetting scanner_modal_shown_flag{false};
    StorageSetting read_notification_ids;
    StorageSetting notifications_cache;
    StorageSetting notifications_last_fetch_timestamp{qint64{0}};
    StorageSetting general_onboarding_survey;
    StorageSetting general_onboarding_state{0};
    StorageSetting general_onboarding_create_account_clicked{false};
    StorageSetting ignore_ipv4_offline{false};
    StorageSetting current_plan{QString()};
    StorageSetting previous_plan{QString()};
    StorageSetting remote_banners{QString()};
    StorageSetting oceania_migration_done{false};
    StorageSetting recaptcha_site_key{QString()};
  };
  struct IspContract {
    StorageSetting name{QString()};
  };
  struct CommunityServers {
    StorageSetting favorite;
  };

  explicit DiskStorage(QObject* parent = nullptr);
  ~DiskStorage() override;

  // Opens "storage.db" in the data folder and attaches every setting in catalogue order. On
  // failure returns false with the reason in `error`; settings attached before it stay attached.
  // The login secrets are sealed with `secrets` (the platform's secret store); without one the
  // storage does not open, since they must never be stored in clear.
  bool open(const QDir& data_folder, QString& error, std::shared_ptr<SecretStore> secrets);

  User user;
  General general;
  Routes routes;
  TunnelKick tunnel_kick;
  FpsBoost fps_boost;
  TrafficShaper traffic_shaper;
  RamOptimizer ram_optimizer;
  DnsOptimizer dns_optimizer;
  Replication replication;
  SysMonitor sys_monitor;
  InternetDiagnostic internet_diagnostic;
  PacketRedirection packet_redirection;
  State state;
  IspContract isp_contract;
  CommunityServers community_servers;

  // The storage lock and the connection: every statement on this database runs under it,
  // those of the apps registry and the icon cache included.
  Guarded<QSqlDatabase> database;

 private:
  QString connection_name_;
};
