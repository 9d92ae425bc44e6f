// Runs the real Velquor program: version and help output, the command line, single-instance
// activation, the start-up log, fatal start-up errors.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/client/app/program_fixture.h"
#include "tests/client/platform/private_bus.h"

namespace {

using velquor_program_test::AppProgram;
using velquor_program_test::wait_for_file_text;

// Holds the instance lock the way a running instance does, for as long as it lives.
class HeldInstanceLock {
 public:
  explicit HeldInstanceLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldInstanceLock() { release(); }
  bool held() const { return held_; }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    held_ = false;
  }

 private:
  int fd_ = -1;
  bool held_ = false;
};

mode_t mode_of(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

TEST_F(AppProgram, VersionPrintsTwoLinesAndExitsZero) {
  for (const QStringList& args :
       {QStringList{"--version"}, QStringList{"--logging", "--version"}}) {
    QProcess process;
    start(process, args);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Velquor v5.23.2 Release");
    EXPECT_TRUE(lines[1].startsWith("Build date: "));
    EXPECT_TRUE(lines[2].isEmpty());
  }
  EXPECT_FALSE(QFile::exists(home.path() + "/work/client.log"));
}

TEST_F(AppProgram, SecondInstanceSendsShowAndExitsZero) {
  start(first, {});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();

  start(second, {"--verify-proxy-rule", "/nonexistent"});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains(
      "Allowed only one running instance of the application"));
  EXPECT_EQ(first.state(), QProcess::Running) << "the first instance runs on";
}

// What a crashed instance leaves behind is cleared by the next instance, which holds the lock.
TEST_F(AppProgram, StaleServerSocketIsReplaced) {
  {
    QFile stale(serverPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
  }
  start(first, {});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();
  // Killed: its socket stays behind.
  first.kill();
  ASSERT_TRUE(first.waitForFinished(20000));
  ASSERT_TRUE(velquor_program_test::is_socket(serverPath()));
  ASSERT_FALSE(serverIsListening());

  start(second, {});
  ASSERT_TRUE(waitForServer(second)) << second.readAllStandardError().toStdString();
  QProcess third;
  start(third, {});
  ASSERT_TRUE(third.waitForFinished(20000));
  EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
  EXPECT_EQ(second.state(), QProcess::Running);
}

// A running instance that does not answer (here: a lock held without a server) leaves the later
// start to end as after a hand-over: status 0, no message and no message box, nothing started.
TEST_F(AppProgram, AnUnansweredHandOverEndsQuietly) {
  HeldInstanceLock lock(lockPath());
  ASSERT_TRUE(lock.held());
  env.insert("VELQUOR_AUTO_CLOSE_MESSAGE_BOXES", "1");
  start(second, {"--logging"});
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  const QString error = QString::fromUtf8(second.readAllStandardError());
  EXPECT_EQ(error.trimmed(), "Allowed only one running instance of the application")
      << error.toStdString();
  EXPECT_FALSE(QFile::exists(dataFolder() + "/storage.db")) << "nothing of a start happened";
  EXPECT_FALSE(QFile::exists(logPath()));
}

// A running instance that ends while a later one waits for its answer leaves the start to it.
TEST_F(AppProgram, LaterInstanceStartsWhenTheRunningOneEnds) {
  HeldInstanceLock lock(lockPath());
  ASSERT_TRUE(lock.held());
  start(second, {});
  QString error;
  ASSERT_TRUE(waitForError(second, "Allowed only one running instance", error))
      << error.toStdString();
  lock.release();
  ASSERT_TRUE(waitForServer(second)) << second.readAllStandardError().toStdString();
  EXPECT_EQ(second.state(), QProcess::Running);
}

// Two users on one machine each run an instance: each has its own lock and socket.
TEST_F(AppProgram, TwoUsersRunTheirOwnInstances) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to start the program as a second user";
  start(first, {});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();

  velquor_program_test::ProgramRunner other;
  other.make_home(velquor_program_test::unprivileged_account());
  other.start(other.second, {});
  ASSERT_TRUE(other.waitForServer(other.second))
      << other.second.readAllStandardError().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_TRUE(serverIsListening());
  other.stop(other.second);
}

