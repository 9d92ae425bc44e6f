#include "client/settings/settings_catalogue.h"

std::vector<SettingsCatalogueEntry> settings_catalogue(DiskStorage& s) {
  constexpr auto TEXT = SqliteDataType::Text;
  constexpr auto BLOB = SqliteDataType::Blob;
  constexpr auto INTEGER = SqliteDataType::Integer;
  auto& user = s.user;
  auto& general = s.general;
  auto& routes = s.routes;
  auto& kick = s.tunnel_kick;
  auto& fps = s.fps_boost;
  auto& redirection = s.packet_redirection;
  auto& state = s.state;
  auto& shaper = s.traffic_shaper;
  auto& ram = s.ram_optimizer;
  auto& dns = s.dns_optimizer;
  auto& replication = s.replication;
  auto& monitor = s.sys_monitor;
  auto& inet = s.internet_diagnostic;
  auto& isp = s.isp_contract;
  auto& community = s.community_servers;

  // clang-format off
  return {
    {&user.email, "user_text", "email", TEXT},
    {&user.auth_token_enc2, "user_blob", "auth_token_enc2", BLOB},
    {&user.jwt_token, "user_text", "jwt_token", TEXT},
    {&user.language, "user_text", "language", TEXT},

    {&general.window_size, "general__integer", "window_size", INTEGER},
    {&general.autostart_default_applied, "general__integer", "autostart_default_applied", INTEGER},
    {&general.activate_when_start, "general__integer", "activate_when_start", INTEGER},
    {&general.minimize_on_close, "general__integer", "minimize_on_close", INTEGER},
    {&general.display_notifications, "general__integer", "display_notifications", INTEGER},
    {&general.server_unavailable_alerts, "general__integer", "server_unavailable_alerts", INTEGER},
    {&general.enable_high_dpi, "general__integer", "enable_high_dpi", INTEGER},
    {&general.quick_keys, "general__integer", "quick_keys", INTEGER},
    {&general.new_feature_id, "general__integer", "new_feature_id", INTEGER},

    {&routes.upper_ping_protocols, "routes__text", "upper_ping_protocols", TEXT},
    {&routes.lower_ping_protocols, "routes__text", "lower_ping_protocols", TEXT},
    {&routes.optimization_accuracy, "routes__integer", "optimization_accuracy", INTEGER},
    {&routes.smart_optimization2, "routes__integer", "smart_optimization2", INTEGER},
    {&routes.realtime_optimization, "routes__integer", "realtime_optimization", INTEGER},
    {&routes.high_qos, "routes__integer", "high_qos", INTEGER},
    {&routes.dual_bridge, "routes__integer", "dual_bridge", INTEGER},
    {&routes.high_udp_ports, "routes__integer", "high_udp_ports", INTEGER},

    {&kick.is_enabled, "tunnel_kick_integer", "is_enabled", INTEGER},
    {&kick.key_code, "tunnel_kick_integer", "key_code", INTEGER},
    {&kick.modifiers, "tunnel_kick_integer", "modifiers", INTEGER},

    {&fps.prioritize_games, "fps_boost__integer", "prioritize_games", INTEGER},
    {&fps.deprioritize_system, "fps_boost__integer", "deprioritize_system", INTEGER},
    {&fps.user_asked_to_disabled_eee, "fps_boost__integer", "user_asked_to_disabled_eee", INTEGER},
    {&fps.input_lag_reducer, "fps_boost__integer", "input_lag_reducer", INTEGER},
    {&fps.new_feature_id, "fps_boost__integer", "new_feature_id", INTEGER},
    {&fps.unreal_engine_booster, "fps_boost__integer", "unreal_engine_booster", INTEGER},
    {&fps.unreal_engine_app_configs, "fps_boost__text", "unreal_engine_app_configs", TEXT},
    {&fps.seen_new_features, "fps_boost__text", "seen_new_features", TEXT},
    {&fps.gpu_high_performance, "fps_boost__integer", "gpu_high_performance", INTEGER},

    {&redirection.method2, "packet_redirection__text", "method2", TEXT},

    {&state.recent_apps, "state__text", "recent_apps", TEXT},
    {&state.on_boarding, "state__text", "on_boarding", TEXT},
    {&state.skip_diagnostics_onboarding, "skip_diagnostics_onboarding__integer",
     "skip_diagnostics_onboarding", INTEGER},
    {&state.start_count, "state__integer", "start_count", INTEGER},
    {&state.beta_survey_shown, "state__integer", "beta_survey_shown", INTEGER},
    {&state.last_session_data, "state__text", "last_session_data", TEXT},
    {&state.first_connection_done_ids, "state__text", "first_connection_done_ids", TEXT},
    {&state.last_pre_churn_modal_shown, "state__integer", "last_pre_churn_modal_shown", INTEGER},
    {&state.scanner_modal_shown_flag, "state__integer", "scanner_modal_shown_flag", INTEGER},
    {&state.read_notification_ids, "state__text", "read_notification_ids", TEXT},
    {&state.notifications_cache, "state__text", "notifications_cache", TEXT},
    {&state.notifications_last_fetch_timestamp, "state__integer",
     "notifications_last_fetch_timestamp", INTEGER},
    {&state.general_onboarding_state, "state__integer", "general_onboarding_state", INTEGER},
    {&state.general_onboarding_create_account_clicked, "state__integer",
     "general_onboarding_create_account_clicked", INTEGER},
    {&state.general_onboarding_survey, "state__text", "general_onboarding_survey", TEXT},
    // Attached with INTEGER to a table that recent_apps created with a TEXT column.
    {&state.ignore_ipv4_offline, "state__text", "ignore_ipv4_offline", INTEGER},
    {&state.current_plan, "state__text", "current_plan", TEXT},
    {&state.previous_plan, "state__text", "previous_plan", TEXT},
    {&state.remote_banners, "state__text", "remote_banners", TEXT},
    {&state.oceania_migration_done, "state__integer", "oceania_migration_done", INTEGER},
    {&state.recaptcha_site_key, "state__text", "recaptcha_site_key", TEXT},

    {&shaper.is_enabled, "traffic_shaper__integer", "is_enabled", INTEGER},
    {&shaper.is_allowed_enable_temporary, "traffic_shaper__integer", "is_allowed_enable_temporary",
     INTEGER},
    {&shaper.upstream_limit, "traffic_shaper__integer", "upstream_limit", INTEGER},
    {&shaper.downstream_limit, "traffic_shaper__integer", "downstream_limit", INTEGER},
    {&shaper.rules, "traffic_shaper__text", "rules", TEXT},
    {&shaper.limits_tstamp, "traffic_shaper__integer", "limits_tstamp", INTEGER},
    {&shaper.limits_from_speedtest, "traffic_shaper__integer", "limits_from_speedtest", INTEGER},
    {&shaper.ul_bandwidth, "traffic_shaper__integer", "ul_bandwidth", INTEGER},
    {&shaper.dl_bandwidth, "traffic_shaper__integer", "dl_bandwidth", INTEGER},
    {&shaper.new_feature_id, "traffic_shaper__integer", "new_feature_id", INTEGER},

    {&ram.exceptions_json, "ram_optimizer__text", "exceptions_json", TEXT},
    {&ram.last_optimization_tstamp, "ram_optimizer__integer", "last_optimization_tstamp", INTEGER},
    {&ram.optimize_routine_type, "ram_optimizer__integer", "optimize_routine_type", INTEGER},
    {&ram.optimize_routine_cycle_h, "ram_optimizer__integer", "optimize_routine_cycle_h", INTEGER},

    {&dns.sys_primary_dns, "dns_optimizer__text", "sys_primary_dns", TEXT},
    {&dns.sys_secondary_dns, "dns_optimizer__text", "sys_secondary_dns", TEXT},

    {&replication.is_enabled, "replication__integer", "is_enabled", INTEGER},
    {&replication.mac_addrs, "replication__text", "mac_addrs", TEXT},

    {&monitor.is_enabled, "sys_monitor__integer", "is_enabled", INTEGER},

    {&inet.aws_endpoint2, "internet_diagnostic__text", "aws_endpoint2", TEXT},
    {&inet.inet_host1, "internet_diagnostic__text", "inet_host1", TEXT},
    {&inet.inet_host2, "internet_diagnostic__text", "inet_host2", TEXT},
    {&inet.inet_proto, "internet_diagnostic__text", "inet_proto", TEXT},
    {&inet.gw_proto, "internet_diagnostic__text", "gw_proto", TEXT},
    {&inet.games_ping_v2, "internet_diagnostic__text", "games_ping_v2", TEXT},
    {&inet.speedtest_result, "internet_diagnostic__text", "speedtest_result", TEXT},
    {&inet.ping_interval_ms, "internet_diagnostic__integer", "ping_interval_ms", INTEGER},
    {&inet.tcp_ping_interval_ms, "internet_diagnostic__integer", "tcp_ping_interval_ms", INTEGER},
    {&inet.mtr_interval_ms, "internet_diagnostic__integer", "mtr_interval_ms", INTEGER},
    {&inet.mtr_ping_size, "internet_diagnostic__integer", "mtr_ping_size", INTEGER},
    {&inet.tcping_port, "internet_diagnostic__integer", "tcping_port", INTEGER},

    {&isp.name, "isp_contract__text", "name", TEXT},

    {&community.favorite, "community_servers__text", "favorite", TEXT},
  };
  // clang-format on
}
