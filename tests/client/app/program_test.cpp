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
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/client/app/program_fixture.h"
#include "tests/client/platform/private_bus.h"
#include "tests/support/test_sockets.h"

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

// A later start during the running instance's end, while that instance still holds the settings
// folder (held here at the folder lock's removal, the end's last step but the instance lock),
// waits for it and starts once it has gone: it never takes the instance lock only to find the
// folder held and end with "already running".
TEST_F(AppProgram, AStartDuringTheEndStartsOnceTheFirstHasGone) {
  const QString folderLock = dataFolder() + "/velquor.lock";
  const QString release = home.path() + "/end-released";
  preloadProbe();
  env.insert("VQ_PROBE_HOLD_REMOVAL", folderLock);
  env.insert("VQ_PROBE_HOLD_RELEASE", release);
  start(first, {});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();
  first.terminate();
  ASSERT_TRUE(wait_for_file_text(probeReport(), "held ").contains("held " + folderLock))
      << "the first instance stands in its end, the settings folder still held";
  ASSERT_TRUE(QFile::exists(folderLock));

  for (const char* name : {"LD_PRELOAD", "VQ_PROBE_HOLD_REMOVAL", "VQ_PROBE_HOLD_RELEASE"}) {
    env.remove(QString::fromLatin1(name));
  }
  start(second, {});
  QString error;
  const bool waits = waitForError(second, "Allowed only one running instance", error);
  EXPECT_FALSE(error.contains("already running")) << error.toStdString();
  ASSERT_TRUE(waits) << "the later start waits for the ending instance: " << error.toStdString();

  QFile released(release);
  ASSERT_TRUE(released.open(QIODevice::WriteOnly));
  released.close();
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
  ASSERT_TRUE(waitForServer(second)) << "the later start starts once the first has gone: "
                                     << second.readAllStandardError().toStdString();
  EXPECT_EQ(second.state(), QProcess::Running);
  error += QString::fromUtf8(second.readAllStandardError());
  EXPECT_FALSE(error.contains("already running")) << error.toStdString();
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
  // The routing library's version as the build gives it.
  const QString library = QStringLiteral("] libvelquor version: " VQ_LIBRARY_VERSION);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
    return line.endsWith(library);
  })) << lines.join('\n').toStdString();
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
                           "--platform-layer", "--dont-ignore-19216800",
                           "traffic to the address range '192.168.0.0/16' (a local network) is not "
                           "routed"}) {
    // The table wraps its descriptions.
    EXPECT_TRUE(out.simplified().contains(text)) << text;
  }
  // Each option says what it does on this system, where no Windows filter driver runs.
  for (const char* windows : {"Windows", "Packet Filter", "userspace"}) {
    EXPECT_FALSE(out.contains(windows)) << windows << "\n" << out.toStdString();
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
  // The QML disk cache flushes each compiled file it writes, on the first start after a build or
  // with an empty cache: those flushes are not the settings'.
  QStringList syncs = probeLines("sync");
  syncs.removeIf([](const QString& sync) { return sync.contains(QLatin1String("/qmlcache/")); });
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
        "[Info ] [SystemMonitor] This system grants programs no right of their own to draw over "
        "full-screen games: none is checked",
        "[Info ] Performance counters switch: not available on this system, which loads no "
        "performance counter libraries into programs"}) {
    EXPECT_EQ(log.count(line), 1) << line << "\n" << log.toStdString();
  }
  for (const char* fault : {"Could not set up crash handler", "uiAccess not granted",
                            "NOT in a secure location", "token state", "RUNASADMIN"}) {
    EXPECT_FALSE(log.contains(fault)) << fault;
  }
  // Nor does the log speak of Windows' facilities as if this system had them.
  for (const char* windows : {"WMI", "nvml.dll", "handler.exe", ".exe", "uiAccess", "runasadmin",
                              "Windows Performance", "NTFS"}) {
    EXPECT_FALSE(log.contains(windows)) << windows << "\n" << log.toStdString();
  }
}

// A hidden literal of the program's sources: the file (below the source folder) and the text.
struct HiddenLiteralUse {
  std::string file;
  std::string text;
};

