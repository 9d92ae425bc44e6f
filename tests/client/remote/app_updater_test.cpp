// The application updater against the testbed: an update found, downloaded with its signature,
// verified and handed over; a tampered file refused; and every way a check ends without one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "client/platform/sim/sim_software_updates.h"
#include "client/remote/app_updater.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

// Gives each case an updater that talks to the testbed, hands installers to a simulated system and
// reports through callbacks into checked, finished, dialogs and closes. A case calls offer(), then
// check(), and then waits for a close or for update_abandoned, because the download goes on after
// the check has answered. updater is declared after the folder, context and system it was built
// with, so it is destroyed before them.
class AppUpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before make_updater(), which already asks the testbed for its update key.
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    updater = make_updater();
  }

  std::unique_ptr<AppUpdater> make_updater() {
    AppUpdater::Options options;
    options.downloadFolder = dir.filePath("updates");
    // The key comes from the same testbed that signs the file; with another key the good update
    // would fail its verification too.
    options.updateKey =
        QByteArray::fromStdString(http_test::testbed().request("GET", "/testbed/update-key").body);
    // The cases' expectations rest on this version: it appears in the check request, and offers
    // are measured against it.
    options.runningVersion = "5.23.2";
    auto made = std::make_unique<AppUpdater>(context, system, options);
    // The endpoints are read once, when the updater is made, and each call returns a copy of them.
    made->measureEndpoints = [endpoints = http_test::testbed_endpoints()] { return endpoints; };
    made->showErrorDialog = [this](const QString&, const QString& title, const QString& message) {
      dialogs.push_back({title, message});
    };
    made->requestClose = [this] { ++closes; };
    made->closeDelayMs = 10;
    QObject::connect(
        made.get(), &AppUpdater::updates_checked,
        [this](const std::optional<AppUpdaterResponse>& response) { checked.push_back(response); });
    QObject::connect(made.get(), &AppUpdater::package_download_finished,
                     [this](bool ok) { finished.push_back(ok); });
    return made;
  }

  // Files lie under "/testbed/update/", the prefix by which a case below tells that nothing was
  // fetched.
  static QString file_url(const char* name) {
    return http_test::base_url(http_test::testbed().https_ports()[0]) + "/testbed/update/" + name;
  }
  // Offers an update of `version` at `url`; the testbed serves `file` (signed, or tampered).
  static void offer(const QString& version, const QString& url, const char* file = "setup.bin",
                    bool tamper = false) {
    // The values are pasted into the JSON unescaped, so version, url and file must not hold quotes
    // or backslashes.
    const std::string body =
        QStringLiteral(R"({"version":"%1","url":"%2","file":"%3","size":300000,"tamper":%4})")
            .arg(version, url, file, tamper ? "true" : "false")
            .toStdString();
    // A failed ASSERT leaves only offer(); the calling test runs on with the failure recorded.
    ASSERT_EQ(http_test::testbed().request("POST", "/testbed/update", body).status, 200);
  }
  // Waits until checked has an entry, so a second check in the same test needs checked.clear()
  // first, or this returns at once with the earlier answer.
  bool check() {
    updater->checkForUpdates();
    return wait_for([this] { return !checked.empty(); });
  }
  // Matches by prefix, since the targets carry a query string behind the path.
  std::vector<QString> check_targets() const {
    std::vector<QString> targets;
    for (const QJsonObject& entry : http_test::recorded()) {
      const QString target = entry.value("target").toString();
      if (target.startsWith("/check_update")) targets.push_back(target);
    }
    return targets;
  }
  // A folder that does not exist gives an empty list as well, so an empty result holds whether or
  // not the updater created it.
  QStringList folder_files() const { return QDir(dir.filePath("updates")).entryList(QDir::Files); }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  QTemporaryDir dir;
  http_test::TestHttpContext context;
  SimSoftwareUpdates system;
  std::unique_ptr<AppUpdater> updater;
  // One entry for each finished check; an empty optional means that the check ended with no update
  // to carry out.
  std::vector<std::optional<AppUpdaterResponse>> checked;
  std::vector<bool> finished;
  std::vector<std::pair<QString, QString>> dialogs;
  int closes = 0;
};

