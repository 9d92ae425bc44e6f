#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "client/apps/proxy_rule.h"
#include "client/netmap/initial_data.h"

class AppEnvironment;

// An answer the DNS redirector gives for an app: the domain name (or "*.suffix") and the IPv4
// address, network order.
struct DnsRedirection {
  std::string domain_name;
  uint32_t ipv4 = 0;

  friend bool operator==(const DnsRedirection&, const DnsRedirection&) = default;
};

// The parsed rules of one app or community server and what the program derives from them.
struct AppRules {
  ProxyRuleList rules;                  // the effective rules (see parse_app_proxy_rules)
  std::set<std::string> file_patterns;  // every file pattern of every rule, once
  std::unordered_set<std::string> domain_names;
  std::unique_ptr<DefaultRuleSettings> default_rule;
  std::optional<uint8_t> semi_auto_fs;
  bool log_conn = false;
  bool log_err = false;
  bool udp_proxify = false;  // a proxify rule without protocol or with UDP
  bool has_launcher = false;
  bool launcher_enabled = false;
  std::vector<DnsRedirection> dns_redirections;
};

// Parses one app's (or community server's) rule text and derives the holder: the default rule's
// settings, flags, DNS redirections, file patterns and domain names; then keeps only the rules the
// packet path uses (no default, define, unknown or switched-off rule). Throws std::logic_error
// "Allow only one default rule" and whatever the parser throws. With "verify-proxy-rules-from-ws"
// (`environment->verify_rules_from_ws()`) rule errors are logged and shown in a dialog.
AppRules parse_app_proxy_rules(libvelquor::AppID app_id, const QString& text,
                               std::shared_ptr<const DatacenterTable> datacenters,
                               std::shared_ptr<const IpGroupTable> ip_groups,
                               AppEnvironment* environment = nullptr);
