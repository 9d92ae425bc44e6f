// The remote configuration against the testbed: the typed values, their defaults, and what a
// failed fetch leaves.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <atomic>
#include <thread>

#include "client/remote/remote_config.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    context.endpoints = http_test::testbed_endpoints();
    config.accountCountry = [this] { return country; };
    config.diagnostics = [this](const QJsonObject& copy) { diagnostics = copy; };
  }

  // Serves the entries and fetches them; true when the fetch ended with requestFinished.
  bool fetch(const QJsonArray& entries) {
    const QByteArray body = QJsonDocument(QJsonObject{{"data", entries}}).toJson();
    EXPECT_EQ(
        http_test::testbed().request("POST", "/testbed/remote-config", body.toStdString()).status,
        200);
    QSignalSpy finished(&config, &SimpleWsClientBase::requestFinished);
    QSignalSpy failed(&config, &SimpleWsClientBase::errorOccurred);
    config.fetch();
    EXPECT_TRUE(wait_for([&] { return finished.count() + failed.count() > 0; }));
    return finished.count() == 1;
  }
  static QJsonObject entry(const char* key, const QString& value) {
    return {{"key", key}, {"value", value}};
  }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  http_test::TestHttpContext context;
  RemoteConfig config{context};
  QString country = QStringLiteral("US");
  QJsonObject diagnostics;
};

TEST_F(RemoteConfigTest, DefaultsHoldBeforeAndAfterAFailedFetch) {
  http_test::testbed().add_fault(
      R"({"path":"/v2/client/remote-config","kind":"status","status":404,"count":-1})");
  EXPECT_FALSE(fetch({}));
  EXPECT_FALSE(config.isReceived());
  EXPECT_EQ(log->countContaining(LogLevel::Error, "[RemoteConfig] Fetch failed: "), 1u);
  EXPECT_EQ(config.initialMessageWindowDays(), 30);
  EXPECT_EQ(config.messagePollIntervalMinutes(), kDefaultInboxPollMinutes);
  EXPECT_TRUE(config.portalApiRequestsViaWscdn());
  EXPECT_FALSE(config.isOverlayApp(1));
  EXPECT_TRUE(config.defaultMethod().isEmpty());
}

TEST_F(RemoteConfigTest, AnEmptyOrUnreadableBodyCountsAsReceivedWithDefaults) {
  http_test::testbed().add_fault(
      R"({"path":"/v2/client/remote-config","kind":"wrong_content","value":"not json"})");
  EXPECT_TRUE(fetch({}));
  EXPECT_TRUE(config.isReceived());
  EXPECT_TRUE(diagnostics.isEmpty());
}

TEST_F(RemoteConfigTest, TextValuesAndTheInboxTimings) {
  struct Case {
    const char* poll;
    int minutes;
  };
  for (const Case c : {Case{"0", kDefaultInboxPollMinutes}, Case{"-3", kDefaultInboxPollMinutes},
                       Case{"abc", kDefaultInboxPollMinutes}, Case{"15", 15}}) {
    RemoteConfig fresh(context);
    const QByteArray body =
        QJsonDocument(QJsonObject{{"data", QJsonArray{entry("win_rcm_message_poll_interval_minutes",
                                                            c.poll)}}})
            .toJson();
    http_test::testbed().request("POST", "/testbed/remote-config", body.toStdString());
    QSignalSpy finished(&fresh, &SimpleWsClientBase::requestFinished);
    fresh.fetch();
    ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
    EXPECT_EQ(fresh.messagePollIntervalMinutes(), c.minutes) << c.poll;
    EXPECT_EQ(fresh.intValue("win_rcm_message_poll_interval_minutes"), c.minutes);
  }
  ASSERT_TRUE(fetch(
      {entry("win_default_method", "winpkf"), entry("win_homepage_newsblog", "[{\"title\":\"t\"}]"),
       entry("win_recaptcha_site_key", "site-key"),
       entry("win_rcm_initial_message_window_days", "14"), entry("win_something_new", "x")}));
  EXPECT_EQ(config.defaultMethod(), "winpkf");
  EXPECT_EQ(config.homepageNewsblog(), "[{\"title\":\"t\"}]");
  EXPECT_EQ(config.recaptchaSiteKey(), "site-key");
  EXPECT_EQ(config.initialMessageWindowDays(), 14);
  EXPECT_EQ(diagnostics.value("win_homepage_newsblog").toString(), "...");
  EXPECT_EQ(diagnostics.value("win_something_new").toString(), "x");
}

TEST_F(RemoteConfigTest, PortalFlagIsOffOnlyForTheExactWord) {
  struct Case {
    const char* value;
    bool viaWscdn;
  };
  for (const Case c : {Case{"{\"flag\":\"off\"}", false}, Case{"{\"flag\":\"Off\"}", true},
                       Case{"{\"flag\":\"OFF\"}", true}, Case{"{}", true}, Case{"broken", true}}) {
    ASSERT_TRUE(fetch({entry("win_portal_api_requests_via_wscdn", c.value)}));
    EXPECT_EQ(config.portalApiRequestsViaWscdn(), c.viaWscdn) << c.value;
  }
}

