#include "client/app/crash_reporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <filesystem>

#include "client/platform/linux/process_crash_reporter_client.h"
#include "client/platform/sim/sim_crash_reporter_client.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "tests/client/support/log_capture.h"

namespace {

class CrashReporterTest : public ::testing::Test, public WithoutLog {
 protected:
  void SetUp() override {
    log = std::make_shared<RecordingWriter>();
    Log::instance()->add_writer(log);
    data = QDir(dir.path());
  }
  void TearDown() override {
    // Ends the handler.
    client.reset();
    qunsetenv("VQ_STAND_IN_SILENT");
  }

  CrashReporterSetup stand_in() const {
    CrashReporterSetup setup;
    setup.handler_path = QStringLiteral(VQ_CRASH_HANDLER_STAND_IN);
    setup.library_version = "0.1";
    return setup;
  }

  QStringList received() const {
    QFile file(data.filePath("crashpad/stand-in-received.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  QTemporaryDir dir;
  QDir data;
  std::shared_ptr<RecordingWriter> log;
  std::unique_ptr<ProcessCrashReporterClient> client =
      std::make_unique<ProcessCrashReporterClient>();
};

TEST_F(CrashReporterTest, HandlerIsLookedUpBesideTheExecutable) {
  const QString expected = QCoreApplication::applicationDirPath() + "/handler.exe";
  EXPECT_EQ(crash_handler_path(), expected);
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  EXPECT_EQ(crash_handler_path(), expected);
  QDir::setCurrent(before);
}

// A missing handler is one line: at Error where a handler is built for the system (it should be
// there), at Info that crash reports are not available where none is built (this system), which
// leaves no empty report folder behind.
TEST_F(CrashReporterTest, AMissingHandlerIsOneLineAtTheLevelOfWhatItMeans) {
  CrashReporterSetup setup;
  setup.handler_path = data.filePath("handler.exe");
  EXPECT_FALSE(start_crash_handler(data, nullptr, *client, setup));
  EXPECT_FALSE(data.exists("crashpad"));
  const std::string missing =
      "Could not set up crash handler: Missing " + setup.handler_path.toStdString();
  const std::string absent =
      "Crash reports are not available on this system: no crash handler is built for it";
  EXPECT_FALSE(crash_handler_shipped);
  log_crash_handler_setup_failure(setup.handler_path);
  EXPECT_EQ(log->lines, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Info, absent}}));
  log->lines.clear();
  log_crash_handler_setup_failure(setup.handler_path, true);
  EXPECT_EQ(log->lines,
            (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Error, missing}}));
}