TEST_F(AppUpdaterTest, AnUpdateIsDownloadedVerifiedAndHandedOver) {
  offer("9.1.0", file_url("setup.bin"));
  ASSERT_TRUE(check());
  ASSERT_TRUE(checked[0].has_value());
  EXPECT_EQ(checked[0]->version, "9.1.0");
  // The close request comes last, after download, verification and launch, so their results can be
  // read without further waiting.
  ASSERT_TRUE(wait_for([this] { return closes == 1; }));
  EXPECT_EQ(finished, std::vector<bool>{true});
  const QString installer = QDir(dir.filePath("updates")).filePath("setup.bin");
  EXPECT_EQ(system.launched, QStringList{installer + " /SILENT"});
  EXPECT_EQ(QFileInfo(installer).size(), 300000);
  // The masked bits must be zero: the group and others cannot read the download folder, and others
  // cannot write to it.
  EXPECT_EQ(QFile(dir.filePath("updates")).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
            QFileDevice::Permissions());
  EXPECT_TRUE(dialogs.empty());
  // The service learns this system's name, never another's.
  const std::vector<QString> targets = check_targets();
  ASSERT_EQ(targets.size(), 1u);
  // The comparison stops at "nocache=", so the value behind it is left open.
  EXPECT_TRUE(targets[0].startsWith("/check_update?os=simos&version=5.23.2&nocache="))
      << targets[0].toStdString();
}

TEST_F(AppUpdaterTest, ATamperedFileIsRefusedAndTheStartGoesOn) {
  offer("9.1.0", file_url("setup.bin"), "setup.bin", /*tamper=*/true);
  // The spy must exist before check(), because the update can be abandoned while check() is still
  // waiting in the event loop.
  QSignalSpy abandoned(updater.get(), &AppUpdater::update_abandoned);
  ASSERT_TRUE(check());
  ASSERT_TRUE(wait_for([&] { return abandoned.count() == 1; }));
  // The download is reported as failed although the file arrived: a wrong signature counts like a
  // failed transfer.
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_TRUE(system.launched.isEmpty());
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].first, "Update failed");
  EXPECT_TRUE(dialogs[0].second.contains("the signature does not match"))
      << dialogs[0].second.toStdString();
  // Neither the refused file nor its signature may stay behind.
  EXPECT_TRUE(folder_files().isEmpty());
  EXPECT_EQ(closes, 0);
}

TEST_F(AppUpdaterTest, AMissingSignatureOrFileAbandonsTheUpdate) {
  // The testbed serves "setup.bin": another name has neither file nor signature.
  offer("9.1.0", file_url("other.bin"), "setup.bin");
  QSignalSpy abandoned(updater.get(), &AppUpdater::update_abandoned);
  ASSERT_TRUE(check());
  ASSERT_TRUE(wait_for([&] { return abandoned.count() == 1; }));
  ASSERT_EQ(dialogs.size(), 1u);
  // The message names a network error, not a signature mismatch, so the update ended at the
  // download.
  EXPECT_TRUE(dialogs[0].second.startsWith("Network error 203: "))
      << dialogs[0].second.toStdString();
  EXPECT_TRUE(system.launched.isEmpty());
  EXPECT_TRUE(folder_files().isEmpty());
}

TEST_F(AppUpdaterTest, AHandOverTheSystemRefusesAbandonsTheUpdate) {
  // Download and verification succeed here, and only the launch fails. The program must then keep
  // running, so closes stays 0.
  system.accepts = false;
  offer("9.1.0", file_url("setup.bin"));
  QSignalSpy abandoned(updater.get(), &AppUpdater::update_abandoned);
  ASSERT_TRUE(check());
  ASSERT_TRUE(wait_for([&] { return abandoned.count() == 1; }));
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(dialogs[0].second.startsWith("Failed to launch ")) << dialogs[0].second.toStdString();
  EXPECT_EQ(closes, 0);
}