// Reads the string literal or the adjacent literals that begin at `at` (ordinary ones with the
// escapes the sources use, raw ones); false when no literal stands there or it cannot be read.
bool read_string_literals(const std::string& source, std::size_t at, std::string& text) {
  const auto skip_space = [&] {
    while (at < source.size() && std::isspace(static_cast<unsigned char>(source[at]))) ++at;
  };
  skip_space();
  bool read = false;
  for (;;) {
    if (source.compare(at, 2, "R\"") == 0) {
      const std::size_t open = source.find('(', at + 2);
      if (open == std::string::npos) return false;
      const std::string end = ")" + source.substr(at + 2, open - at - 2) + "\"";
      const std::size_t close = source.find(end, open + 1);
      if (close == std::string::npos) return false;
      text += source.substr(open + 1, close - open - 1);
      at = close + end.size();
    } else if (at < source.size() && source[at] == '"') {
      for (++at; at < source.size() && source[at] != '"'; ++at) {
        if (source[at] != '\\') {
          text += source[at];
          continue;
        }
        if (++at == source.size()) return false;
        switch (source[at]) {
          case 'n':
            text += '\n';
            break;
          case 't':
            text += '\t';
            break;
          case '0':
            text += '\0';
            break;
          case '\\':
          case '"':
          case '\'':
            text += source[at];
            break;
          default:
            return false;
        }
      }
      if (at == source.size()) return false;
      ++at;
    } else {
      return read;
    }
    read = true;
    skip_space();
  }
}

// Every hidden literal of the program's sources: the texts (VQ_HIDDEN_LITERAL) and the data
// blocks (hide_literal), so that a literal hidden from now on is checked too. A use whose text
// cannot be read is a failure of the case.
std::vector<HiddenLiteralUse> hidden_literals_of_the_sources() {
  namespace fs = std::filesystem;
  const fs::path root(VQ_SOURCE_DIR);
  std::vector<HiddenLiteralUse> uses;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "client")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) {
      continue;
    }
    const std::string file = fs::relative(path, root).generic_string();
    // Where the two are defined, for a text that their callers give.
    if (file == "client/common/hidden_literals.h") continue;
    std::ifstream stream(path);
    const std::string source((std::istreambuf_iterator<char>(stream)),
                             std::istreambuf_iterator<char>());
    for (const std::string marker : {"VQ_HIDDEN_LITERAL(", "hide_literal("}) {
      for (std::size_t at = source.find(marker); at != std::string::npos;
           at = source.find(marker, at + 1)) {
        std::string text;
        if (!read_string_literals(source, at + marker.size(), text)) {
          ADD_FAILURE() << file << ": a hidden literal whose text this case cannot read";
          continue;
        }
        uses.push_back({file, text});
      }
    }
  }
  return uses;
}

// What the program keeps hidden, by the features that use it, each with the source that holds
// its hidden texts. The processor queries of the system's management interface have no
// counterpart on this system; the main QML controller's authenticated request carries only
// words of HTTP (below).
struct FeatureWithHiddenTexts {
  const char* feature;
  const char* file;
};
const FeatureWithHiddenTexts kFeaturesWithHiddenTexts[] = {
    {"the default web-service address and the portal path", "client/app/client_core.cpp"},
    {"the statistics", "client/app/client_core_notices.cpp"},
    {"the apps table", "client/apps/apps_registry.cpp"},
    {"the ping-rule request", "client/routing/ping_rule_monitor.cpp"},
    {"the game request", "client/pingers/game_request_controller.cpp"},
    {"the login controller's requests", "client/account/login_controller.cpp"},
    {"the single sign-on's settings and addresses", "client/settings/disk_storage.h"},
    {"the two-factor service", "client/account/remote_2fa_service.cpp"},
    {"the analytics sender's address", "client/http/tallyport.cpp"},
    {"the notifications receiver", "client/remote/notifications_receiver.cpp"},
    {"the banner request", "client/remote/remote_banners.cpp"},
    {"the survey requests", "client/remote/remote_surveys.cpp"},
    {"the remote configuration", "client/remote/remote_config.cpp"},
    {"the update check", "client/remote/app_updater.cpp"},
    {"the public-address request", "client/netenv/ip_info.cpp"},
    {"the ping monitoring", "client/quality/ping_monitor.cpp"},
    {"the event service", "client/quality/event_service.cpp"},
    {"the speed test", "client/diagnostics/speedtest.cpp"},
    {"the diagnostics handshake", "client/diagnostics/diagnostics.cpp"},
    {"the games-mapping document", "client/discovery/app_scanner.cpp"},
    {"the game-engine optimization table", "client/tweaks/unreal_presets.cpp"},
    {"the RAM-cleanup whitelist", "client/tweaks/ram_cleanup.cpp"},
    {"the crash reporter", "client/app/crash_reporter.cpp"},
};

