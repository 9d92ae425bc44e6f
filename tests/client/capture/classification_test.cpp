// Which app and rule decide a new flow, and the caches the capture object builds for it.
#include <gtest/gtest.h>

#include "client/apps/proxy_rule.h"
#include "client/capture/connection_classification.h"
#include "client/netmap/datacenter.h"
#include "libvelquor/network_map/ip_group.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/log_capture.h"

namespace {

using boost::asio::ip::make_address;
using H = CaptureHarness;

ConnectionInfo flow(std::uint8_t protocol, const char* destination, std::uint16_t dport,
                    std::uint16_t sport = 50000) {
  const auto to = make_address(destination);
  return ConnectionInfo(protocol, sport, dport,
                        to.is_v4() ? make_address("81.2.3.4") : make_address("2a0a::1"), to);
}

ProxyConnOwner owner(const char* name) {
  ProxyConnOwner o;
  o.pid = H::kGamePid;
  o.name = name;
  return o;
}

std::uint8_t verdict(WinpkFilterThread& capture, const ConnectionInfo& f, const char* process,
                     App** app = nullptr, std::shared_ptr<ProxyRule>* rule = nullptr) {
  App* decided = nullptr;
  std::shared_ptr<ProxyRule> matched;
  bool reserved = false;
  const std::uint8_t v = capture.decide_connection_verdict(f, owner(process), decided, matched,
                                                           reserved);
  if (app) *app = decided;
  if (rule) *rule = matched;
  return v;
}

struct RuleCase {
  const char* name;
  const char* rules;
  ConnectionInfo flow;
  const char* process;
  std::uint8_t expected;
};

TEST(Classification, RulesOfOneGame) {
  const RuleCase cases[] = {
      {"a proxify rule for the file", "proxify { file: game.exe; }", flow(17, "93.1.2.3", 27015),
       "game.exe", WinpkFilterThread::Proxify},
      {"another file of the same game", "proxify { file: game.exe; }",
       flow(17, "93.1.2.3", 27015), "launcher.exe", WinpkFilterThread::Pass},
      {"protocol must match", "proxify udp { file: game.exe; }", flow(6, "93.1.2.3", 443),
       "game.exe", WinpkFilterThread::Pass},
      {"remote port in range", "proxify { file: game.exe; remote_port: 27000-27100 except 27050; }",
       flow(17, "93.1.2.3", 27015), "game.exe", WinpkFilterThread::Proxify},
      {"remote port excepted", "proxify { file: game.exe; remote_port: 27000-27100 except 27050; }",
       flow(17, "93.1.2.3", 27050), "game.exe", WinpkFilterThread::Pass},
      {"an excepted port that a second range has",
       "proxify { file: game.exe; remote_port: 27000-27100 except 27050, 27050; }",
       flow(17, "93.1.2.3", 27050), "game.exe", WinpkFilterThread::Proxify},
      {"local port", "proxify { file: game.exe; local_port: 40000-45000; }",
       flow(17, "93.1.2.3", 27015, 50000), "game.exe", WinpkFilterThread::Pass},
      {"remote address range", "proxify { file: game.exe; remote_ip: 93.1.0.0/16; }",
       flow(17, "93.1.2.3", 27015), "game.exe", WinpkFilterThread::Proxify},
      {"outside the remote address range", "proxify { file: game.exe; remote_ip: 93.2.0.0/16; }",
       flow(17, "93.1.2.3", 27015), "game.exe", WinpkFilterThread::Pass},
      {"first matching rule wins", "drop { file: game.exe; remote_port: 27015; } proxify { file: game.exe; }",
       flow(17, "93.1.2.3", 27015), "game.exe", WinpkFilterThread::Drop},
      {"a pass rule", "pass { file: game.exe; remote_port: 53; } proxify { file: game.exe; }",
       flow(17, "93.1.2.3", 53), "game.exe", WinpkFilterThread::Pass},
      {"ipv4 only", "proxify ipv4 { file: game.exe; }", flow(17, "2a0b::2", 27015), "game.exe",
       WinpkFilterThread::Pass},
      {"a mapped destination is IPv6 for the version", "proxify ipv4 { file: game.exe; }",
       flow(17, "::ffff:93.1.2.3", 27015), "game.exe", WinpkFilterThread::Pass},
      {"but IPv4 for its address", "proxify { file: game.exe; remote_ip: 93.1.0.0/16; }",
       flow(17, "::ffff:93.1.2.3", 27015), "game.exe", WinpkFilterThread::Proxify},
      {"a file pattern of the rule", "proxify { file: game*.exe; }", flow(17, "93.1.2.3", 27015),
       "game-x64.exe", WinpkFilterThread::Proxify},
  };
  for (const RuleCase& c : cases) {
    H harness;
    harness.add_app(7, c.rules);
    harness.create();
    EXPECT_EQ(verdict(*harness.capture, c.flow, c.process), c.expected) << c.name;
  }
}

TEST(Classification, DomainNamesUseTheAddressesSeenForThem) {
  H harness;
  App* app = harness.add_app(7, "proxify { file: game.exe; domain_name: eu.game.test; }");
  harness.create();
  EXPECT_EQ(verdict(*harness.capture, flow(6, "93.1.2.3", 443), "game.exe"),
            WinpkFilterThread::Pass);
  const auto record = app->find_tracked_domain("eu.game.test");
  ASSERT_TRUE(record);
  {
    std::unique_lock lock(record->ipv4_lock);
    record->ipv4.insert(make_address("93.1.2.3").to_v4());
  }
  {
    std::unique_lock lock(record->ipv6_lock);
    record->ipv6.insert(make_address("2a0b::2").to_v6());
  }
  EXPECT_EQ(verdict(*harness.capture, flow(6, "93.1.2.3", 443), "game.exe"),
            WinpkFilterThread::Proxify);
  EXPECT_EQ(verdict(*harness.capture, flow(6, "2a0b::2", 443), "game.exe"),
            WinpkFilterThread::Proxify);
  EXPECT_EQ(verdict(*harness.capture, flow(6, "93.1.2.4", 443), "game.exe"),
            WinpkFilterThread::Pass);
}

TEST(Classification, DatacentersAndIpGroupsApplyToIpv4Only) {
  auto datacenter = std::make_shared<Datacenter>();
  datacenter->lowest_address = 0x5D010000;  // 93.1.0.0
  datacenter->highest_address = 0x5D01FFFF;
  datacenter->ranges = {{0xFFFFFFFF, 0}};  // a full mask with network 0: every address within
  EXPECT_TRUE(address_in_datacenter(0x5D010203, *datacenter));
  EXPECT_FALSE(address_in_datacenter(0x5D020203, *datacenter));
  datacenter->ranges = {{0xFFFFFFFF, 0x5D010203}};
  EXPECT_TRUE(address_in_datacenter(0x5D010203, *datacenter));
  EXPECT_FALSE(address_in_datacenter(0x5D010204, *datacenter));
  datacenter->ranges = {{0xFFFF0000, 0x5D010000}};
  EXPECT_TRUE(address_in_datacenter(0x5D01AAAA, *datacenter));

  H harness;
  App* app = harness.add_app(7, "proxify { file: game.exe; }");
  auto rule = std::make_shared<ProxyRule>();
  rule->type = ProxyRule::Proxify;
  rule->datacenters = {datacenter};
  auto group = std::make_shared<libvelquor::IpGroup>();
  const std::vector<std::shared_ptr<libvelquor::IpGroup>> no_groups;
  // The rule alone: the selected community server's list replaces the app's for matching.
  auto list = std::make_shared<ProxyRules>(ProxyRules{rule});
  CommunityServerRecord record;
  record.id = libvelquor::CommunityServerID(5);
  auto community = std::make_shared<CommunityServer>(record);
  community->rules = list;
  app->add_community_server(community, AppRules{}, nullptr);
  ASSERT_TRUE(app->select_community_server(community->id));
  EXPECT_EQ(match_proxy_rule(*app, flow(17, "93.1.170.170", 1), "game.exe", no_groups), rule);
  EXPECT_EQ(match_proxy_rule(*app, flow(17, "94.1.1.1", 1), "game.exe", no_groups), nullptr);
  // IPv6 skips the datacenter test.
  EXPECT_EQ(match_proxy_rule(*app, flow(17, "2a0b::2", 1), "game.exe", no_groups), rule);
  // IP groups: "ALL" stands for every group of the catalogue; no owner fails the rule.
  rule->datacenters.clear();
  rule->all_ip_groups = true;
  EXPECT_EQ(match_proxy_rule(*app, flow(17, "93.1.2.3", 1), "game.exe", no_groups), nullptr);
  EXPECT_EQ(match_proxy_rule(*app, flow(17, "2a0b::2", 1), "game.exe", no_groups), rule);
}

TEST(Classification, TheFirstGameWhoseRuleDecidesWins) {
  H harness;
  App* first = harness.add_app(7, "log_conn { file: game.exe; }");
  App* second = harness.add_app(8, "proxify { file: game.exe; }");
  harness.create();
  App* app = nullptr;
  std::shared_ptr<ProxyRule> rule;
  EXPECT_EQ(verdict(*harness.capture, flow(17, "93.1.2.3", 1), "game.exe", &app, &rule),
            WinpkFilterThread::Proxify);
  EXPECT_EQ(app, second);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->type, ProxyRule::Proxify);
  (void)first;
}