// The tests above start the program as another account through a cover of the folders above the
// build that are closed to it (a clone in a private folder): that account gets the way down to the
// build, and nothing beside it, while the folders stay closed for everything else.
TEST(ProgramAsAnotherAccount, ReachesTheBuildBelowFoldersClosedToIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a command as another account";
  QTemporaryDir top(QDir::tempPath() + "/closed-XXXXXX");
  ASSERT_TRUE(top.isValid());
  const QString closed = top.path() + "/private";
  const QString build = closed + "/checkout/build";
  // A checkout that is closed itself, as one made right in a folder of mktemp -d.
  const QString own = top.path() + "/own";
  ASSERT_TRUE(QDir().mkpath(build));
  ASSERT_TRUE(QDir().mkpath(top.path() + "/beside"));
  ASSERT_TRUE(QDir().mkpath(own + "/build"));
  for (const auto& [path, mode] :
       std::vector<std::pair<QString, mode_t>>{{top.path(), 0700},
                                               {closed, 0700},
                                               {closed + "/checkout", 0755},
                                               {build, 0755},
                                               {top.path() + "/beside", 0755},
                                               {own, 0700},
                                               {own + "/build", 0755}}) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
  }
  for (const QString& file :
       {build + "/marker", top.path() + "/beside/secret", own + "/build/marker"}) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("readable\n");
    out.close();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  }
  const velquor_test::Account other = velquor_program_test::unprivileged_account();
  const QStringList as_other = {"/usr/bin/setpriv", QStringLiteral("--reuid=%1").arg(other.uid),
                                QStringLiteral("--regid=%1").arg(other.gid), "--clear-groups"};
  struct Case {
    const char* what;
    bool covered;
    QStringList command;
    bool reaches;
    QString way;
  };
  const std::vector<Case> cases = {
      {"the build, plainly", false, {"/bin/cat", build + "/marker"}, false, build},
      {"the build, covered", true, {"/bin/cat", build + "/marker"}, true, build},
      {"a folder beside the way, covered",
       true,
       {"/bin/cat", top.path() + "/beside/secret"},
       false,
       build},
      {"the closed folder's list, covered", true, {"/bin/ls", top.path()}, false, build},
      {"a closed checkout given itself, plainly",
       false,
       {"/bin/cat", own + "/build/marker"},
       false,
       own},
      {"a closed checkout given itself, covered",
       true,
       {"/bin/cat", own + "/build/marker"},
       true,
       own}};
  for (const Case& each : cases) {
    QProcess process;
    if (each.covered) {
      process.start(QStringLiteral(VQ_SOURCE_DIR "/tests/support/run-past-closed-folders"),
                    QStringList{each.way, "--"} + as_other + each.command);
    } else {
      process.start(as_other.first(), as_other.mid(1) + each.command);
    }
    ASSERT_TRUE(process.waitForFinished(20000)) << each.what;
    EXPECT_EQ(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, each.reaches)
        << each.what << ": " << process.readAllStandardError().toStdString();
    if (each.reaches) EXPECT_EQ(process.readAllStandardOutput(), "readable\n") << each.what;
  }
  // Nothing of the cover is left: the folders are as closed as they were.
  for (const QString& path : {top.path(), closed, own}) {
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u) << path.toStdString();
  }
}

