#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "client/common/language_codes.h"
#include "client/http/track_validator.h"
#include "client/platform/sim/sim_hardware_info.h"
#include "client/shell/app_controller.h"
#include "client/shell/discovered_apps_model.h"
#include "client/shell/hardware_report.h"
#include "client/ui/blur_interface.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/shell/controllers_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;
using scanner_helper::DiscoveredApp;

DiscoveredApp found(int32_t id, int32_t type = 1) {
  DiscoveredApp record;
  record.id = AppID(id);
  record.type = type;
  return record;
}

class AppControllerTest : public testing::Test {
 protected:
  AppControllerTest()
      : apps({ui_test_game(1, "One"), ui_test_game(2, "Two"), ui_test_game(3, "Three")}),
        model([this] { return apps.registry.get(); }) {
    host.attach(apps, &model);
    model.resetApps(*apps.registry);
  }

  UiApps apps;
  AppsModel model;
  FakeUiHost host;
  ScopedUiHost installed{&host};
};

TEST_F(AppControllerTest, AFreshDatabaseReadsTheDefaults) {
  AppController controller;
  EXPECT_EQ(controller.applicationWindowSize(), -1);
  EXPECT_EQ(controller.lastPreChurnModalShown(), -1);
  EXPECT_FALSE(controller.betaSurveyShown());
  EXPECT_FALSE(controller.scannerModalShownFlag());
  EXPECT_FALSE(controller.generalOnboardingCreateAccountClicked());
  EXPECT_FALSE(controller.ignoreIpv4Offline());
  EXPECT_EQ(controller.generalOnboardingSurvey(), QString());
  EXPECT_EQ(controller.generalOnboardingState(), AppController::OnboardingState::NotShown);
  EXPECT_EQ(controller.remoteBannersJson(), "[]");
  EXPECT_EQ(controller.remoteNpsSurveysJson(), QString());
  EXPECT_TRUE(controller.hasInternetConnection());
  EXPECT_FALSE(controller.proxyRunning());
  EXPECT_EQ(controller.installedApps()->rowCount(), 0);
}

TEST_F(AppControllerTest, EveryEndedBannerFetchIsAnnounced) {
  AppController controller;
  QSignalSpy banners(&controller, &AppController::remoteBannersJsonChanged);
  // The login's first fetch as well as later ones: the home page may already show.
  emit host.remoteBannersReady();
  emit host.remoteBannersReady();
  EXPECT_EQ(banners.count(), 2);
}

TEST_F(AppControllerTest, SettersStoreAndAnnounceEveryTimeResetsOnlyOnAChange) {
  AppController controller;
  QSignalSpy size(&controller, &AppController::applicationWindowSizeChanged);
  controller.resetApplicationWindowSize();
  EXPECT_EQ(size.count(), 0);
  controller.setApplicationWindowSize(1280);
  EXPECT_EQ(apps.storage.general.window_size.value(), 1280);
  controller.resetApplicationWindowSize();
  ASSERT_EQ(size.count(), 2);
  EXPECT_EQ(size.at(1).at(0).toInt(), -1);
  EXPECT_EQ(apps.storage.general.window_size.value(), -1);

  QSignalSpy flag(&controller, &AppController::scannerModalShownFlagChanged);
  controller.setScannerModalShownFlag(true);
  controller.setScannerModalShownFlag(true);
  EXPECT_EQ(flag.count(), 2);
  EXPECT_TRUE(controller.scannerModalShownFlag());

  controller.setGeneralOnboardingState(AppController::OnboardingState::SurveySent);
  EXPECT_EQ(apps.storage.state.general_onboarding_state.value(), 2);
  controller.setGeneralOnboardingSurvey(QStringLiteral("a"));
  controller.resetGeneralOnboardingSurvey();
  EXPECT_EQ(controller.generalOnboardingSurvey(), QString());
}

TEST_F(AppControllerTest, StartCountCountsUpAndStopsAtTheLargestNumber) {
  AppController controller;
  EXPECT_EQ(controller.getStartCount(), 1);
  EXPECT_EQ(controller.getStartCount(), 2);
  EXPECT_EQ(controller.getStartCount(), 3);
  apps.storage.state.start_count.set_value(std::numeric_limits<int>::max());
  EXPECT_EQ(controller.getStartCount(), std::numeric_limits<int>::max());
  EXPECT_EQ(controller.getStartCount(), std::numeric_limits<int>::max());
}

