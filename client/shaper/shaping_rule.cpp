#include "client/shaper/shaping_rule.h"

QString shaping_policy_to_string(ShapingPolicy policy) {
  switch (policy) {
    case ShapingPolicy::SecondaryPrio:
      return QStringLiteral("SecondaryPrio");
    case ShapingPolicy::PrimaryPrio:
      return QStringLiteral("PrimaryPrio");
    case ShapingPolicy::CustomLimit:
      return QStringLiteral("CustomLimit");
    case ShapingPolicy::Block:
      return QStringLiteral("Block");
  }
  return QString();
}

std::optional<ShapingPolicy> parse_shaping_policy(const QString& text) {
  for (const ShapingPolicy policy : {ShapingPolicy::SecondaryPrio, ShapingPolicy::PrimaryPrio,
                                     ShapingPolicy::CustomLimit, ShapingPolicy::Block}) {
    if (text == shaping_policy_to_string(policy)) return policy;
  }
  return std::nullopt;
}

FlowControlLimits ShapingRule::flow_limits(bool active) const {
  if (!active || policy != ShapingPolicy::CustomLimit) return {};
  return {download_limit * 1000 / 8, upload_limit * 1000 / 8};
}

QString shaping_rule_to_string(const ShapingRule& rule) {
  return QStringLiteral("<policy=%1, dl=%2, ul=%3>")
      .arg(shaping_policy_to_string(rule.policy))
      .arg(rule.download_limit)
      .arg(rule.upload_limit);
}