TEST_F(AppUpdaterTest, ASystemThatTakesNoInstallersOnlyHearsOfTheVersion) {
  system.takes_installers = false;
  offer("9.1.0", file_url("setup.bin"));
  QSignalSpy offered(updater.get(), &AppUpdater::update_offered);
  QSignalSpy abandoned(updater.get(), &AppUpdater::update_abandoned);
  ASSERT_TRUE(check());
  // The start goes on: the check ends without an update to carry out.
  ASSERT_EQ(checked.size(), 1u);
  // The offer does not appear as the check's answer but through update_offered, which carries the
  // version alone.
  EXPECT_FALSE(checked[0].has_value());
  ASSERT_EQ(offered.count(), 1);
  EXPECT_EQ(offered[0][0].toString(), "9.1.0");
  EXPECT_EQ(log->count(LogLevel::Info,
                       "[AppUpdater] Version 9.1.0 is available; installing "
                       "updates is not available on this system"),
            1u);
  // An offer that cannot be installed here is a plain notice, so no error may be logged for it.
  EXPECT_EQ(log->countContaining(LogLevel::Error, "[AppUpdater]"), 0u);
  // Nothing was fetched, handed over, shown as a failure or closed.
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(abandoned.count(), 0);
  EXPECT_TRUE(system.launched.isEmpty());
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(folder_files().isEmpty());
  // The trailing slash matters: offer() itself posts to "/testbed/update", which this prefix does
  // not match.
  for (const QJsonObject& entry : http_test::recorded()) {
    EXPECT_FALSE(entry.value("target").toString().startsWith("/testbed/update/"));
  }
  // Pending events run first, so a close that is already queued would still be counted.
  drain_events();
  EXPECT_EQ(closes, 0);
}

