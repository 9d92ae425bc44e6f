#include <gtest/gtest.h>

#include "client/capture/firewall_allow_rules.h"
#include "client/platform/sim/sim_firewall_rules.h"
#include "tests/client/support/log_capture.h"

namespace {

TEST(FirewallAllowRules, InboundThenOutboundWithTheFirewallsFormOfThePath) {
  ScopedCapturedLog log;
  SimFirewallRules firewall;
  add_firewall_allow_rules(firewall, QStringLiteral("Velquor"),
                           QStringLiteral("C:/Program Files/Velquor/Velquor.exe"));
  const QStringList expected = {
      QStringLiteral("advfirewall firewall add rule name=\"Velquor\" program=\"c:\\program "
                     "files\\velquor\\velquor.exe\" dir=in action=allow enable=yes"),
      QStringLiteral("advfirewall firewall add rule name=\"Velquor\" program=\"c:\\program "
                     "files\\velquor\\velquor.exe\" dir=out action=allow enable=yes"),
  };
  EXPECT_EQ(firewall.added(), expected);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "advfirewall"), 0u)
      << "the Windows tool's command is the firewall's to tell";
}

}  // namespace
