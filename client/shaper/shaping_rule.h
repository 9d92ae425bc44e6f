#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <optional>

#include "client/platform/flow_controls.h"

// How a shaping class is treated. The values are stored and shown to QML as they are.
enum class ShapingPolicy : std::int32_t {
  SecondaryPrio = 0,  // under the secondary queue, no own limits; the default
  PrimaryPrio = 1,    // under the primary queue, no own limits
  CustomLimit = 2,    // under the secondary queue, with the rule's own limits
  Block = 3,          // no queue; new connections are blocked while shaping is enabled
};

// "SecondaryPrio", "PrimaryPrio", "CustomLimit", "Block"; empty for any other value.
QString shaping_policy_to_string(ShapingPolicy policy);
// The exact (case-sensitive) text forms only.
std::optional<ShapingPolicy> parse_shaping_policy(const QString& text);

// A class's rule: its policy and, for CustomLimit, its limits in kbps (1 kbps = 1000 bit/s).
struct ShapingRule {
  ShapingPolicy policy = ShapingPolicy::SecondaryPrio;
  std::uint64_t download_limit = 0;
  std::uint64_t upload_limit = 0;

  bool is_empty() const {
    return policy == ShapingPolicy::SecondaryPrio && download_limit == 0 && upload_limit == 0;
  }
  // The flow control's limits in bytes per second: the rule's own under CustomLimit while
  // shaping is active, else none.
  FlowControlLimits flow_limits(bool active) const;
  friend bool operator==(const ShapingRule&, const ShapingRule&) = default;
};

// "<policy=CustomLimit, dl=5000, ul=1000>".
QString shaping_rule_to_string(const ShapingRule& rule);

// A stored rule and the label whoever set it gave it.
struct ShapingRuleEntry {
  ShapingRule rule;
  QString label;
};

Q_DECLARE_METATYPE(ShapingRule)