TEST_F(AppControllerTest, ABuiltBeforeTheApplicationControllerAnswersDefaults) {
  register_shell_qml_types();
  ScopedCapturedLog log;
  AppController controller;
  EXPECT_EQ(controller.getStartCount(), -1);
  EXPECT_EQ(controller.applicationWindowSize(), -1);
  EXPECT_EQ(controller.applicationLanguage(), language_entry(QString()).code);
  controller.setApplicationWindowSize(5);
  EXPECT_FALSE(controller.startProxy());
  controller.discoverInstalledApps();
  controller.measureBoostedPingOnDiscoveredApps();
  controller.openAuthenticatedUrl(QStringLiteral("/x"), QString());
  EXPECT_EQ(controller.getDivertDriver(), QString());
}

TEST_F(AppControllerTest, RelayedSignalsDropTheirArguments) {
  AppController controller;
  QSignalSpy nps(&controller, &AppController::npsCloseModalRequested);
  emit host.npsCloseModalRequested(true);
  emit host.npsCloseModalRequested(false);
  EXPECT_EQ(nps.count(), 2);
  QSignalSpy stats(&controller, &AppController::velquorStatsJsonChanged);
  emit host.velquorStatsJsonChanged(QStringLiteral("{}"));
  EXPECT_EQ(stats.count(), 1);
}

// The games' count is the service's total once its statistics say one, the known figure before
// and whenever the statistics hold none that makes sense.
TEST_F(AppControllerTest, TheGamesCountIsTheServicesTotalOnceKnown) {
  AppController controller;
  const struct {
    const char* stats;
    int count;
  } cases[] = {
      {"", AppController::kKnownGamesCount},
      {R"({"totalNumberOfApplications":5678})", 5678},
      {R"({"totalNumberOfApplications":"5678"})", AppController::kKnownGamesCount},
      {R"({"totalNumberOfApplications":0})", AppController::kKnownGamesCount},
      {R"({"totalNumberOfApplications":-3})", AppController::kKnownGamesCount},
      {R"({"totalNumberOfApplications":12.5})", AppController::kKnownGamesCount},
      {R"({"totalNumberOfApplications":4294967826})", AppController::kKnownGamesCount},
      {R"({"totalNumberOfServices":1250})", AppController::kKnownGamesCount},
      {"not JSON", AppController::kKnownGamesCount},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stats);
    host.stats = QString::fromUtf8(c.stats);
    emit host.velquorStatsJsonChanged(host.stats);
    EXPECT_EQ(controller.supportedGamesCount(), c.count);
  }
}

TEST_F(AppControllerTest, ProxyRunningFollowsTheProxy) {
  AppController controller;
  QSignalSpy running(&controller, &AppController::proxyRunningChanged);
  QSignalSpy hidden(BlurInterface::instance(), &BlurInterface::hideBlur);
  EXPECT_TRUE(controller.startProxy());
  ASSERT_EQ(running.count(), 1) << "announced before the call returned";
  EXPECT_TRUE(controller.proxyRunning());
  EXPECT_TRUE(wait_for([&] { return hidden.count() == 1; }));

  // A refusal because the proxy already runs leaves it running.
  EXPECT_FALSE(controller.startProxy());
  EXPECT_TRUE(controller.proxyRunning());
  EXPECT_EQ(running.count(), 1);

  host.proxy = false;
  emit host.proxyStopped();
  EXPECT_FALSE(controller.proxyRunning());
  EXPECT_TRUE(wait_for([&] { return hidden.count() >= 2; }));

  host.start_succeeds = false;
  EXPECT_FALSE(controller.startProxy());
  EXPECT_FALSE(controller.proxyRunning());
  controller.stopProxy();
  EXPECT_EQ(host.stop_requests, std::vector<bool>{true});
}