TEST_F(RemoteConfigTest, GameListsByCountryAndOverlay) {
  ASSERT_TRUE(fetch(
      {entry("win_redirect_login", R"({"country_config":[{"country":"US","apps":[5,0,-1,"7",9,5]},)"
                                   R"({"country":"","apps":[3]},{"country":"DE","apps":[0]},)"
                                   R"({"country":"us","apps":[11]}]})"),
       entry("win_overlay", R"({"overlay_config":[{"apps":[1,2]}]})"),
       entry("win_overlay", R"({"overlay_config":[{"apps":[3,0]},{"apps":[4]}]})")}));
  EXPECT_TRUE(config.isLoginRedirected(libvelquor::AppID(5)));
  EXPECT_TRUE(config.isLoginRedirected(libvelquor::AppID(9)));
  EXPECT_FALSE(config.isLoginRedirected(libvelquor::AppID(7)));
  EXPECT_FALSE(config.isLoginRedirected(libvelquor::AppID(11)));
  EXPECT_EQ(config.values()->redirect_login_apps.value("US"), (QList<int>{5, 9, 5}));
  EXPECT_FALSE(config.values()->redirect_login_apps.contains("DE"));
  country.clear();
  EXPECT_FALSE(config.isLoginRedirected(libvelquor::AppID(5)));
  EXPECT_EQ(config.values()->overlay_apps, (QList<int>{3, 4}));
}

// App ids past 32 bits are dropped whole, never cut to their low 32 bits (2^32 + 530 would be
// app 530, and 50006505001 a negative id).
TEST_F(RemoteConfigTest, AppIdsOutsideThe32BitRangeAreDropped) {
  const QString ids = QStringLiteral("[2147483647,2147483648,4294967826,50006505001,1e300,7]");
  ASSERT_TRUE(fetch(
      {entry("win_redirect_login",
             QStringLiteral(R"({"country_config":[{"country":"US","apps":%1}]})").arg(ids)),
       entry("win_overlay", QStringLiteral(R"({"overlay_config":[{"apps":%1}]})").arg(ids))}));
  const QList<int> kept{2147483647, 7};
  EXPECT_EQ(config.values()->redirect_login_apps.value("US"), kept);
  EXPECT_EQ(config.values()->overlay_apps, kept);
  EXPECT_FALSE(config.isLoginRedirected(libvelquor::AppID(530)));
}

TEST_F(RemoteConfigTest, UdpBridgeReuseRules) {
  ASSERT_TRUE(fetch({entry("win_reuse_udp_bridges",
                           R"([{"appid":10,"remote_ports":[0,1,65535,70000]},)"
                           R"({"appid":11,"remote_ports":[27015],"timeout":30},)"
                           R"({"appid":12,"remote_ports":[0]},{"appid":0,"remote_ports":[5]},)"
                           R"({"appid":13,"remote_ports":[]}])")}));
  struct Case {
    int app;
    int port;
    std::optional<int> timeout;
  };
  const Case cases[] = {
      {10, 1, 10},     {10, 65535, 10},       {10, 0, std::nullopt}, {10, 70000, std::nullopt},
      {11, 27015, 30}, {12, 0, std::nullopt}, {0, 5, std::nullopt},  {13, 1, std::nullopt}};
  for (const Case& c : cases) {
    int timeout = -1;
    EXPECT_EQ(config.udpBridgeReuseTimeout(c.app, c.port, timeout), c.timeout.has_value())
        << c.app << ":" << c.port;
    EXPECT_EQ(timeout, c.timeout.value_or(-1)) << c.app << ":" << c.port;
  }
  EXPECT_TRUE(config.values()->udp_bridge_reuse.contains(12));
  EXPECT_FALSE(config.values()->udp_bridge_reuse.contains(13));
}

TEST_F(RemoteConfigTest, DnsOverridesAccumulate) {
  ASSERT_TRUE(fetch({entry("win_dns_override", R"([{"country":"US","dns_server":"1.1.1.1"},)"
                                               R"({"country":"PT","dns_server":"9.9.9.9"}])"),
                     entry("win_dns_override", R"([{"country":"US","dns_server":"8.8.8.8"},)"
                                               R"({"country":"","dns_server":"1.0.0.1"}])")}));
  EXPECT_EQ(config.dnsOverrideServer(), QString("8.8.8.8"));
  country = "PT";
  EXPECT_EQ(config.dnsOverrideServer(), QString("9.9.9.9"));
  country = "pt";
  EXPECT_FALSE(config.dnsOverrideServer().has_value());
}

TEST_F(RemoteConfigTest, UnrealEngineConfigurationOnlyWhenItsParserAcceptsIt) {
  ASSERT_TRUE(fetch({entry("win_apps_unreal_engine_configuration", "{\"not\":\"an array\"}")}));
  EXPECT_FALSE(config.unrealEngineAppConfigs().has_value());
  ASSERT_TRUE(fetch({entry("win_apps_unreal_engine_configuration", "[{\"app_id\":1}]")}));
  EXPECT_EQ(config.unrealEngineAppConfigs(), QString("[{\"app_id\":1}]"));
}

TEST_F(RemoteConfigTest, ValuesTakenByAnotherThreadOutliveTheObject) {
  ASSERT_TRUE(fetch({entry("win_reuse_udp_bridges", R"([{"appid":10,"remote_ports":[4000]}])")}));
  // A second configuration, as a later login makes it, fetched and then deleted while a capture
  // thread still reads the values it took.
  auto owned = std::make_unique<RemoteConfig>(context);
  QSignalSpy finished(owned.get(), &SimpleWsClientBase::requestFinished);
  owned->fetch();
  ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
  std::shared_ptr<const RemoteConfigValues> taken = owned->values();
  std::atomic<bool> started{false};
  std::thread reader([taken, &started] {
    started = true;
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(taken->udpBridgeReuseTimeout(10, 4000), 10);
  });
  while (!started) std::this_thread::yield();
  owned.reset();
  reader.join();
}

}  // namespace