TEST_F(AppProgram, LoggingWritesTheStartupLinesInOrder) {
  start(first, {"--logging"});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();
  const QString logPath = home.path() + "/work/client.log";
  QStringList lines;
  QDeadlineTimer limit(20000);
  while (!limit.hasExpired()) {
    QFile file(logPath);
    if (file.open(QIODevice::ReadOnly)) {
      lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
      if (lines.join('\n').contains("RHI backend: ")) break;
    }
    QThread::msleep(50);
  }
  ASSERT_GE(lines.size(), 7) << lines.join('\n').toStdString();
  // "hh:mm:ss.mmm [Info ] " precedes each text.
  const auto text = [&](int i) { return lines[i].mid(lines[i].indexOf("] ") + 2); };
  EXPECT_TRUE(text(0).startsWith("Started: "));
  EXPECT_EQ(text(1), "Version: 5.23.2");
  EXPECT_TRUE(text(2).startsWith("Executable: "));
  EXPECT_TRUE(text(3).contains("("));
  EXPECT_TRUE(text(4).startsWith("Hardware concurrency: "));
  // Every argument, each followed by a blank (the loopback targets the fixture adds among them).
  EXPECT_EQ(text(5), "Arguments: " + on_the_machine({"--logging"}).join(' ') + ' ');
  EXPECT_TRUE(lines.join('\n').contains("libvelquor version: "));
}

TEST_F(AppProgram, WithoutLogOptionsNoLogFileIsCreated) {
  start(first, {});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();
  // The settings database opens after the instance server listens.
  const QString storage = home.path() + "/config/Velquor/storage.db";
  QDeadlineTimer limit(20000);
  while (!QFile::exists(storage) && !limit.hasExpired()) QThread::msleep(50);
  EXPECT_TRUE(QFile::exists(storage));
  EXPECT_FALSE(QFile::exists(home.path() + "/work/client.log"));
  // The settings hold the e-mail and the key opens the saved logins: for this user alone.
  EXPECT_EQ(mode_of(storage), 0600u);
  const QString key = dataFolder() + "/secret.key";
  QDeadlineTimer keyLimit(20000);
  while (!QFile::exists(key) && !keyLimit.hasExpired()) QThread::msleep(50);
  EXPECT_EQ(mode_of(key), 0600u);
}

TEST_F(AppProgram, HelpPrintsTheOptionTableAndExitsZero) {
  QProcess process;
  start(process, {"--help"});
  ASSERT_TRUE(process.waitForFinished(20000));
  EXPECT_EQ(process.exitCode(), 0);
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(out.startsWith("Allowed options:")) << out.toStdString();
  for (const char* text : {"--help", "Produce help message and exit", "--logging", "Enable logging",
                           "--platform-layer"}) {
    EXPECT_TRUE(out.contains(text)) << text;
  }
  EXPECT_FALSE(QDir(dataFolder()).exists()) << "help ends before anything is made";
}

// Unknown options are skipped but named, once each, on the standard error and in the log.
TEST_F(AppProgram, UnknownOptionsAreNamed) {
  start(first, {"--loging", "--logging", "--colour=blue", "-style", "fusion"});
  ASSERT_TRUE(wait_for_file_text(logPath(), "libvelquor version: ").contains("libvelquor"));
  const QString log = QFile::exists(logPath()) ? wait_for_file_text(logPath(), "") : QString();
  QString error;
  waitForError(first, "--colour", error);
  for (const char* option : {"--loging", "--colour"}) {
    const QString line = QStringLiteral("Unknown command-line option ignored: %1").arg(option);
    EXPECT_EQ(error.count("Velquor: " + line), 1) << error.toStdString();
    EXPECT_EQ(log.count(line), 1) << log.toStdString();
  }
  EXPECT_FALSE(error.contains("ignored: -style")) << "Qt's own options are Qt's";
}

