#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/overwatch.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/apps/rule_description.h"
#include "tests/client/support/log_capture.h"

namespace {

using boost::asio::ip::make_address;
using libvelquor::AppID;

AppRules rules_of(const char* text, AppEnvironment* environment = nullptr) {
  return parse_app_proxy_rules(AppID(7), QString::fromUtf8(text), nullptr, nullptr, environment);
}

TEST(AppRules, WhatTheAppDerives) {
  ScopedCapturedLog log;
  const AppRules rules = rules_of(
      "define { x: a; } default { tcp_bridges: 2; semi_auto_fs: true; } [off] drop {} "
      "foo { } proxify tcp { file: A.exe; } forceregion {} logerror {} "
      "[dns] redirect *.login.com to 10.1.2.3; [dns] redirect cdn.com to host.name; "
      "[launcher enabled] pass { domain_name: d.com; }");
  // Default, define, unknown and switched-off rules are gone; the rest keep their order.
  EXPECT_EQ(describe_rules(*rules.rules),
            "proxify tcp files[a.exe] | unknown(forceregion) | log_err | redirect [dns] "
            "redirect(*.login.com->10.1.2.3) | redirect [dns] redirect(cdn.com->host.name) | pass "
            "[launcher enabled] domains[d.com]");
  ASSERT_TRUE(rules.default_rule);
  EXPECT_EQ(rules.default_rule->tcp_bridges, 2);
  EXPECT_EQ(rules.semi_auto_fs, uint8_t{1});
  EXPECT_FALSE(rules.udp_proxify);
  EXPECT_TRUE(rules.log_err);
  EXPECT_FALSE(rules.log_conn);
  EXPECT_TRUE(rules.has_launcher);
  EXPECT_TRUE(rules.launcher_enabled);
  EXPECT_EQ(rules.domain_names.count("d.com"), 1u);
  ASSERT_EQ(rules.dns_redirections.size(), 1u);
  EXPECT_EQ(rules.dns_redirections[0].domain_name, "*.login.com");
  const uint8_t bytes[] = {10, 1, 2, 3};
  EXPECT_EQ(std::memcmp(&rules.dns_redirections[0].ipv4, bytes, 4), 0);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[App #7] DNS redirection rule: *.login.com -> 10.1.2.3"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[App #7] Cannot parse DNS redirection rule: host.name"));

  EXPECT_TRUE(rules_of("proxify {}").udp_proxify);
  EXPECT_TRUE(rules_of("proxify udp {}").udp_proxify);
  // A default with no count or flag key does not count as a default rule.
  EXPECT_NO_THROW(rules_of("default {} default { tcp_bridges: 1; }"));
  try {
    rules_of("default { tcp_bridges: 1; } default { udp_bridges: 1; }");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Allow only one default rule");
  }
}

TEST(AppRules, RuleErrorsAreShownOnlyWhenAsked) {
  TestEnvironment env;
  AppRules quiet = rules_of("foo {} proxify { bar: 1; }", &env);
  EXPECT_TRUE(env.dialogs.empty());
  env.verify_rules = true;
  ScopedCapturedLog log;
  AppRules loud = rules_of("foo {} proxify { bar: 1; }", &env);
  ASSERT_EQ(env.dialogs.size(), 1u);
  EXPECT_EQ(
      env.dialogs[0],
      "Verify proxy rules from WS | Error\r\nApp #7\r\nUnknown rule: foo\r\nUnknown key: bar\r\n");
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[App #7] Rule was not parsed or parsed incompletely: Unknown key: bar"));
  EXPECT_FALSE(loud.rules->front()->errors);
}

TEST(AppRules, OpenRuleAtTheEndIsLoggedAndLeftOut) {
  ScopedCapturedLog log;
  const AppRules rules = rules_of("drop { remote_port: 1; } proxify {");
  EXPECT_EQ(describe_rules(*rules.rules), "drop rport[1-1]");
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                   "[App #7] Rule `proxify` at line 1, column 26 is not closed "
                                   "at the end of the text and was left out"));
}

class AppFactoryTest : public testing::Test {
 protected:
  AppDescriptor descriptor(int32_t id, const char* rules) {
    AppDescriptor d;
    d.id = AppID(id);
    d.name = QStringLiteral("App %1").arg(id);
    d.proxy_rules = QString::fromUtf8(rules);
    return d;
  }

  std::shared_ptr<AppsData> data_for(const std::vector<AppDescriptor>& apps) {
    InitialData initial;
    initial.apps = apps;
    auto data = std::make_shared<AppsData>();
    data->parse_rules(initial, &env);
    return data;
  }

