// The banner client against the testbed: the reply check, the resolution per language, the cache
// kept in the settings and what a failed download leaves current.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "client/platform/linux/key_file_secret_store.h"
#include "client/remote/remote_banners.h"
#include "client/settings/disk_storage.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

QJsonObject banner(int id, QJsonArray locales, QJsonObject defaults,
                   QJsonObject action = {{"type", "open_url"},
                                         {"fallback_url", "https://velquor.example/offer"},
                                         {"target", "/account"},
                                         {"event_name", "home.button.banner_clicked"},
                                         {"event_params", QJsonObject{}}}) {
  return {{"id", id},
          {"slug", QStringLiteral("b%1").arg(id)},
          {"available_locales", locales},
          {"default_locale", defaults},
          {"metadata", QJsonObject{{"audience", "all"}}},
          {"primary_action", action}};
}

QJsonObject texts(const char* locale, const char* text, const char* image) {
  QJsonObject entry{{"primary_action_text", text}, {"body_image_url", image}};
  if (locale) entry.insert("locale", locale);
  return entry;
}

class RemoteBannersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    context.endpoints = http_test::testbed_endpoints();
    QString error;
    ASSERT_TRUE(
        storage.open(QDir(dir.path()), error, std::make_shared<KeyFileSecretStore>(dir.path())));
  }
  std::unique_ptr<RemoteBanners> client(const char* language = "pt_BR") {
    auto made = std::make_unique<RemoteBanners>(context, &storage);
    made->languageCode = [language] { return QString::fromLatin1(language); };
    return made;
  }
  static void serve(const QJsonArray& results) {
    const QByteArray body = QJsonDocument(QJsonObject{{"results", results}}).toJson();
    ASSERT_EQ(http_test::testbed().request("POST", "/testbed/banners", body.toStdString()).status,
              200);
  }
  static bool fetch(RemoteBanners& banners) {
    QSignalSpy finished(&banners, &SimpleWsClientBase::requestFinished);
    QSignalSpy failed(&banners, &SimpleWsClientBase::errorOccurred);
    banners.fetch();
    EXPECT_TRUE(wait_for([&] { return finished.count() + failed.count() > 0; }));
    return finished.count() == 1;
  }
  static QJsonArray list(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).array();
  }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  QTemporaryDir dir;
  DiskStorage storage;
  http_test::TestHttpContext context;
};

TEST_F(RemoteBannersTest, BannersResolveInTheUsersLanguageAndAreCached) {
  serve(
      {banner(1,
              {texts("en_US", "Go", "https://i/en.png"), texts("pt_BR", "Ir", "https://i/pt.png")},
              texts(nullptr, "Default", "https://i/d.png")),
       banner(2, {texts("en_US", "Go", "https://i/en.png")},
              texts(nullptr, "Padrão", "https://i/d.png"),
              {{"type", "start_tutorial"},
               {"fallback_url", ""},
               {"target", "intro"},
               {"event_name", "e"},
               {"event_params", QJsonObject{{"a", 1}}}}),
       banner(3, {texts("pt_BR", "Ir", "")}, texts(nullptr, "x", "y")), banner(4, {}, {}),
       banner(5, {QJsonObject{{"locale", "pt_BR"}, {"primary_action_text", "sem imagem"}}},
              texts(nullptr, "d", "https://i/d.png"))});
  auto banners = client();
  ASSERT_TRUE(fetch(*banners));
  const QJsonArray resolved = list(banners->bannersJson);
  ASSERT_EQ(resolved.size(), 3);
  EXPECT_EQ(resolved[0].toObject().value("id").toInt(), 1);
  EXPECT_EQ(resolved[0].toObject().value("available_locales").toObject().keys(),
            (QStringList{"en_US", "pt_BR"}));
  EXPECT_EQ(resolved[0]
                .toObject()
                .value("default_locale")
                .toObject()
                .value("primary_action_text")
                .toString(),
            "Default");
  EXPECT_EQ(resolved[0].toObject().value("primary_button_action").toObject(),
            (QJsonObject{{"type", "open_url"},
                         {"url", "https://velquor.example/offer"},
                         {"authenticated_path", "/account"},
                         {"event", "home.button.banner_clicked"},
                         {"event_params", QJsonObject{}}}));
  EXPECT_EQ(resolved[1].toObject().value("primary_button_action").toObject(),
            (QJsonObject{{"type", "start_tutorial"},
                         {"tutorial", "intro"},
                         {"event", "e"},
                         {"event_params", QJsonObject{{"a", 1}}}}));
  EXPECT_EQ(resolved[2].toObject().value("id").toInt(), 3);
  EXPECT_TRUE(log->contains(LogLevel::Warning,
                            "[RemoteConfig] No banner for locale pt_BR in banner "
                            "id 2, fallback to default locale."));
  EXPECT_TRUE(log->contains(
      LogLevel::Error, "[RemoteConfig] Invalid banner config for banner id 4: no default locale"));
  EXPECT_TRUE(log->contains(
      LogLevel::Error,
      "[RemoteConfig] Invalid banner config for banner id 5: missing required fields"));
  EXPECT_EQ(storage.state.remote_banners.value(), banners->bannersJson);
  EXPECT_TRUE(RemoteBanners::validateCachedBanners(banners->bannersJson));
}