TEST_F(AppProgram, StartsAndQuitsCleanlyOnEachPlatformLayer) {
  for (const char* layer : {"system", "sim"}) {
    SCOPED_TRACE(layer);
    const QString log = home.path() + "/work/client.log";
    QFile::remove(log);
    QProcess process;
    start(process, {"--logging", QStringLiteral("--platform-layer=%1").arg(layer)});
    ASSERT_TRUE(waitForServer(process, layer)) << process.readAllStandardError().toStdString();
    ASSERT_TRUE(wait_for_file_text(log, "RHI backend: ").contains("RHI backend: "))
        << "the user interface is up";

    process.terminate();
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString text = wait_for_file_text(log, "QApplication::exec returned");
    EXPECT_TRUE(text.contains("Termination requested"));
    EXPECT_TRUE(text.contains("QApplication::exec returned")) << "shut down in order";
    EXPECT_EQ(text.contains("Platform layer: sim"), QString(layer) == "sim");
    EXPECT_FALSE(serverIsListening(layer)) << "the activation server is gone";
  }
}

TEST_F(AppProgram, TwoSimulatedInstancesAreStillOne) {
  start(first, {"--logging", "--platform-layer=sim"});
  ASSERT_TRUE(waitForServer(first, "sim")) << first.readAllStandardError().toStdString();
  // The first instance answers once its window is up: while it still builds the window its
  // thread is busy (seconds in the sanitizer build on a loaded machine), and a second instance
  // that gets no answer within its time says the first did not answer (the failed hand-over's
  // own case).
  ASSERT_TRUE(wait_for_file_text(logPath(), "RHI backend: ").contains("RHI backend: "))
      << "the first instance's window is up";
  start(second, {"--platform-layer=sim"});
  ASSERT_TRUE(second.waitForFinished(20000));
  const QByteArray said = second.readAllStandardError();
  EXPECT_EQ(second.exitCode(), 0) << said.toStdString();
  EXPECT_TRUE(said.contains("Allowed only one running instance of the application"))
      << said.toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(AppProgram, ASimulatedAndASystemInstanceNeverShareASettingsFolder) {
  for (const auto& [running, starting] : {std::pair{"system", "sim"}, std::pair{"sim", "system"}}) {
    SCOPED_TRACE(starting);
    start(first, {QStringLiteral("--platform-layer=%1").arg(running)});
    ASSERT_TRUE(waitForServer(first, running)) << first.readAllStandardError().toStdString();
    start(second, {QStringLiteral("--platform-layer=%1").arg(starting)});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 1);
    const QString error = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(error.contains("Velquor: Velquor is already running with the settings folder " +
                               dataFolder() +
                               QStringLiteral(" (process %1)").arg(first.processId())))
        << error.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(20000));
  }
}

// setenv may replace the environment's array and free the old one while another thread walks
// it (the graphics driver's loader, while the shared OpenGL context is made), so the program
// writes its environment while it is the only thread.
TEST_F(AppProgram, TheEnvironmentIsWrittenBeforeAnyThreadStarts) {
  preloadProbe();
  start(first, {"--logging", "--platform-layer=sim", "--ws", "127.0.0.1:9"});
  ASSERT_TRUE(wait_for_file_text(logPath(), "RHI backend: ").contains("RHI backend: "))
      << "the user interface is up";
  stop(first);
  const QStringList changes = probeLines("environment");
  for (const char* name : {"QML_DISABLE_DISK_CACHE", "QT_QUICK_FLICKABLE_WHEEL_DECELERATION"}) {
    EXPECT_EQ(changes.filter(QStringLiteral(" %1 ").arg(name)).size(), 1)
        << name << " is set once: " << changes.join('\n').toStdString();
  }
  for (const QString& change : changes) {
    EXPECT_TRUE(change.endsWith(" threads=1")) << change.toStdString();
  }
}