TEST(Classification, Ipv6ProxifyOfAServerWithoutIpv6IsPassWithTheRule) {
  ScopedCapturedLog log;
  H harness;
  App* game = harness.add_app(7, "proxify { file: game.exe; }", true, false);
  harness.create();
  App* app = nullptr;
  std::shared_ptr<ProxyRule> rule;
  EXPECT_EQ(verdict(*harness.capture, flow(6, "2a0b::2", 443), "game.exe", &app, &rule),
            WinpkFilterThread::Pass);
  EXPECT_EQ(app, game);
  EXPECT_TRUE(rule);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "won't be proxified because FS cannot "
                                                           "proxify IPv6"),
            1u);
}

TEST(Classification, DisabledAppsAndPatterns) {
  H harness;
  App* exact = harness.add_app(7, "proxify { file: game.exe; }", false);
  App* short_pattern = harness.add_app(8, "proxify { file: g*; }");
  App* long_pattern = harness.add_app(9, "proxify { file: game*.exe; }");
  harness.create();
  std::vector<App*> apps;
  // An exact name whose apps are all disabled falls back to the patterns, longest first.
  ASSERT_TRUE(harness.capture->find_apps_for_process("game.exe", apps));
  EXPECT_EQ(apps, (std::vector<App*>{long_pattern, short_pattern}));
  exact->switch_to_static_fs(libvelquor::FinalServerID(1));
  ASSERT_TRUE(exact->enable());
  ASSERT_TRUE(harness.capture->find_apps_for_process("game.exe", apps));
  EXPECT_EQ(apps, std::vector<App*>{exact});
  EXPECT_FALSE(harness.capture->find_apps_for_process("other.exe", apps));
  EXPECT_TRUE(apps.empty());
}

