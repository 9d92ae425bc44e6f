/*
 * Turns one rule text into an AppRules holder. The parser delivers the rule list and its warnings,
 * a single pass over the list gathers settings, flags, redirections and patterns, and a last step
 * erases the rules that have served their purpose. The order matters: default and switched-off
 * rules still contribute during the pass and go only afterwards. Parser warnings are logged at
 * once, whereas errors attached to a rule are reported only when the environment asks for
 * verification.
 */
#include "client/apps/app_rules.h"

#include <boost/asio/ip/address_v4.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "client/apps/app_environment.h"
#include "client/apps/proxy_rule_parser.h"
#include "client/log/log.h"

AppRules parse_app_proxy_rules(libvelquor::AppID app_id, const QString& text,
                               std::shared_ptr<const DatacenterTable> datacenters,
                               std::shared_ptr<const IpGroupTable> ip_groups,
                               AppEnvironment* environment) {
  AppRules result;
  // The environment defaults to null, so it is tested before it is asked.
  const bool report_errors = environment != nullptr && environment->verify_rules_from_ws();
  ParseDiagnostics diagnostics;
  result.rules =
      parse_proxy_rules(text, std::move(datacenters), std::move(ip_groups), &diagnostics);
  for (const std::string& warning : diagnostics.warnings) {
    log_warning_format(make_log_format("[App #%1%] %2%") % app_id.value() % warning);
  }

  std::string collected_errors;
  for (const auto& rule : *result.rules) {
    switch (rule->type) {
      case ProxyRule::Default:
        if (rule->defaults) {
          if (result.default_rule) throw std::logic_error("Allow only one default rule");
          // The settings move out of the rule, which is erased at the end anyway. A default rule
          // without settings is skipped and does not count towards the limit of one.
          result.default_rule = std::move(rule->defaults);
          if (result.default_rule->semi_auto_fs) {
            result.semi_auto_fs = *result.default_rule->semi_auto_fs ? 1 : 0;
          }
        }
        break;
      case ProxyRule::Proxify:
        // 17 is UDP's IP protocol number. A rule without a protocol covers UDP too, while one for
        // TCP (6) leaves the flag as it is.
        if (!rule->has_protocol || rule->protocol == 17) result.udp_proxify = true;
        break;
      case ProxyRule::Redirect:
        if (rule->attr_dns && rule->redirect) {
          boost::system::error_code error;
          // With an error code the call does not throw, so a bad address costs only this one
          // redirection.
          const auto address = boost::asio::ip::make_address_v4(rule->redirect->destination, error);
          if (error) {
            log_error_format(make_log_format("[App #%1%] Cannot parse DNS redirection rule: %2%") %
                             app_id.value() % rule->redirect->destination);
          } else {
            const auto bytes = address.to_bytes();
            uint32_t network_order = 0;
            std::memcpy(&network_order, bytes.data(), 4);
            result.dns_redirections.push_back({rule->redirect->source, network_order});
            log_debug_format(make_log_format("[App #%1%] DNS redirection rule: %2% -> %3%") %
                             app_id.value() % rule->redirect->source % address.to_string());
          }
        }
        break;
      case ProxyRule::LogConn:
        result.log_conn = true;
        break;
      case ProxyRule::LogErr:
        result.log_err = true;
        break;
      default:
        break;
    }
    if (rule->errors && report_errors) {
      for (const std::string& error : *rule->errors) {
        log_error_format(
            make_log_format("[App #%1%] Rule was not parsed or parsed incompletely: %2%") %
            app_id.value() % error);
        collected_errors += error + "\r\n";
      }
      rule->errors.reset();
    }
    if (rule->attr_launcher) {
      result.has_launcher = true;
      // With several launcher rules the last one decides.
      result.launcher_enabled = rule->launcher_enabled;
    }
    for (const WildcardPattern& pattern : rule->files) result.file_patterns.insert(pattern.text());
    if (rule->domain_names) {
      result.domain_names.insert(rule->domain_names->begin(), rule->domain_names->end());
    }
  }

  if (!collected_errors.empty() && environment != nullptr) {
    environment->show_error_dialog(
        QStringLiteral("app-rules-invalid"), QStringLiteral("Verify proxy rules from WS"),
        QStringLiteral("Error\r\nApp #%1\r\n%2")
            .arg(QString::number(app_id.value()), QString::fromStdString(collected_errors)));
  }

  // Only the rules the packet path uses stay.
  std::erase_if(*result.rules, [](const auto& rule) {
    return rule->type == ProxyRule::Default || rule->type == ProxyRule::Define ||
           rule->type == ProxyRule::Unknown || rule->attr_off;
  });
  return result;
}