// A first start creates its settings tables and writes its first settings in one commit of the
// settings file: with the two locks and the key file, 7 flushes to the disk (15 when each write
// committed on its own). What it wrote is on the disk when it has ended.
TEST_F(AppProgram, AFirstStartFlushesItsSettingsOnce) {
  preloadProbe();
  start(first, {"--logging", "--platform-layer=sim", "--ws", "127.0.0.1:9"});
  ASSERT_TRUE(wait_for_file_text(logPath(), "Enabling autostart (first run)")
                  .contains("Enabling autostart (first run)"))
      << "the first start's settings are written";
  stop(first);
  EXPECT_EQ(first.exitCode(), 0);
  const QStringList syncs = probeLines("sync");
  EXPECT_LE(syncs.size(), 10) << syncs.join('\n').toStdString();
  // Each commit ends with the file's own flush.
  EXPECT_EQ(std::count_if(syncs.begin(), syncs.end(),
                          [](const QString& sync) { return sync.endsWith("/storage.db"); }),
            1)
      << syncs.join('\n').toStdString();
  {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "first-start");
    database.setDatabaseName(dataFolder() + "/storage.db");
    ASSERT_TRUE(database.open());
    QSqlQuery query(database);
    ASSERT_TRUE(query.exec("SELECT name FROM general__integer"));
    QStringList names;
    while (query.next()) names << query.value(0).toString();
    EXPECT_TRUE(names.contains("autostart_default_applied")) << names.join(',').toStdString();
  }
  QSqlDatabase::removeDatabase("first-start");
}

// The console shows the log's lines of every level, the routing library's Debug lines among
// them; Qt's own debug lines stay off it.
TEST_F(AppProgram, TheConsoleShowsTheLogsDebugLines) {
  start(first, {"--logging", "--log-to-console", "--platform-layer=sim", "--ws", "127.0.0.1:9"});
  const QString log = wait_for_file_text(logPath(), "[Debug] [libvelquor] ");
  ASSERT_TRUE(log.contains("[Debug] [libvelquor] ")) << log.toStdString();
  ASSERT_TRUE(log.contains("[Debug] [GeneralSettings] Enabling autostart (first run)"));
  stop(first);
  const QString console = QString::fromUtf8(first.readAllStandardError());
  const QString library = log.mid(log.indexOf("[Debug] [libvelquor] ") + 8).section('\n', 0, 0);
  for (const QString& line :
       {library, QStringLiteral("[GeneralSettings] Enabling autostart (first run)"),
        QStringLiteral("Started: ")}) {
    EXPECT_TRUE(console.contains(line)) << line.toStdString() << "\n" << console.toStdString();
  }
}

// After a resume the log says what woke the computer, or once that this system cannot tell, and
// never in Windows' words. logind is a stand-in on a system bus of the test's own that announces
// the resume as logind does (PrepareForSleep(false)).
TEST_F(AppProgram, AfterAResumeTheLogSaysWhatWokeTheComputer) {
  PrivateBus bus;
  const QString address = bus.start();
  if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
  QDBusConnection logind =
      QDBusConnection::connectToBus(address, QStringLiteral("logind-stand-in"));
  ASSERT_TRUE(logind.isConnected());
  ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
  env.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
  start(first, {"--logging"});
  ASSERT_TRUE(wait_for_file_text(logPath(), "RHI backend: ").contains("RHI backend: "));
  const auto resume = [&logind] {
    QDBusMessage resumed = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"));
    resumed << false;
    return logind.send(resumed);
  };
  const auto read_log = [this] {
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  const QString heard = QStringLiteral("[Window] resume: scheduling DPI re-sync");
  // Resumes until the window hears one (it listens from its start on), then two more.
  QDeadlineTimer limit(20000);
  while (!read_log().contains(heard) && !limit.hasExpired()) {
    ASSERT_TRUE(resume());
    QThread::msleep(100);
  }
  const qsizetype before = read_log().count(heard);
  ASSERT_GE(before, 1) << "no resume was heard";
  ASSERT_TRUE(resume());
  ASSERT_TRUE(resume());
  while (read_log().count(heard) < before + 2 && !limit.hasExpired()) QThread::msleep(50);
  ASSERT_GE(read_log().count(heard), before + 2);
  // The quit waits for the last report.
  stop(first);
  const QString log = read_log();
  const QString told = QStringLiteral("[Info ] [PowerConfig] Wake source:\n");
  const QString cannot = QStringLiteral(
      "[Info ] [PowerConfig] What woke the computer is not available on this system: ");
  EXPECT_TRUE(log.contains(told) || log.count(cannot) == 1) << log.toStdString();
  EXPECT_LE(log.count(cannot), 1) << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("powercfg"))) << log.toStdString();
}