TEST_F(AppUpdaterTest, ChecksThatOfferNothingToInstall) {
  struct Case {
    const char* name;
    QString version;
    QString url;
    const char* fault;
    const char* log;
  };
  // The last two cases offer this good address with a newer version, so the injected fault is the
  // one thing that stops them.
  const QString https = file_url("setup.bin");
  const Case cases[] = {
      {"nothing offered", "", "", nullptr, "[AppUpdater] No update available"},
      {"plain http", "9.0.0", QStringLiteral("http://localhost:1/setup.bin"), nullptr,
       "[AppUpdater] Update address is not https, not downloaded"},
      {"failed request", "9.0.0", https, R"({"path":"/check_update","kind":"status","status":503})",
       "[AppUpdater] Cannot check updates: "},
      {"bad answer", "9.0.0", https,
       R"({"path":"/check_update","kind":"wrong_content","value":"\u0007"})",
       "[AppUpdater] Cannot deserialize update response: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset drops the offer and the fault of the case before. It has to come ahead of offer()
    // and add_fault(), or it would undo them.
    http_test::reset_testbed();
    checked.clear();
    offer(c.version, c.url);
    if (c.fault) http_test::testbed().add_fault(c.fault);
    ASSERT_TRUE(check());
    EXPECT_FALSE(checked[0].has_value());
    std::string lines;
    for (const auto& [level, text] : log->lines) lines += text + "\n";
    EXPECT_NE(lines.find(c.log), std::string::npos) << lines;
    // Each case looks for its own line, so lines left over from an earlier one must not be there
    // to match.
    log->lines.clear();
  }
  EXPECT_TRUE(system.launched.isEmpty());
}

// The service decides what an installation gets: whatever version it names, an address is an
// update (here a system that takes no installers, which hears of it).
TEST_F(AppUpdaterTest, AnOfferIsAnUpdateWhateverItsVersion) {
  system.takes_installers = false;
  struct Case {
    const char* name;
    const char* version;
    bool logged_as_not_newer;
  };
  // 5.9.9 is older than 5.23.2 because 9 < 23. An empty version counts as not newer and is logged
  // like the equal and older ones, yet update_offered must fire in each case.
  const Case cases[] = {{"newer", "9.1.0", false},
                        {"same version", "5.23.2", true},
                        {"older version", "5.9.9", true},
                        {"no version", "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http_test::reset_testbed();
    checked.clear();
    log->lines.clear();
    offer(c.version, file_url("setup.bin"));
    // A new spy for each case starts its count at 0, so the expected 1 belongs to this offer.
    QSignalSpy offered(updater.get(), &AppUpdater::update_offered);
    ASSERT_TRUE(check());
    ASSERT_EQ(offered.count(), 1);
    EXPECT_EQ(offered[0][0].toString(), QString::fromLatin1(c.version));
    EXPECT_EQ(log->countContaining(LogLevel::Info, "[AppUpdater] Offered version"),
              c.logged_as_not_newer ? 1u : 0u);
  }
}

TEST_F(AppUpdaterTest, NoEndpointsOrAClosingProgramSkipTheCheck) {
  updater->measureEndpoints = [] { return std::vector<QString>(); };
  ASSERT_TRUE(check());
  EXPECT_FALSE(checked[0].has_value());
  EXPECT_TRUE(log->contains(LogLevel::Error, "[AppUpdater] No default endpoints"));

  // Without this, check() would find the first answer and return before the second check has
  // ended.
  checked.clear();
  // The endpoints are back, so the closing program is the only reason left to skip the check.
  updater->measureEndpoints = [] { return http_test::testbed_endpoints(); };
  updater->isClosing = [] { return true; };
  ASSERT_TRUE(check());
  EXPECT_FALSE(checked[0].has_value());
  EXPECT_TRUE(log->contains(LogLevel::Warning, "[AppUpdater] About to quit, skip check"));
  // Covers both checks above: neither may have sent a request to the service.
  EXPECT_TRUE(check_targets().empty());
}

TEST_F(AppUpdaterTest, TheLibraryMeasuresTheEndpointThatOverridesItsList) {
  // Takes the second port, not the one file_url() uses; the result must be this single address, so
  // the override replaces the list and does not extend it.
  const uint16_t port = http_test::testbed().https_ports()[1];
  const std::vector<QString> urls =
      measure_library_endpoints(std::make_pair(std::string("localhost"), port));
  EXPECT_EQ(urls, std::vector<QString>{QStringLiteral("https://localhost:%1").arg(port)});
}

TEST(AppUpdaterRules, FileNamesComeOnlyFromPlainLastSegments) {
  struct Case {
    const char* url;
    const char* name;
  };
  // Escapes are decoded before the path is split: "..%2F..%2Fbashrc" becomes "../../bashrc" and
  // yields "bashrc", while "a%20b.exe" becomes "a b.exe", whose space makes it unfit. An empty
  // segment, a leading dot or a ".sig" ending also leads to the fixed name. The query is cut off
  // first, so the slashes in "?x=/etc/passwd" play no part.
  const Case cases[] = {
      {"https://cdn.example/v9/Velquor-9.1.0-setup.exe", "Velquor-9.1.0-setup.exe"},
      {"https://cdn.example/v9/", "velquor-update.bin"},
      // Whatever the path says, only its last plain segment names the file in the folder.
      {"https://cdn.example/v9/..%2F..%2Fbashrc", "bashrc"},
      {"https://cdn.example/v9/..", "velquor-update.bin"},
      {"https://cdn.example/v9/.hidden", "velquor-update.bin"},
      {"https://cdn.example/v9/a%20b.exe", "velquor-update.bin"},
      {"https://cdn.example/v9/setup.exe?x=/etc/passwd", "setup.exe"},
      {"https://cdn.example/v9/setup.exe.sig", "velquor-update.bin"},
  };
  for (const Case& c : cases) EXPECT_EQ(AppUpdater::updateFileName(c.url), c.name) << c.url;
}

TEST(AppUpdaterRules, VersionsCompareNumberByNumber) {
  struct Case {
    const char* offered;
    const char* running;
    bool newer;
  };
  const Case cases[] = {
      {"5.23.3", "5.23.2", true},  {"5.24", "5.23.2", true},      {"6.0.0", "5.23.2", true},
      {"5.23.2", "5.23.2", false}, {"5.23.2.0", "5.23.2", false}, {"5.9.99", "5.23.2", false},
      {"", "5.23.2", false},       {"v6", "5.23.2", false},       {"6.0.0-beta", "5.23.2", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(AppUpdater::isNewerVersion(c.offered, c.running), c.newer) << c.offered;
  }
}

}  // namespace