// Hidden texts that the program also carries in the open, so that no hiding could keep them out
// of its file: words of HTTP (header names, the token's prefix, a content type, path signs),
// ordinary words (the crash report's annotations, the client kind, a log line's word), the
// password change's member names (also the parameter names of LoginController::changePassword in
// Qt's meta data) and a notice whose translation is looked up by its source text.
const std::set<std::string> kAlsoInTheOpen = {
    "Authorization",
    "Bearer ",
    "application/json",
    "/",
    "?",
    "/login",
    "desktop",
    "surveys",
    "cooldown",
    "version",
    "product",
    "platform",
    "channel",
    "release",
    "Velquor",
    "linux",
    "oldPassword",
    "newPassword",
    "Your password has expired. Please log in again and change it."};

// Whether `bytes` hold `text` other than as the start of a longer name: a debug build keeps the
// names of its symbols (fmt's invalid_code_point), which are not the text.
bool holds_text(const QByteArray& bytes, const QByteArray& text) {
  for (qsizetype at = bytes.indexOf(text); at >= 0; at = bytes.indexOf(text, at + 1)) {
    const qsizetype after = at + text.size();
    if (after == bytes.size()) return true;
    const char next = bytes[after];
    if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_') return true;
  }
  return false;
}

// The built-in texts that are stored hidden appear in the program's file neither as plain bytes
// nor as the UTF-16 of a Qt string literal; and every feature that stores texts hidden does.
TEST(ProgramFile, HoldsNoTextThatIsStoredHidden) {
  const std::vector<HiddenLiteralUse> uses = hidden_literals_of_the_sources();
  for (const FeatureWithHiddenTexts& feature : kFeaturesWithHiddenTexts) {
    EXPECT_TRUE(std::any_of(uses.begin(), uses.end(),
                            [&](const HiddenLiteralUse& use) { return use.file == feature.file; }))
        << feature.feature << " (" << feature.file << ") stores no text hidden";
  }
  for (const std::string& open : kAlsoInTheOpen) {
    EXPECT_TRUE(std::any_of(uses.begin(), uses.end(),
                            [&](const HiddenLiteralUse& use) { return use.text == open; }))
        << "\"" << open << "\" is no longer a hidden literal";
  }
  QFile program(QStringLiteral(VQ_VELQUOR_BINARY));
  ASSERT_TRUE(program.open(QIODevice::ReadOnly));
  const QByteArray bytes = program.readAll();
  for (const HiddenLiteralUse& use : uses) {
    if (kAlsoInTheOpen.count(use.text) != 0) continue;
    const QByteArray plain = QByteArray::fromStdString(use.text);
    const QString text = QString::fromUtf8(plain);
    const QByteArray wide(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_FALSE(holds_text(bytes, plain)) << use.file << ": " << use.text.substr(0, 80);
    EXPECT_FALSE(bytes.contains(wide)) << use.file << ": " << use.text.substr(0, 80) << " (UTF-16)";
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
// connections to it).
class LoopbackListener {
 public:
  LoopbackListener() {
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
    const velquor_test::RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    QProcess process;
    const QString address = QStringLiteral("127.0.0.1:%1").arg(refusing.port());
    start(process, {"--platform-layer=sim", "--diagnostics=" + address});
    ASSERT_TRUE(process.waitForFinished(30000)) << "the start waits for ever";
    EXPECT_EQ(process.exitCode(), 1);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(error.count("Velquor: Cannot connect to the diagnostics server at " + address +
                          ": Connection refused"),
              1)
        << error.toStdString();
  }
  LoopbackListener silent;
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
