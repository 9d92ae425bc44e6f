/*
 * Gives each option's name one spelling in code, so that a mistyped constant fails to compile
 * where a mistyped string would just never be found. The strings are keys of the map behind
 * command_line_values() and are looked up exactly as written, so they carry no leading dashes. An
 * option registered with a default value is in the map even when the user left it out, and
 * has_command_line_option would then answer true for it.
 */
#pragma once

#include <boost/program_options/variables_map.hpp>

// Names of the command-line options, shared by the option table and every caller of
// has_command_line_option.
namespace command_line_option {
// Being inline, each array is one object across all the sources that include this header, and it
// converts to the const char* that has_command_line_option takes.
inline constexpr char help[] = "help";
inline constexpr char version[] = "version";
inline constexpr char logging[] = "logging";
inline constexpr char print_memory_usage[] = "print-memory-usage";
inline constexpr char minimized[] = "minimized";
inline constexpr char skip_update[] = "skip-update";
inline constexpr char bs_to_use[] = "bs-to-use";
inline constexpr char use_server_git_branch[] = "use-server-git-branch";
inline constexpr char add_server_git_branch[] = "add-server-git-branch";
inline constexpr char dont_ignore_19216800[] = "dont-ignore-19216800";
inline constexpr char dev[] = "dev";
inline constexpr char ws[] = "ws";
inline constexpr char eventservice[] = "eventservice";
inline constexpr char portalapi[] = "portalapi";
inline constexpr char web_portal[] = "web-portal";
inline constexpr char web_site[] = "web-site";
inline constexpr char verify_proxy_rule[] = "verify-proxy-rule";
// A lookup compares whole names: giving this option does not make verify-proxy-rule count as
// given, although the two begin alike.
inline constexpr char verify_proxy_rules_from_ws[] = "verify-proxy-rules-from-ws";
inline constexpr char log_to_console[] = "log-to-console";
inline constexpr char proxify_tools[] = "proxify-tools";
inline constexpr char diagnostics[] = "diagnostics";
inline constexpr char enable_ping_monitoring[] = "enable-ping-monitoring";
inline constexpr char debug_banners[] = "debug-banners";
inline constexpr char debug_report[] = "debug-report";
inline constexpr char enable_shortcuts[] = "enable-shortcuts";
inline constexpr char no_nlm[] = "no-nlm";
inline constexpr char debug_overlay[] = "debug-overlay";
inline constexpr char platform_layer[] = "platform-layer";
inline constexpr char packet_divert[] = "packet-divert";
inline constexpr char bridge_iv[] = "bridge-iv";
inline constexpr char sim_demo_game[] = "sim-demo-game";
inline constexpr char speedtest[] = "speedtest";
inline constexpr char dns_resolvers[] = "dns-resolvers";
inline constexpr char monitoring_cloud[] = "monitoring-cloud";
inline constexpr char gateway_probe[] = "gateway-probe";
inline constexpr char connectivity_probe[] = "connectivity-probe";
}  // namespace command_line_option

// The process-wide map of the options given on the command line.
boost::program_options::variables_map& command_line_values();

// True when the option was given. Never throws, also for names outside the table.
bool has_command_line_option(const char* name);
