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
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "Adding firewall rule: " + expected[0].toStdString()));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "Adding firewall rule: " + expected[1].toStdString()));
}

}  // namespace
