#include "client/dns/dns_override.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <arpa/inet.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/client/support/log_capture.h"

namespace {

std::uint32_t ipv4(const char* text) {
  std::uint32_t value = 0;
  inet_pton(AF_INET, text, &value);
  return value;
}

// The optimizer is asked on a worker thread.
struct World {
  bool has_remote_config = true;
  std::optional<QString> server;
  std::atomic<bool> optimizer_in_use = false;
  std::atomic<int> optimizer_asked = 0;
  // While set, each question waits for a release, as the adapters of a slow system keep it.
  QSemaphore* held = nullptr;

  DnsOverride::Sources sources() {
    DnsOverride::Sources s;
    if (has_remote_config) s.override_server = [this] { return server; };
    s.optimizer_in_use = [this] {
      ++optimizer_asked;
      if (held) held->acquire();
      return optimizer_in_use.load();
    };
    return s;
  }
};

// Until the override has the optimizer's answer.
bool answered(const DnsOverride& override_) {
  return QTest::qWaitFor([&] { return !override_.asking(); }, 10000);
}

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
    ASSERT_TRUE(answered(override_));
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
  ASSERT_TRUE(answered(override_));
  EXPECT_FALSE(override_.enabled());
  EXPECT_EQ(spy.count(), 0);

  world.optimizer_in_use = false;
  override_.update_enabled();
  ASSERT_TRUE(answered(override_));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_TRUE(spy.takeFirst().at(0).toBool());
  EXPECT_EQ(override_.redirect_address(), ipv4("203.0.113.53"));

  ScopedCapturedLog log;
  override_.update_enabled();
  ASSERT_TRUE(answered(override_));
  override_.update_enabled();
  ASSERT_TRUE(answered(override_));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[DnsOverride] Enabled"), 2u);

  world.optimizer_in_use = true;
  override_.update_enabled();
  ASSERT_TRUE(answered(override_));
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
  ASSERT_TRUE(answered(override_));
  EXPECT_EQ(override_.redirect_address(), ipv4("203.0.113.53"));
}

TEST(DnsOverride, WithoutAServerTheOptimizerIsNotAsked) {
  World world;
  DnsOverride override_(world.sources());
  override_.update_enabled();
  EXPECT_FALSE(override_.asking());
  EXPECT_EQ(world.optimizer_asked, 0);
  EXPECT_FALSE(override_.enabled());
}

// The adapters of a slow system may take seconds to tell their servers: the window's thread goes
// on meanwhile, the override stays as it was until the answer, and a change heard of while one
// question is out is asked about once more when its answer comes.
TEST(DnsOverride, TheOptimizerIsAskedOffTheWindowsThread) {
  QSemaphore release;
  World world;
  world.server = QStringLiteral("203.0.113.53");
  world.held = &release;
  DnsOverride override_(world.sources());
  QSignalSpy spy(&override_, &DnsOverride::enabledChanged);
  EXPECT_TRUE(override_.asking()) << "the constructor waited for the answer";
  EXPECT_FALSE(override_.enabled());

  world.optimizer_in_use = true;
  override_.update_enabled();
  override_.update_enabled();
  // The window's events go on while the question waits; one question is out.
  EXPECT_TRUE(QTest::qWaitFor([&] { return world.optimizer_asked == 1; }, 10000));
  QTest::qWait(20);
  EXPECT_EQ(world.optimizer_asked, 1);
  EXPECT_TRUE(override_.asking());
  release.release();
  // The first answer is out of date: the second question tells that a server is in use.
  release.release();
  ASSERT_TRUE(answered(override_));
  EXPECT_EQ(world.optimizer_asked, 2);
  EXPECT_FALSE(override_.enabled());
  EXPECT_EQ(spy.count(), 0);

  world.held = nullptr;
  world.optimizer_in_use = false;
  override_.update_enabled();
  ASSERT_TRUE(answered(override_));
  EXPECT_TRUE(override_.enabled());
  EXPECT_EQ(spy.count(), 1);
}

// A question that fails says why and leaves the override as it was; the next one is asked as
// usual.
TEST(DnsOverride, AFailedQuestionLeavesTheOverrideAsItWas) {
  ScopedCapturedLog log;
  std::atomic<bool> fail = true;
  World world;
  world.server = QStringLiteral("203.0.113.53");
  DnsOverride::Sources sources = world.sources();
  sources.optimizer_in_use = [&fail] {
    if (fail) throw std::runtime_error("adapters unreadable");
    return false;
  };
  DnsOverride override_(std::move(sources));
  ASSERT_TRUE(answered(override_));
  EXPECT_FALSE(override_.enabled());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[DnsOverride] Cannot tell whether the DNS optimizer is in use: adapters unreadable"));
  fail = false;
  override_.update_enabled();
  ASSERT_TRUE(answered(override_));
  EXPECT_TRUE(override_.enabled());
}

}  // namespace