TEST(Classification, ANameWithTwoAsterisksIsLeftOutWithAnErrorPerApp) {
  ScopedCapturedLog log;
  H harness;
  // The rule language refuses such a pattern itself; the cache must not rely on it.
  for (std::uint32_t id : {7u, 8u}) {
    AppRules rules = parse_app_proxy_rules(libvelquor::AppID(id),
                                           QStringLiteral("proxify { file: game.exe; }"),
                                           harness.datacenters, nullptr, &harness.env);
    rules.file_patterns.insert("a*b*c");
    harness.add_app(id, std::move(rules));
  }
  harness.create();
  std::vector<App*> apps;
  EXPECT_TRUE(harness.capture->find_apps_for_process("game.exe", apps));
  EXPECT_FALSE(harness.capture->find_apps_for_process("axbxc", apps));
  EXPECT_EQ(harness.dialogs.size(), 2u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "[Proxy] error: "), 2u);
}

TEST(Classification, WithoutARegistryNothingIsFound) {
  ScopedCapturedLog log;
  H harness;
  CaptureServices services = harness.services();
  services.apps.reset();
  harness.create(std::move(services));
  std::vector<App*> apps;
  EXPECT_FALSE(harness.capture->find_apps_for_process("game.exe", apps));
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "[Proxy] Apps registry is unavailable"));
}

TEST(Classification, DontIgnore19216800ClassifiesTheLocalNetwork) {
  ScopedCapturedLog log;
  for (const bool switch_given : {false, true}) {
    H harness;
    harness.add_app(7, "proxify { file: game.exe; }");
    CaptureServices services = harness.services();
    services.dont_ignore_19216800 = switch_given;
    harness.create(std::move(services));
    EXPECT_EQ(verdict(*harness.capture, flow(17, "192.168.1.20", 27015), "game.exe"),
              switch_given ? WinpkFilterThread::Proxify : WinpkFilterThread::Pass);
  }
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[Proxy] Do not ignore 192.168.0.0/16"), 1u);
}

}  // namespace
