// The adapter DNS settings over a stand-in of systemd-resolved on a private message bus of the
// test's own: what a link reads as, what setting and turning it back to automatic ask of
// resolved.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

#include "client/platform/linux/resolved_adapter_dns.h"
#include "tests/client/platform/resolved_stand_in.h"

namespace {

const QString kService = ResolvedStandIn::kService;

StandInServer ipv4(const char* text) { return stand_in_ipv4(text); }

class ResolvedAdapterDnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString problem = stand_in.start();
    if (problem == QLatin1String("no dbus-daemon here")) GTEST_SKIP() << "no dbus-daemon here";
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  }

  QStringList calls() { return stand_in.calls(); }

  // The program's data folder, where the links it gave servers are kept.
  QTemporaryDir folder;
  ResolvedOnPrivateBus stand_in;
  ResolvedStandIn& resolved = stand_in.resolved;
  std::unique_ptr<QDBusConnection>& service = stand_in.service;
  std::unique_ptr<QDBusConnection>& client = stand_in.client;
};

TEST_F(ResolvedAdapterDnsTest, ServersTheNetworkPushedReadAsAutomaticAndComeBackByARevert) {
  ResolvedAdapterDns dns(*client);
  const std::string link = "lo";  // any interface of this machine: the stand-in knows every one
  uint32_t error = 0;

  // What the network gave the link is its automatic setting.
  auto before = dns.interface_settings(link, &error);
  ASSERT_TRUE(before) << error;
  EXPECT_TRUE(before->automatic);
  EXPECT_TRUE(before->servers.empty());

  // Servers set here read back as the link's static ones.
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1,198.51.100.2";
  EXPECT_EQ(dns.set_interface_settings(link, chosen), 0u);
  auto set = dns.interface_settings(link, &error);
  ASSERT_TRUE(set);
  EXPECT_FALSE(set->automatic);
  EXPECT_EQ(set->servers, "198.51.100.1,198.51.100.2");

  // Back to automatic: resolved reverts the link to what the network pushes; nothing pins a copy
  // of the pushed servers.
  AdapterDns::Settings automatic;
  EXPECT_EQ(dns.set_interface_settings(link, automatic), 0u);
  EXPECT_EQ(calls().filter(QStringLiteral("SetLinkDNS")).size(), 1);
  EXPECT_EQ(calls().filter(QStringLiteral("RevertLink")).size(), 1);
  auto after = dns.interface_settings(link, &error);
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->automatic);
  {
    std::lock_guard lock(resolved.mutex);
    ASSERT_EQ(resolved.link.size(), 2);
    EXPECT_EQ(resolved.link.front().address, ipv4("192.0.2.53").address);
  }

  // The network replaced servers set here: they are its own again.
  EXPECT_EQ(dns.set_interface_settings(link, chosen), 0u);
  {
    std::lock_guard lock(resolved.mutex);
    resolved.link = {ipv4("192.0.2.99")};
  }
  auto replaced = dns.interface_settings(link, &error);
  ASSERT_TRUE(replaced);
  EXPECT_TRUE(replaced->automatic);
}

TEST_F(ResolvedAdapterDnsTest, ALaterRunStillKnowsTheServersTheProgramSet) {
  const QString pins = folder.filePath(QStringLiteral("dns-links.json"));
  const std::string link = "lo";
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1,198.51.100.2";
  uint32_t error = 0;
  {
    ResolvedAdapterDns run(*client, pins);
    EXPECT_TRUE(run.changeable());
    ASSERT_EQ(run.set_interface_settings(link, chosen), 0u);
  }
  // The program started again: resolved still has them, and they are the program's.
  {
    ResolvedAdapterDns next(*client, pins);
    auto settings = next.interface_settings(link, &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_FALSE(settings->automatic);
    EXPECT_EQ(settings->servers, "198.51.100.1,198.51.100.2");
  }
  // Meanwhile the link lost them (it went down and came back): forgotten for good.
  {
    std::lock_guard lock(resolved.mutex);
    resolved.link = resolved.pushed;
  }
  {
    ResolvedAdapterDns next(*client, pins);
    auto settings = next.interface_settings(link, &error);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->automatic);
  }
  {
    std::lock_guard lock(resolved.mutex);
    resolved.link = {ipv4("198.51.100.1"), ipv4("198.51.100.2")};
  }
  ResolvedAdapterDns last(*client, pins);
  auto settings = last.interface_settings(link, &error);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->automatic) << "a link that has the same servers again is the network's";
}

TEST_F(ResolvedAdapterDnsTest, WithoutResolvedNothingChangesTheServers) {
  ASSERT_TRUE(service->unregisterService(kService));
  ResolvedAdapterDns dns(*client);
  EXPECT_FALSE(dns.changeable());
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1";
  EXPECT_EQ(dns.set_interface_settings("lo", chosen), AdapterDns::kNotSupported);
  uint32_t error = 0;
  auto settings = dns.interface_settings("lo", &error);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->automatic) << "read-only: taken automatically";
}

// Under polkit's default rules resolved wants an administrator's password for a change: the
// change lets it be asked for, and goes through when the user gives it. Refused, the change says
// what kept it, and the link keeps its servers.
TEST_F(ResolvedAdapterDnsTest, AChangeLetsTheSystemAskForThePasswordAndSaysWhatKeptIt) {
  struct Case {
    const char* name;
    Polkit polkit;
    uint32_t result;
  };
  const Case cases[] = {
      {"granted", Polkit::grants, 0},
      {"denied", Polkit::denies, AdapterDns::kRefused},
      {"no agent to ask with", Polkit::no_agent, AdapterDns::kAuthorizationUnavailable},
      {"left unanswered", Polkit::silent, AdapterDns::kTimedOut},
  };
  AdapterDns::Settings chosen;
  chosen.automatic = false;
  chosen.servers = "198.51.100.1,198.51.100.2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard lock(resolved.mutex);
      resolved.polkit = c.polkit;
      resolved.link = resolved.pushed;
    }
    ResolvedAdapterDns dns(*client);
    // Only the unanswered question is waited out, shortly.
    if (c.polkit == Polkit::silent) dns.set_change_time_limit(std::chrono::milliseconds(300));
    EXPECT_EQ(dns.set_interface_settings("lo", chosen), c.result);
    uint32_t error = 0;
    const auto settings = dns.interface_settings("lo", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->automatic, c.result != 0);
    if (c.result == 0) {
      // Turning it back to automatic is authorised the same way.
      EXPECT_EQ(dns.set_interface_settings("lo", AdapterDns::Settings()), 0u);
    }
  }
}

}  // namespace
