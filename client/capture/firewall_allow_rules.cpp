#include "client/capture/firewall_allow_rules.h"

#include "client/log/log.h"
#include "client/platform/firewall_rules.h"

QStringList firewall_allow_rule_texts(const QString& rule_name, const QString& program_path) {
  QString path = program_path;
  path.replace(QLatin1Char('/'), QLatin1Char('\\'));
  path = path.toLower();
  QStringList texts;
  for (const char* direction : {"in", "out"}) {
    texts << QStringLiteral(
                 "advfirewall firewall add rule name=\"%1\" program=\"%2\" dir=%3 action=allow "
                 "enable=yes")
                 .arg(rule_name, path, QLatin1String(direction));
  }
  return texts;
}

void add_firewall_allow_rules(FirewallRules& firewall, const QString& rule_name,
                              const QString& program_path) {
  // The system's firewall says what it does with them.
  firewall.add_rules(firewall_allow_rule_texts(rule_name, program_path));
}