// What the start would check on Windows and this system does not have (a crash handler, the
// access-token rights of the system monitor) is said once, as information, not warned about.
TEST_F(AppProgram, WhatThisSystemLacksIsSaidOnceAsInformation) {
  start(first, {"--logging", "--ws", "127.0.0.1:9"});
  const QString log = wait_for_file_text(logPath(), "RHI backend: ");
  ASSERT_TRUE(log.contains("RHI backend: ")) << "the user interface is up";
  for (const char* line :
       {"[Info ] Crash reports are not available on this system: no crash handler is built for it",
        "[Info ] [SystemMonitor] This system has no uiAccess right, runasadmin compatibility layer "
        "or secure location for it: none is checked"}) {
    EXPECT_EQ(log.count(line), 1) << line << "\n" << log.toStdString();
  }
  for (const char* fault : {"Could not set up crash handler", "uiAccess not granted",
                            "NOT in a secure location", "token state", "RUNASADMIN"}) {
    EXPECT_FALSE(log.contains(fault)) << fault;
  }
  // Nor does the log speak of Windows' facilities as if this system had them.
  for (const char* windows : {"WMI", "nvml.dll", "handler.exe", ".exe"}) {
    EXPECT_FALSE(log.contains(windows)) << windows << "\n" << log.toStdString();
  }
}

// The built-in texts that are stored hidden appear in the program's file neither as plain bytes
// nor as the UTF-16 of a Qt string literal: the games-mapping document, the default service,
// portal and captcha settings, the statistics path, the speed test's addresses, the sign-on
// defaults, the two-factor and password-change requests and the expired-session log lines.
TEST(ProgramFile, HoldsNoTextThatIsStoredHidden) {
  QFile program(QStringLiteral(VQ_VELQUOR_BINARY));
  ASSERT_TRUE(program.open(QIODevice::ReadOnly));
  const QByteArray bytes = program.readAll();
  for (const char* text : {"DemoArena/Binaries/DemoArena.exe",
                           "https://ws.velquor.invalid",
                           "https://portal.velquor.invalid",
                           "/portal-api/",
                           "staging.velquor.invalid",
                           "velquor-recaptcha-site-key",
                           "velquor-recaptcha-staging-key",
                           "/v2/stats/me",
                           "speed.velquor.net",
                           "/speedtest/latency.txt",
                           "/v2/auth/two-factor/verify",
                           "/v2/auth/two-factor/resend",
                           "challenge_expired",
                           "oauth2.googleapis.com",
                           "accounts.google.com/o/oauth2",
                           "apps.googleusercontent.com",
                           "discord.com/oauth2",
                           "/google/link/init/",
                           "The service ended this session",
                           "Cannot schedule the logout"}) {
    const QString plain = QString::fromLatin1(text);
    const QByteArray wide(reinterpret_cast<const char*>(plain.utf16()), plain.size() * 2);
    EXPECT_FALSE(bytes.contains(plain.toLatin1())) << text;
    EXPECT_FALSE(bytes.contains(wide)) << text << " (UTF-16)";
  }
}

TEST_F(AppProgram, UnknownPlatformLayerIsAStartupError) {
  QProcess process;
  start(process, {"--platform-layer=windows"});
  ASSERT_TRUE(process.waitForFinished(20000));
  EXPECT_NE(process.exitCode(), 0);
  EXPECT_TRUE(process.readAllStandardError().contains("--platform-layer"));
}