TEST_F(AppControllerTest, DriverAndOptionQueries) {
  AppController controller;
  struct Case {
    std::optional<int> driver;
    const char* text;
  };
  for (const Case& c : {Case{std::nullopt, ""}, Case{0, "winpkf"}, Case{1, "nfsdk"}, Case{7, ""}}) {
    host.driver = c.driver;
    EXPECT_EQ(controller.getDivertDriver(), QString::fromLatin1(c.text));
  }
  host.winpkf = true;
  EXPECT_TRUE(controller.isWinpktfAvailable());
  EXPECT_FALSE(controller.isNfsdkAvailable());
  host.options = {QStringLiteral("debug-banners")};
  EXPECT_TRUE(controller.debugBanners());
  EXPECT_FALSE(controller.isShortcutsEnabled());
  EXPECT_FALSE(controller.hasFsAvailable(999));
  EXPECT_TRUE(controller.hasFsAvailable(1));
  host.set_registry(nullptr);
  EXPECT_FALSE(controller.hasFsAvailable(1));
}

TEST_F(AppControllerTest, LanguagesOfTheProgramAreStoredOthersRefused) {
  AppController controller;
  QSignalSpy changed(&controller, &AppController::applicationLanguageChanged);
  controller.setApplicationLanguage(QStringLiteral("xx_YY"));
  controller.setApplicationLanguage(controller.applicationLanguage());
  EXPECT_EQ(changed.count(), 0);
  controller.setApplicationLanguage(QStringLiteral("ru_RU"));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(controller.applicationLanguage(), "ru_RU");
  EXPECT_EQ(apps.storage.user.language.value(), "ru_RU");
  controller.resetApplicationLanguage();
  EXPECT_EQ(controller.applicationLanguage(), "en_US");
}

// A language the settings refuse to save is not installed without a word: the one before stays
// in force (its texts, its direction), nothing is told as changed, and the refusal says why.
TEST_F(AppControllerTest, ALanguageTheSettingsRefuseStaysAsItWasAndSaysWhy) {
  AppController controller;
  controller.setApplicationLanguage(QStringLiteral("ru_RU"));
  ASSERT_EQ(controller.applicationLanguage(), "ru_RU");
  {
    auto database = apps.storage.database.lock();
    QSqlQuery query(*database);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA query_only = ON")));
  }
  QSignalSpy changed(&controller, &AppController::applicationLanguageChanged);
  QSignalSpy refused(&controller, &AppController::applicationLanguageRefused);
  controller.setApplicationLanguage(QStringLiteral("ar_SA"));
  EXPECT_EQ(changed.count(), 0);
  ASSERT_EQ(refused.count(), 1);
  EXPECT_TRUE(refused.at(0).at(0).toString().contains("could not save its settings"));
  EXPECT_EQ(controller.applicationLanguage(), "ru_RU");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "Arabic's direction came in";
}

// Arabic lays the program out from the right, every other language from the left: the pages'
// mirroring follows the application's direction.
TEST_F(AppControllerTest, TheLanguageSetsTheDirectionOfTheLayout) {
  AppController controller;
  const std::pair<const char*, Qt::LayoutDirection> cases[] = {
      {"ar_SA", Qt::RightToLeft}, {"ru_RU", Qt::LeftToRight}, {"ar_SA", Qt::RightToLeft},
      {"zh_CN", Qt::LeftToRight}, {"ar_SA", Qt::RightToLeft}, {"en_US", Qt::LeftToRight}};
  for (const auto& [language, direction] : cases) {
    controller.setApplicationLanguage(QString::fromLatin1(language));
    EXPECT_EQ(QGuiApplication::layoutDirection(), direction) << language;
  }
  controller.setApplicationLanguage(QStringLiteral("ar_SA"));
  // A refused locale changes nothing, the direction included.
  controller.setApplicationLanguage(QStringLiteral("he_IL"));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  controller.resetApplicationLanguage();
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Catches what openUrl hands to the desktop, per scheme; nothing is launched.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  UrlCatcher() {
    for (const char* scheme : {"http", "https", "file", "mailto", "smb", "javascript"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
  }
  ~UrlCatcher() override {
    for (const char* scheme : {"http", "https", "file", "mailto", "smb", "javascript"}) {
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
  }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

TEST_F(AppControllerTest, OpenUrlHandsOnlyWebPagesToTheDesktop) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("report.txt"));
  QFile(file).open(QIODevice::WriteOnly);
  AppController controller;
  UrlCatcher catcher;
  ScopedCapturedLog log;
  struct Case {
    QString url;
    bool opened;
  };
  const Case cases[] = {
      {QStringLiteral("https://example.com/a?b=1"), true},
      {QStringLiteral("http://example.com/"), true},
      {QUrl::fromLocalFile(folder.path()).toString(), false},
      {QUrl::fromLocalFile(file).toString(), false},
      {QStringLiteral("mailto:someone@example.com"), false},
      {QStringLiteral("smb://server/share"), false},
      {QStringLiteral("javascript:alert(1)"), false},
      {QStringLiteral("https:///no-host"), false},
      {QString(), false},
  };
  for (const Case& c : cases) {
    catcher.opened.clear();
    controller.openUrl(c.url);
    EXPECT_EQ(catcher.opened.size(), c.opened ? 1 : 0) << c.url.toStdString();
  }
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[AppController] openUrl refused"), 7u);

  catcher.opened.clear();
  controller.openUrl(QStringLiteral("https://example.com/a\"b\nc"));
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened.front().toString(QUrl::FullyEncoded), "https://example.com/a%22b%0Ac");
}

TEST_F(AppControllerTest, OpenFolderOpensOnlyExistingLocalFolders) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("report.txt"));
  QFile(file).open(QIODevice::WriteOnly);
  AppController controller;
  UrlCatcher catcher;
  ScopedCapturedLog log;
  struct Case {
    QString url;
    bool opened;
  };
  const Case cases[] = {
      {QUrl::fromLocalFile(folder.path()).toString(), true},
      {QUrl::fromLocalFile(file).toString(), false},
      {QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone"))).toString(), false},
      {QStringLiteral("file://server/share"), false},
      {QStringLiteral("https://example.com/"), false},
      {QString(), false},
  };
  for (const Case& c : cases) {
    catcher.opened.clear();
    EXPECT_EQ(controller.openFolder(c.url), c.opened) << c.url.toStdString();
    EXPECT_EQ(catcher.opened.size(), c.opened ? 1 : 0) << c.url.toStdString();
  }
}

