#pragma once

#include <string>

#include "client/apps/proxy_rule.h"

// A compact text of the fields of a rule that differ from a new record, for tables of cases:
// "proxify tcp ipv4 bridges(tcp2,udp1) files[a.exe] rport[1-2!5]" and so on.
std::string describe_rule(const ProxyRule& rule);
std::string describe_rules(const ProxyRules& rules);