  TestEnvironment env;
  QObject parent;
};

TEST_F(AppFactoryTest, KindsByAppId) {
  const std::vector<AppDescriptor> apps = {descriptor(33, ""), descriptor(790, ""),
                                           descriptor(1217, ""), descriptor(34, "")};
  AppFactory factory(data_for(apps), env);
  App* a33 = factory.create_app(apps[0], &parent);
  App* a790 = factory.create_app(apps[1], &parent);
  App* a1217 = factory.create_app(apps[2], &parent);
  App* a34 = factory.create_app(apps[3], &parent);
  EXPECT_TRUE(dynamic_cast<Overwatch*>(a33) && !dynamic_cast<Overwatch2*>(a33));
  EXPECT_TRUE(dynamic_cast<Overwatch2*>(a790));
  EXPECT_TRUE(dynamic_cast<Overwatch2*>(a1217));
  ASSERT_TRUE(a34);
  EXPECT_FALSE(dynamic_cast<Overwatch*>(a34));
  EXPECT_EQ(a34->parent(), &parent);
  // Empty rule text: built, without rules.
  EXPECT_FALSE(a34->proxy_rules());
}

TEST_F(AppFactoryTest, FailedAndRepeatedApps) {
  ScopedCapturedLog log;
  const std::vector<AppDescriptor> apps = {descriptor(1, "proxify { remote_port: x; }"),
                                           descriptor(2, "proxify { file: a.exe; }")};
  AppFactory factory(data_for(apps), env);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "Error parsing app #1 rules: Cannot parse token: x"));
  EXPECT_EQ(factory.create_app(apps[0], &parent), nullptr);
  EXPECT_EQ(factory.create_app(descriptor(3, ""), &parent), nullptr);  // no entry
  App* first = factory.create_app(apps[1], &parent);
  App* second = factory.create_app(apps[1], &parent);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->proxy_rules());
  EXPECT_FALSE(second->proxy_rules());
}

// A range written high to low is kept as written and covers no port: the game is built, and the
// rest of its rule still matches.
TEST_F(AppFactoryTest, InvertedPortRangeKeepsTheGameAndMatchesNothing) {
  const std::vector<AppDescriptor> apps = {
      descriptor(1, "proxify udp { remote_port: 30-20, 27015; local_port: 9-8; }")};
  AppFactory factory(data_for(apps), env);
  App* app = factory.create_app(apps[0], &parent);
  ASSERT_TRUE(app);
  ASSERT_TRUE(app->proxy_rules());
  EXPECT_EQ(describe_rules(*app->proxy_rules()), "proxify udp rport[30-20,27015-27015] lport[9-8]");
  const ProxyRule& rule = *app->proxy_rules()->front();
  ASSERT_EQ(rule.remote_ports.size(), 2u);
  for (const uint16_t port : {0, 19, 20, 25, 30, 31, 65535}) {
    EXPECT_FALSE(rule.remote_ports[0].contains(port)) << port;
  }
  EXPECT_TRUE(rule.remote_ports[1].contains(27015));
  ASSERT_TRUE(rule.local_ports);
  for (const uint16_t port : {8, 9}) EXPECT_FALSE(rule.local_ports->front().contains(port)) << port;
}

TEST_F(AppFactoryTest, ExceptionWhileBuildingGivesNoApp) {
  // A datacenter id that a region names while no table exists is logged, not thrown; an
  // exception can come from the environment, e.g. a network map that throws.
  class ThrowingMap : public FakeNetworkMap {
    std::shared_ptr<FinalServer> find_fs(libvelquor::FinalServerID) const override {
      throw std::runtime_error("map failed");
    }
  };
  env.map = std::make_shared<ThrowingMap>();
  ScopedCapturedLog log;
  AppDescriptor d = descriptor(5, "");
  d.allowed_fs_ids = {libvelquor::FinalServerID(1)};
  AppFactory factory(data_for({d}), env);
  EXPECT_EQ(factory.create_app(d, &parent), nullptr);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "[AppFactory] finished with exception: map failed"));
}

class OverwatchTest : public AppFactoryTest {
 protected:
  Overwatch* make() {
    const AppDescriptor d =
        descriptor(33,
                   "forceregion udp { name: eu; alias: euw; remote_ip: 10.1.0.0/16; } proxify { "
                   "file: o.exe; } "
                   "forceregion { name: us; alias: use; remote_ip: 10.2.0.0/16, 10.1.5.0/24; } "
                   "forceregion { name: nowhere; }");
    AppFactory factory(data_for({d}), env);
    return dynamic_cast<Overwatch*>(factory.create_app(d, &parent));
  }
};

