#include "client/dns/dns_override.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <arpa/inet.h>

#include <optional>
#include <string>

#include "tests/client/support/log_capture.h"

namespace {

std::uint32_t ipv4(const char* text) {
  std::uint32_t value = 0;
  inet_pton(AF_INET, text, &value);
  return value;
}

struct World {
  bool has_remote_config = true;
  std::optional<QString> server;
  bool optimizer_in_use = false;
  int optimizer_asked = 0;

  DnsOverride::Sources sources() {
    DnsOverride::Sources s;
    if (has_remote_config) s.override_server = [this] { return server; };
    s.optimizer_in_use = [this] {
      ++optimizer_asked;
      return optimizer_in_use;
    };
    return s;
  }
};

struct StartCase {
  const char* title;
  bool has_remote_config;
  std::optional<QString> server;
  bool optimizer_in_use;
  LogLevel level;
  std::string line;
  bool enabled;
  std::uint32_t address;
};

TEST(DnsOverride, WhatTheRemoteConfigurationAndTheOptimizerGive) {
  const std::vector<StartCase> cases = {
      {"no remote configuration", false, std::nullopt, false, LogLevel::Error,
       "[DnsOverride] Remote config is null", false, 0},
      {"no entry for the country", true, std::nullopt, false, LogLevel::Info,
       "[DnsOverride] Disabled by country", false, 0},
      {"an IPv6 server", true, QStringLiteral("2001:db8::53"), false, LogLevel::Error,
       "[DnsOverride] Invalid IPv4: 2001:db8::53", false, 0},
      {"a malformed server", true, QStringLiteral("dns.example"), false, LogLevel::Error,
       "[DnsOverride] Invalid IPv4: dns.example", false, 0},
      {"an IPv4 server", true, QStringLiteral("203.0.113.53"), false, LogLevel::Info,
       "[DnsOverride] Redirect to 203.0.113.53", true, ipv4("203.0.113.53")},
      {"an IPv4 server while the optimizer's is in use", true, QStringLiteral("203.0.113.53"), true,
       LogLevel::Debug, "[DnsOverride] Disabled because DnsOptimizer is in use", false, 0},
      {"the any-address is no server", true, QStringLiteral("0.0.0.0"), false, LogLevel::Info,
       "[DnsOverride] Redirect to 0.0.0.0", false, 0},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.title);
    ScopedCapturedLog log;
    World world;
    world.has_remote_config = c.has_remote_config;
    world.server = c.server;
    world.optimizer_in_use = c.optimizer_in_use;
    DnsOverride override_(world.sources());
    EXPECT_TRUE(log.writer->contains(c.level, c.line));
    EXPECT_EQ(override_.enabled(), c.enabled);
    EXPECT_EQ(override_.redirect_address(), c.address);
  }
}

TEST(DnsOverride, FollowsTheOptimizerAndSignalsOnlyChanges) {
  World world;
  world.server = QStringLiteral("203.0.113.53");
  world.optimizer_in_use = true;
  DnsOverride override_(world.sources());
  QSignalSpy spy(&override_, &DnsOverride::enabledChanged);
  EXPECT_FALSE(override_.enabled());

  world.optimizer_in_use = false;
  override_.update_enabled();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_TRUE(spy.takeFirst().at(0).toBool());
  EXPECT_EQ(override_.redirect_address(), ipv4("203.0.113.53"));

  ScopedCapturedLog log;
  override_.update_enabled();
  override_.update_enabled();
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[DnsOverride] Enabled"), 2u);

  world.optimizer_in_use = true;
  override_.update_enabled();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_FALSE(spy.takeFirst().at(0).toBool());
  EXPECT_EQ(override_.redirect_address(), 0u);
}

TEST(DnsOverride, TheServerIsReadOnce) {
  World world;
  world.server = QStringLiteral("203.0.113.53");
  DnsOverride override_(world.sources());
  world.server = QStringLiteral("198.51.100.53");
  override_.update_enabled();
  EXPECT_EQ(override_.redirect_address(), ipv4("203.0.113.53"));
}

TEST(DnsOverride, WithoutAServerTheOptimizerIsNotAsked) {
  World world;
  DnsOverride override_(world.sources());
  override_.update_enabled();
  EXPECT_EQ(world.optimizer_asked, 0);
  EXPECT_FALSE(override_.enabled());
}

}  // namespace
