#pragma once

#include <QString>
#include <QStringList>

class FirewallRules;

// The firewall tool's texts of the two rules ("in", then "out") that let the program's
// executable receive and send freely; the path in the firewall's own form (backslashes, lower
// case).
QStringList firewall_allow_rule_texts(const QString& rule_name, const QString& program_path);

// Adds both rules through the platform's firewall, logging each. Exceptions of the firewall
// layer reach the caller.
void add_firewall_allow_rules(FirewallRules& firewall, const QString& rule_name,
                              const QString& program_path);