TEST_F(RemoteBannersTest, OnlySecureAddressesAreOpened) {
  serve({banner(1, {}, texts(nullptr, "Go", "https://i/d.png"),
                {{"type", "open_url"},
                 {"fallback_url", "http://velquor.example/plain"},
                 {"target", ""},
                 {"event_name", ""},
                 {"event_params", QJsonObject{}}})});
  auto banners = client();
  ASSERT_TRUE(fetch(*banners));
  EXPECT_EQ(list(banners->bannersJson)[0]
                .toObject()
                .value("primary_button_action")
                .toObject()
                .value("url")
                .toString(),
            "");
}

TEST_F(RemoteBannersTest, AnInvalidReplyOrAFailedFetchLeavesTheCacheCurrent) {
  serve({banner(1, {}, texts(nullptr, "Go", "https://i/d.png"))});
  ASSERT_TRUE(fetch(*client()));
  const QString cached = storage.state.remote_banners.value();
  ASSERT_FALSE(cached.isEmpty());

  QJsonObject broken = banner(2, {}, texts(nullptr, "Go", "https://i/d.png"));
  QJsonObject action = broken.value("primary_action").toObject();
  action.remove("event_params");
  broken.insert("primary_action", action);
  serve({broken});
  auto again = client();
  EXPECT_FALSE(fetch(*again));
  EXPECT_EQ(again->bannersJson, cached);
  EXPECT_EQ(log->countContaining(LogLevel::Error, "[RemoteBanners] Invalid banner config: "), 2u);
  EXPECT_TRUE(log->contains(
      LogLevel::Error, "[RemoteConfig] Stop parsing banners config due to invalid Json structure"));

  http_test::testbed().add_fault(
      R"({"path":"/v2/content/desktop/home-banners","kind":"status","status":404})");
  auto failing = client();
  EXPECT_FALSE(fetch(*failing));
  EXPECT_EQ(failing->bannersJson, cached);
  EXPECT_EQ(storage.state.remote_banners.value(), cached);
}

TEST_F(RemoteBannersTest, AnEmptyListIsAListAndABadCacheIsDropped) {
  auto first = client();
  EXPECT_TRUE(log->contains(LogLevel::Error,
                            "[RemoteBanners] Invalid cached banners config, ignoring cache"));
  serve({});
  ASSERT_TRUE(fetch(*first));
  EXPECT_EQ(list(first->bannersJson), QJsonArray());

  storage.state.remote_banners.set_value(QStringLiteral("{\"not\":\"a list\"}"));
  auto second = client();
  EXPECT_TRUE(storage.state.remote_banners.value().isEmpty());
}

TEST_F(RemoteBannersTest, NobodySignedInSendsNothing) {
  context.token.clear();
  auto banners = client();
  QSignalSpy failed(banners.get(), &SimpleWsClientBase::errorOccurred);
  banners->fetch();
  ASSERT_TRUE(wait_for([&] { return failed.count() == 1; }));
  EXPECT_TRUE(log->contains(LogLevel::Warning,
                            "[RemoteBanners] Cannot getRequest: account service unavailable"));
}

}  // namespace