TEST_F(CrashReporterTest, HandlerThatIsNotAProgramFails) {
  CrashReporterSetup setup;
  setup.handler_path = data.filePath("handler.exe");
  QFile file(setup.handler_path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a program");
  file.close();
  EXPECT_FALSE(start_crash_handler(data, nullptr, *client, setup));
  log_crash_handler_setup_failure(setup.handler_path);
  EXPECT_TRUE(log->contains(LogLevel::Error, "Could not set up crash handler"));
}

TEST_F(CrashReporterTest, UncheckablePathIsAFileSystemError) {
  const QString path = data.filePath(QString(5000, 'x') + "/handler.exe");
  EXPECT_THROW(log_crash_handler_setup_failure(path), std::filesystem::filesystem_error);
}

TEST_F(CrashReporterTest, StandInHandlerStartsWithItsArgumentsAndAnnotations) {
  ASSERT_TRUE(start_crash_handler(data, nullptr, *client, stand_in()));
  const QString database = data.absoluteFilePath("crashpad");
  const QStringList lines = received();
  QStringList args;
  QStringList annotations;
  for (const QString& line : lines) {
    if (line.startsWith("arg ")) args << line.mid(4);
    if (line.startsWith("annotation ")) annotations << line.mid(11);
  }
  EXPECT_EQ(args, QStringList({"--database=" + database, "--metrics-dir=" + database,
                               "--url=https://crash-reports.velquor.example/api/submit",
                               "--no-rate-limit"}));
  EXPECT_EQ(annotations.size(), 5);
  EXPECT_TRUE(annotations.contains("version=5.23.2"));
  EXPECT_TRUE(annotations.contains("libvelquor_version=0.1"));
  QFile settings(database + "/settings");
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_EQ(settings.readAll().trimmed(), "uploads_enabled=1");
}

TEST_F(CrashReporterTest, HandlerThatNeverReportsReadyFails) {
  qputenv("VQ_STAND_IN_SILENT", "1");
  CrashReporterSetup setup = stand_in();
  setup.wait_ms = 200;
  EXPECT_FALSE(start_crash_handler(data, nullptr, *client, setup));
}

TEST_F(CrashReporterTest, StoredEmailIsTheSixthAnnotation) {
  EXPECT_EQ(crash_annotations(nullptr, "0.1").size(), 5u);
  DiskStorage storage;
  QString error;
  ASSERT_TRUE(storage.open(data, error, std::make_shared<SimSecretStore>())) << error.toStdString();
  EXPECT_EQ(crash_annotations(&storage, "0.1").size(), 5u);
  storage.user.email.set_value(QString());
  EXPECT_EQ(crash_annotations(&storage, "0.1").size(), 5u);
  storage.user.email.set_value(QStringLiteral("player@example.test"));
  const auto annotations = crash_annotations(&storage, "0.1");
  ASSERT_EQ(annotations.size(), 6u);
  EXPECT_EQ(annotations.at("user_email"), "player@example.test");

  ASSERT_TRUE(start_crash_handler(data, &storage, *client, stand_in()));
  EXPECT_TRUE(received().contains("annotation user_email=player@example.test"));
}

TEST_F(CrashReporterTest, UnattachedStoreLeavesTheEmailOut) {
  DiskStorage storage;
  EXPECT_EQ(crash_annotations(&storage, "0.1").size(), 5u);
}

}  // namespace

namespace {

class SimCrashReporterTest : public ::testing::Test {
 protected:
  // The simulated client stands in for the handler's run; the handler's file is still looked for.
  CrashReporterSetup sim_setup() {
    CrashReporterSetup setup;
    setup.library_version = "0.1";
    setup.handler_path = QDir(dir.path()).filePath("handler.exe");
    QFile handler(setup.handler_path);
    if (handler.open(QIODevice::WriteOnly)) handler.close();
    return setup;
  }
  QTemporaryDir dir;
  std::shared_ptr<SimCrashReporterScript> script = std::make_shared<SimCrashReporterScript>();
  SimCrashReporterClient client{script};
};

TEST_F(SimCrashReporterTest, HandlerIsStartedAsynchronouslyWithoutRestartsAndWaitedFor) {
  ASSERT_TRUE(start_crash_handler(QDir(dir.path()), nullptr, client, sim_setup()));
  ASSERT_TRUE(script->launch);
  EXPECT_FALSE(script->launch->restartable);
  EXPECT_TRUE(script->launch->asynchronous_start);
  EXPECT_TRUE(script->launch->attachments.empty());
  EXPECT_EQ(script->launch->arguments, std::vector<std::string>{"--no-rate-limit"});
  EXPECT_EQ(script->launch->metrics, script->launch->database);
  EXPECT_EQ(script->waited_ms, 2500);
  EXPECT_EQ(script->uploads_enabled, true);
}

struct SimFailure {
  const char* name;
  void (*arrange)(SimCrashReporterScript&);
  bool started;
};

class SimCrashReporterFails : public SimCrashReporterTest,
                              public ::testing::WithParamInterface<SimFailure> {};

TEST_P(SimCrashReporterFails, SetUpReportsFalse) {
  GetParam().arrange(*script);
  EXPECT_FALSE(start_crash_handler(QDir(dir.path()), nullptr, client, sim_setup()));
  EXPECT_EQ(script->launch.has_value(), GetParam().started);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SimCrashReporterFails,
    ::testing::Values(
        SimFailure{"NoDatabase", [](SimCrashReporterScript& s) { s.database_opens = false; },
                   false},
        SimFailure{"NoSettings", [](SimCrashReporterScript& s) { s.database_has_settings = false; },
                   false},
        SimFailure{"StartRefused", [](SimCrashReporterScript& s) { s.start_ok = false; }, true},
        SimFailure{"NeverReady", [](SimCrashReporterScript& s) { s.ready = false; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