TEST(AppControllerWebAddress, OnlyAHostAndAPortReplaceTheBuiltInAddress) {
  const QString fallback = QStringLiteral("https://built-in.example");
  const struct {
    const char* given;
    QString address;
  } cases[] = {
      {"", fallback},
      {"portal.example", QStringLiteral("https://portal.example")},
      {"localhost:8443", QStringLiteral("https://localhost:8443")},
      {"portal.example/clientarea", fallback},
      {"portal.example?x=1", fallback},
      {"user@portal.example", fallback},
      {"portal.example#top", fallback},
      {"portal example", fallback},
      {":8443", fallback},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppController::webAddress(QString::fromLatin1(c.given), fallback), c.address)
        << c.given;
  }
}

TEST_F(AppControllerTest, AuthenticatedUrlsNeedAPortalPath) {
  AppController controller;
  UrlCatcher catcher;
  host.portal = QStringLiteral("https://portal.example");
  host.token = QStringLiteral("secret");
  controller.openAuthenticatedUrl(QStringLiteral("@other.example/x"),
                                  QStringLiteral("https://fallback.example/"));
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened.front().host(), "fallback.example");
}

// The portal's signed-in links, answered by the testbed.
class PortalLinkTest : public AppControllerTest {
 protected:
  PortalLinkTest() {
    http_test::reset_testbed();
    host.portal = http_test::testbed_endpoints().front() + QStringLiteral("/testbed/portal");
    host.token = QString::fromStdString(http_test::testbed().account_token());
  }
  static void portal_answers(const std::string& body, int status = 200, int delay_ms = 0) {
    const std::string target = "/testbed/portal-answer?status=" + std::to_string(status) +
                               "&delay=" + std::to_string(delay_ms);
    ASSERT_EQ(http_test::testbed().request("POST", target, body).status, 200);
  }
  static QJsonArray portal_asked() {
    const auto reply = http_test::testbed().request("GET", "/testbed/portal-asked");
    return QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).array();
  }
};