TEST_F(OverwatchTest, DestinationServerChoice) {
  Overwatch* ow = make();
  ASSERT_TRUE(ow);
  const auto servers = ow->destination_servers();
  ASSERT_EQ(servers.size(), 3u);
  EXPECT_EQ(servers[1].name, "us");
  EXPECT_EQ(servers[1].alias, "use");

  // Rules of other kinds between them do not shift the index.
  EXPECT_TRUE(ow->select_destination_server(1));
  EXPECT_TRUE(ow->uses_specific_ds());
  EXPECT_EQ(ow->specific_ds_alias(), QStringLiteral("use"));
  EXPECT_TRUE(ow->must_drop_outbound(make_address("10.1.9.9"), 17));
  EXPECT_FALSE(ow->must_drop_outbound(make_address("10.1.9.9"), 6));  // TCP is never dropped
  EXPECT_FALSE(ow->must_drop_outbound(make_address("10.2.0.1"), 17));
  EXPECT_EQ(ow->property("use_specific_ds").toBool(), true);
  EXPECT_EQ(ow->property("specific_ds_alias").toString(), QStringLiteral("use"));

  // An address in the chosen server's ranges and another's is blocked: the plain union.
  EXPECT_TRUE(ow->select_destination_server(0));
  EXPECT_TRUE(ow->must_drop_outbound(make_address("10.1.5.1"), 17));
  EXPECT_TRUE(ow->must_drop_outbound(make_address("10.2.0.1"), 17));

  ScopedCapturedLog log;
  EXPECT_FALSE(ow->select_destination_server(2));  // no alias
  EXPECT_FALSE(ow->select_destination_server(3));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "No destination server at index 3 for application 33"));
  EXPECT_EQ(ow->specific_ds_alias(), QStringLiteral("euw"));

  ow->reset_destination_server();
  EXPECT_FALSE(ow->uses_specific_ds());
  EXPECT_FALSE(ow->must_drop_outbound(make_address("10.2.0.1"), 17));
  EXPECT_EQ(ow->specific_ds_alias(), QStringLiteral("euw"));  // the last choice stays shown
}

TEST_F(OverwatchTest, StoredChoiceBlocksTheOtherServersAgain) {
  // The stored rows come back in either order; the block returns once both are known.
  for (const bool flag_first : {true, false}) {
    Overwatch* ow = make();
    const auto flag = [ow] {
      emit ow->new_property_from_disk_created(QStringLiteral("use_specific_ds"),
                                              QStringLiteral("1"));
    };
    const auto alias = [ow] {
      emit ow->new_property_from_disk_created(QStringLiteral("specific_ds_alias"),
                                              QStringLiteral("use"));
    };
    if (flag_first) {
      flag();
      EXPECT_FALSE(ow->must_drop_outbound(make_address("10.1.9.9"), 17));
      alias();
    } else {
      alias();
      EXPECT_FALSE(ow->must_drop_outbound(make_address("10.1.9.9"), 17));
      flag();
    }
    EXPECT_TRUE(ow->uses_specific_ds());
    EXPECT_EQ(ow->specific_ds_alias(), QStringLiteral("use"));
    EXPECT_TRUE(ow->must_drop_outbound(make_address("10.1.9.9"), 17)) << flag_first;
    EXPECT_FALSE(ow->must_drop_outbound(make_address("10.2.0.1"), 17)) << flag_first;
    // Reset lifts the pin, then restores the app's defaults.
    ow->reset();
    EXPECT_FALSE(ow->uses_specific_ds());
    EXPECT_FALSE(ow->must_drop_outbound(make_address("10.1.9.9"), 17));
  }
}

TEST_F(OverwatchTest, StoredChoiceWithoutItsServerBlocksNothing) {
  ScopedCapturedLog log;
  Overwatch* ow = make();
  // Stored off: the alias alone pins nothing.
  emit ow->new_property_from_disk_created(QStringLiteral("specific_ds_alias"),
                                          QStringLiteral("use"));
  emit ow->new_property_from_disk_created(QStringLiteral("use_specific_ds"), QStringLiteral("0"));
  EXPECT_FALSE(ow->must_drop_outbound(make_address("10.1.9.9"), 17));
  // A server the rules no longer hold.
  emit ow->new_property_from_disk_created(QStringLiteral("specific_ds_alias"),
                                          QStringLiteral("gone"));
  emit ow->new_property_from_disk_created(QStringLiteral("use_specific_ds"), QStringLiteral("1"));
  EXPECT_FALSE(ow->must_drop_outbound(make_address("10.1.9.9"), 17));
  EXPECT_FALSE(ow->must_drop_outbound(make_address("10.2.0.1"), 17));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning, "Stored destination server gone is not among those of application 33"));
}

}  // namespace
