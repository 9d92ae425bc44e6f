#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "client/apps/proxy_rule.h"
#include "client/netmap/initial_data.h"

// Notes of one parse that are not errors of the rules already closed: where the parse failed, and
// a rule left open at the end of the text (dropped, so that it cannot match every flow).
struct ParseDiagnostics {
  // Texts with their line and column, for the rule-file verifier.
  std::vector<std::string> warnings;
  // Line and column of the token or rule at which the parse threw; 0 when it did not.
  std::size_t failure_line = 0;
  std::size_t failure_column = 0;
};

// At most this many values and characters may come out of variable expansions in one text.
inline constexpr std::size_t kMaxVariableExpansion = 262144;

// Parses one rule text into its rules, one record per top-level rule in text order. The tables
// are only read (an absent IP-group table reads as an empty one). Throws std::invalid_argument
// for syntax and value errors, std::runtime_error for an undefined variable and std::logic_error
// for errors found while building the records (and for an absent datacenter table when a
// datacenter id is named). A rule still open at the end of the text is left out and noted in
// `diagnostics`.
ProxyRuleList parse_proxy_rules(const QString& text,
                                std::shared_ptr<const DatacenterTable> datacenters,
                                std::shared_ptr<const IpGroupTable> ip_groups,
                                ParseDiagnostics* diagnostics = nullptr);