TEST_F(PortalLinkTest, TheSignedInLinkOpensAndEveryFailureOpensTheFallback) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    QString opened;
  };
  const QString fallback = QStringLiteral("https://fallback.example/page");
  const Case cases[] = {
      {"link", R"({"url":"https://portal.example/signed-in?one=1"})", 200,
       QStringLiteral("https://portal.example/signed-in?one=1")},
      {"answer without a link", R"({"link":"https://portal.example/x"})", 200, fallback},
      {"link that is no text", R"({"url":7})", 200, fallback},
      {"not JSON", "<html>", 200, fallback},
      {"refused", R"({"url":"https://portal.example/never"})", 403, fallback},
      {"server error", R"({"url":"https://portal.example/never"})", 500, fallback},
  };
  AppController controller;
  UrlCatcher catcher;
  for (const Case& c : cases) {
    portal_answers(c.body, c.status);
    catcher.opened.clear();
    controller.openAuthenticatedUrl(QStringLiteral("/account/login-link?next=%2Fstore"), fallback);
    ASSERT_TRUE(wait_for([&] { return !catcher.opened.isEmpty(); }, 30000)) << c.name;
    EXPECT_EQ(catcher.opened.front().toString(), c.opened) << c.name;
    const QJsonArray asked = portal_asked();
    ASSERT_EQ(asked.size(), 1) << c.name;
    EXPECT_EQ(asked[0].toObject().value("path").toString(),
              QStringLiteral("/account/login-link?next=%2Fstore"))
        << c.name;
    EXPECT_EQ(asked[0].toObject().value("authorization").toString(), "Bearer " + host.token)
        << c.name;
  }
}

TEST_F(PortalLinkTest, ACancelledRequestOpensNothingAndAForeignPathNeverReachesThePortal) {
  AppController controller;
  UrlCatcher catcher;
  portal_answers(R"({"url":"https://portal.example/late"})", 200, 3000);
  controller.openAuthenticatedUrl(QStringLiteral("/account/slow"),
                                  QStringLiteral("https://fallback.example/"));
  ASSERT_TRUE(wait_for([&] { return portal_asked().size() == 1; }, 30000));
  controller.cancelAuthenticatedUrl();
  wait_for([&] { return !catcher.opened.isEmpty(); }, 4000);
  EXPECT_TRUE(catcher.opened.isEmpty());

  portal_answers(R"({"url":"https://portal.example/x"})");
  controller.openAuthenticatedUrl(QStringLiteral("@evil.example/steal"),
                                  QStringLiteral("https://fallback.example/"));
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened.front().host(), "fallback.example");
  drain_events();
  EXPECT_TRUE(portal_asked().isEmpty());
}

TEST_F(AppControllerTest, ExportTextFileWritesLocalPathsAndPlainPaths) {
  QTemporaryDir folder;
  AppController controller;
  const QString viaUrl = folder.filePath(QStringLiteral("a.txt"));
  EXPECT_TRUE(controller.exportTextFile(QUrl::fromLocalFile(viaUrl).toString(), "ä\n"));
  QFile a(viaUrl);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), QByteArray("\xc3\xa4\n"));
  const QString plain = folder.filePath(QStringLiteral("b.txt"));
  EXPECT_TRUE(controller.exportTextFile(plain, QStringLiteral("b")));
  EXPECT_TRUE(QFile::exists(plain));
  EXPECT_FALSE(controller.exportTextFile(QString(), QStringLiteral("x")));
  EXPECT_FALSE(controller.exportTextFile(folder.filePath("missing/c.txt"), QStringLiteral("x")));
}

// A write that does not reach the file is no save: a full device (the kernel's /dev/full takes
// the open and refuses every byte) and a folder that does not exist fail with the system's words,
// and a later save that works clears them.
TEST_F(AppControllerTest, ExportTextFileFailsWhereTheTextDoesNotReachTheFile) {
  if (!QFileInfo(QStringLiteral("/dev/full")).isWritable()) GTEST_SKIP() << "no /dev/full here";
  QTemporaryDir folder;
  AppController controller;
  EXPECT_FALSE(controller.exportTextFile(QUrl::fromLocalFile("/dev/full").toString(), "hops\n"));
  EXPECT_EQ(controller.exportTextFileError(), QStringLiteral("No space left on device"));
  EXPECT_FALSE(controller.exportTextFile(folder.filePath("missing/c.txt"), QStringLiteral("x")));
  EXPECT_FALSE(controller.exportTextFileError().isEmpty());
  EXPECT_TRUE(controller.exportTextFile(folder.filePath("d.txt"), QStringLiteral("x")));
  EXPECT_TRUE(controller.exportTextFileError().isEmpty());
}

TEST_F(AppControllerTest, NotificationsGoThroughThePlatform) {
  AppController controller;
  QSignalSpy notShown(&controller, &AppController::notificationNotShown);
  controller.showNotification(QStringLiteral("Title"), QStringLiteral("Text"));
  EXPECT_EQ(host.notifications, std::vector<QString>{"Title | Text"});
  EXPECT_TRUE(notShown.isEmpty());

  // No notification service: what it said is handed to the window.
  host.notificationService = false;
  controller.showNotification(QStringLiteral("Games are not routed"), QStringLiteral("Why"));
  ASSERT_EQ(notShown.size(), 1);
  EXPECT_EQ(notShown.first().at(0).toString(), QStringLiteral("Games are not routed"));
  EXPECT_EQ(notShown.first().at(1).toString(), QStringLiteral("Why"));
}

// --- installed games -----------------------------------------------------------------------------

TEST_F(AppControllerTest, DiscoveryFillsTheModelAfterEachPass) {
  host.scan = [](const AppControllerHost::ScanReport& report) {
    report({found(1)});
    report({found(1), found(99, 2)});
    report({found(1), found(99, 2), found(3, 0)});
  };
  AppController controller;
  QSignalSpy discovered(&controller, &AppController::installedGamesDiscovered);
  QSignalSpy finished(&controller, &AppController::gameDiscoveringFinished);
  controller.discoverInstalledApps();
  ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
  EXPECT_EQ(discovered.count(), 3);
  QAbstractItemModel* installed = controller.installedApps();
  ASSERT_EQ(installed->rowCount(), 2) << "the game without an app is not listed";
  EXPECT_EQ(installed->index(0, 0).data(DiscoveredAppsModel::Id).toInt(), 1);
  EXPECT_EQ(installed->index(1, 0).data(DiscoveredAppsModel::Provider).toUInt(), 0u);
  EXPECT_TRUE(apps.app(3)->is_installed());
  EXPECT_FALSE(apps.app(2)->is_installed());

  // Again with rows: the listeners hear at once, then the new scan's results.
  controller.discoverInstalledApps();
  EXPECT_EQ(discovered.count(), 4);
  ASSERT_TRUE(wait_for([&] { return finished.count() == 2; }));
  EXPECT_EQ(discovered.count(), 7);
}

TEST_F(AppControllerTest, ARunningDiscoveryIsNotStartedTwice) {
  std::mutex mutex;
  std::condition_variable cv;
  bool release = false;
  host.scan = [&](const AppControllerHost::ScanReport& report) {
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return release; });
    report({found(2)});
  };
  AppController controller;
  QSignalSpy finished(&controller, &AppController::gameDiscoveringFinished);
  QSignalSpy discovered(&controller, &AppController::installedGamesDiscovered);
  controller.discoverInstalledApps();
  ScopedCapturedLog log;
  controller.discoverInstalledApps();
  EXPECT_EQ(
      log.writer->count(
          LogLevel::Warning,
          "[AppController] Already discovering installed apps, skipping new discovery request"),
      1u);
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  cv.notify_all();
  ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
  EXPECT_EQ(discovered.count(), 1);
}