// A listening socket on loopback that the test never accepts from (the system still completes
// connections to it), or only its port once closed again.
class LoopbackListener {
 public:
  explicit LoopbackListener(bool keep_open) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    if (!keep_open) close();
  }
  ~LoopbackListener() { close(); }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::uint16_t port() const { return port_; }
  // Whether a connection waits to be accepted.
  bool has_connection() const {
    pollfd poll{fd_, POLLIN, 0};
    return fd_ >= 0 && ::poll(&poll, 1, 0) == 1;
  }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

// A diagnostics receiver that is not there gives one message on the standard error and the
// status 1; one that never greets holds the start until its time limit, unless a termination
// request ends the start first.
TEST_F(AppProgram, DiagnosticsWithoutAReceiverEndsTheStartWithOneMessage) {
  {
    LoopbackListener gone(false);
    ASSERT_NE(gone.port(), 0);
    QProcess process;
    const QString address = QStringLiteral("127.0.0.1:%1").arg(gone.port());
    start(process, {"--platform-layer=sim", "--diagnostics=" + address});
    ASSERT_TRUE(process.waitForFinished(30000)) << "the start waits for ever";
    EXPECT_EQ(process.exitCode(), 1);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(error.count("Velquor: Cannot connect to the diagnostics server at " + address +
                          ": Connection refused"),
              1)
        << error.toStdString();
  }
  LoopbackListener silent(true);
  ASSERT_NE(silent.port(), 0);
  QProcess process;
  start(process,
        {"--platform-layer=sim", QStringLiteral("--diagnostics=127.0.0.1:%1").arg(silent.port())});
  QDeadlineTimer guard(20000);
  while (!silent.has_connection() && !guard.hasExpired()) QThread::msleep(20);
  ASSERT_TRUE(silent.has_connection());
  process.terminate();
  ASSERT_TRUE(process.waitForFinished(30000)) << "a termination request does not end the start";
  const QString error = QString::fromUtf8(process.readAllStandardError());
  EXPECT_TRUE(error.contains("Connection cancelled")) << error.toStdString();
}

TEST_F(AppProgram, FatalStartupErrorsEndWithNonZeroStatus) {
  struct Case {
    const char* name;
    QString blocker;  // a folder or file placed where start-up needs something else
    bool blockerIsFolder;
    QStringList args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"log file", "work/client.log", true, {"--logging"}, "Cannot open client.log in write mode"},
      {"settings", "config/Velquor", false, {}, "Cannot open disk storage: "},
      {"command line", "", false, {"--ws"}, "Failed to parse command-line arguments: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = home.path() + "/" + c.blocker;
    if (!c.blocker.isEmpty()) {
      QDir(path).removeRecursively();  // an earlier case's run may have made it
      if (c.blockerIsFolder) {
        ASSERT_TRUE(QDir().mkpath(path));
      } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      }
    }
    // Offscreen nobody could close a message box, so none is shown; told to show and close it
    // at once, the program reports that it did.
    for (const bool boxes : {false, true}) {
      SCOPED_TRACE(boxes ? "message boxes closed at once" : "offscreen");
      if (boxes) env.insert("VELQUOR_AUTO_CLOSE_MESSAGE_BOXES", "1");
      QProcess process;
      start(process, c.args);
      ASSERT_TRUE(process.waitForFinished(20000));
      env.remove("VELQUOR_AUTO_CLOSE_MESSAGE_BOXES");
      EXPECT_NE(process.exitCode(), 0);
      const QString error = QString::fromUtf8(process.readAllStandardError());
      EXPECT_TRUE(error.contains(QStringLiteral("Velquor: ") + c.message)) << error.toStdString();
      EXPECT_EQ(error.contains(QStringLiteral("Velquor: message box: ") + c.message), boxes)
          << error.toStdString();
    }
    if (!c.blocker.isEmpty()) {
      if (c.blockerIsFolder) {
        QDir(path).removeRecursively();
      } else {
        QFile::remove(path);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