// The controller goes (the program quits) while a scan is under way, entry after entry: the scan
// is called off and has ended by the time the controller is gone, so that nothing it reads (the
// platform, through the host) goes before it.
TEST_F(AppControllerTest, TheControllersEndCallsOffAScanUnderWayAndWaitsForIt) {
  struct Scan {
    std::atomic<bool> scanning{false};
    std::atomic<bool> ended{false};
  };
  // Shared with the scan: a case that fails leaves it to end on its own.
  const auto state = std::make_shared<Scan>();
  host.scanToCallOff = [state](const AppControllerHost::ScanReport& report,
                               const std::atomic<bool>& calledOff) {
    state->scanning = true;
    for (int entry = 0; entry < 20000 && !calledOff.load(); ++entry) {
      report({found(1)});
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state->ended = true;
  };
  {
    AppController controller;
    controller.discoverInstalledApps();
    ASSERT_TRUE(wait_for([&] { return state->scanning.load(); }));
  }
  EXPECT_TRUE(state->ended.load()) << "the scan still ran after the controller had gone";
}

TEST_F(AppControllerTest, AFailingScanKeepsItsResultsAndStillFinishes) {
  host.scan = [](const AppControllerHost::ScanReport& report) {
    report({found(2)});
    throw std::runtime_error("disk gone");
  };
  ScopedCapturedLog log;
  AppController controller;
  QSignalSpy finished(&controller, &AppController::gameDiscoveringFinished);
  controller.discoverInstalledApps();
  ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
  drain_events();
  EXPECT_EQ(controller.installedApps()->rowCount(), 1);
  EXPECT_EQ(log.writer->count(LogLevel::Error,
                              "[AppController] Unhandled exception in app scan thread: disk gone"),
            1u);
}

TEST_F(AppControllerTest, AppsLoadedCountsCommunityServersAndDiscovers) {
  int scans = 0;
  host.scan = [&](const AppControllerHost::ScanReport&) { ++scans; };
  host.community_servers = 4;
  AppController controller;
  QSignalSpy count(&controller, &AppController::numCommunityServersChanged);
  QSignalSpy finished(&controller, &AppController::gameDiscoveringFinished);
  emit host.appsLoaded();
  EXPECT_EQ(controller.numCommunityServers(), 4);
  EXPECT_EQ(count.count(), 1);
  ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
  EXPECT_EQ(scans, 1);
}

TEST_F(AppControllerTest, BoostedPingsAreWrittenToTheDiscoveredApps) {
  apps.env.map->pings = {{2, 35}};
  host.scan = [](const AppControllerHost::ScanReport& report) { report({found(1), found(2)}); };
  AppController controller;
  QSignalSpy ready(&controller, &AppController::boostedPingResultReady);
  controller.measureBoostedPingOnDiscoveredApps();
  EXPECT_EQ(ready.count(), 1) << "announced as it starts";
  ASSERT_TRUE(wait_for([&] { return ready.count() == 2; })) << "even with no discovered app";

  QSignalSpy finished(&controller, &AppController::gameDiscoveringFinished);
  controller.discoverInstalledApps();
  ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
  apps.app(1)->set_boosted(libvelquor::FinalServerID(9), 99);
  apps.env.map->pings = {};
  // Without a signed-in account the measurement runs without the account's hint.
  host.hint.reset();
  ScopedCapturedLog log;
  controller.measureBoostedPingOnDiscoveredApps();
  ASSERT_TRUE(wait_for([&] { return ready.count() == 4; }));
  EXPECT_FALSE(apps.app(1)->boosted_fs().has_value());
  EXPECT_EQ(apps.app(1)->boosted_ping(), 0);
  EXPECT_EQ(log.writer->count(LogLevel::Debug,
                              "[AppController] Boosted ping for app One: best FS = none, ping = 0"),
            1u);
}

TEST(HardwareReport, TheMachinesFactsBesideTheWindowSettings) {
  SimHardwareInfo known;
  known.cpu = QStringLiteral("  Simulated CPU @ 3.00GHz ");
  SimHardwareInfo unknown;
  unknown.cpu.clear();
  unknown.gpu.clear();
  unknown.gpu_memory = 0;
  unknown.memory_bytes = 0;
  struct Case {
    SimHardwareInfo* hardware;
    QString cpu;
    QString gpu;
    uint vram_mb;
    qulonglong ram_mb;
  };
  const Case cases[] = {
      {&known, QStringLiteral("Simulated CPU @ 3.00GHz"),
       QStringLiteral("Simulated Display Adapter"), 2048, 8192},
      {&unknown, QString(), QString(), 0, 0},
  };
  for (const Case& c : cases) {
    const QVariantMap report = hardware_report(*c.hardware, QStringLiteral("max"),
                                               QStringLiteral("1920x1080"), QStringLiteral("1.25"));
    EXPECT_EQ(report.value("window_size_mode").toString(), "max");
    EXPECT_EQ(report.value("screen_resolution").toString(), "1920x1080");
    EXPECT_EQ(report.value("device_pixel_ratio").toString(), "1.25");
    EXPECT_EQ(report.value("cpu_model").toString(), c.cpu);
    EXPECT_EQ(report.value("gpu_model").toString(), c.gpu);
    EXPECT_EQ(report.value("gpu_vram_mb").toUInt(), c.vram_mb);
    EXPECT_EQ(report.value("ram_total_mb").toULongLong(), c.ram_mb);
    EXPECT_EQ(report.value("os_language").toString(), QLocale::system().name());
    EXPECT_TRUE(report.contains("disk_free_mb"));
    // The usage event takes the report as it is.
    EXPECT_TRUE(
        validateTrackProperties(TrackReasons::APP_HARDWARE_INFO_SUBMIT, report).has_value());
  }
}

}  // namespace

#include "app_controller_test.moc"
