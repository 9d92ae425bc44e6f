// Runs the real Velquor program: version output, single-instance activation, start-up log.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A private home for one case: the program's data, runtime and socket folders, and the working
// directory where "client.log" goes.
class AppProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    for (const char* sub : {"config", "runtime", "tmp", "work"}) {
      QDir(home.path()).mkpath(QString::fromLatin1(sub));
    }
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    env.insert("TMPDIR", home.path() + "/tmp");
    env.insert("QT_QPA_PLATFORM", "offscreen");
  }

  void TearDown() override {
    for (QProcess* process : {&first, &second}) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
      }
    }
  }

  void start(QProcess& process, const QStringList& args) {
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path() + "/work");
    process.start(QStringLiteral(VQ_VELQUOR_BINARY), args);
    ASSERT_TRUE(process.waitForStarted(10000));
  }

  QString serverPath() const { return home.path() + "/tmp/VelquorInstanceServer"; }

  bool serverIsListening() const {
    struct stat info {};
    return ::stat(serverPath().toLocal8Bit().constData(), &info) == 0 && S_ISSOCK(info.st_mode);
  }

  // Waits (with a hang guard) until the instance listens for activation.
  bool waitForServer(QProcess& instance) {
    QDeadlineTimer limit(20000);
    while (!serverIsListening() && !limit.hasExpired()) {
      if (instance.state() == QProcess::NotRunning) return false;
      QThread::msleep(50);
    }
    return serverIsListening();
  }
  bool waitForServer() { return waitForServer(first); }

  QTemporaryDir home;
  QProcessEnvironment env;
  QProcess first;
  QProcess second;
};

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

TEST_F(AppProgram, StaleServerSocketIsReplaced) {
  {
    QFile stale(serverPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
  }
  start(first, {});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();
  start(second, {});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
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
  EXPECT_EQ(text(5), "Arguments: --logging ");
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
}

// Reads the log in the working folder once it holds `text` (with a hang guard).
QString wait_for_log(const QString& path, const QString& text) {
  QString content;
  QDeadlineTimer limit(20000);
  while (!limit.hasExpired()) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) content = QString::fromUtf8(file.readAll());
    if (content.contains(text)) break;
    QThread::msleep(50);
  }
  return content;
}

TEST_F(AppProgram, StartsAndQuitsCleanlyOnEachPlatformLayer) {
  for (const char* layer : {"system", "sim"}) {
    SCOPED_TRACE(layer);
    const QString log = home.path() + "/work/client.log";
    QFile::remove(log);
    QProcess process;
    start(process, {"--logging", QStringLiteral("--platform-layer=%1").arg(layer)});
    ASSERT_TRUE(waitForServer(process)) << process.readAllStandardError().toStdString();
    ASSERT_TRUE(wait_for_log(log, "RHI backend: ").contains("RHI backend: "))
        << "the user interface is up";

    process.terminate();
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString text = wait_for_log(log, "QApplication::exec returned");
    EXPECT_TRUE(text.contains("Termination requested"));
    EXPECT_TRUE(text.contains("QApplication::exec returned")) << "shut down in order";
    EXPECT_EQ(text.contains("Platform layer: sim"), QString(layer) == "sim");
    EXPECT_FALSE(serverIsListening()) << "the activation server is gone";
  }
}

TEST_F(AppProgram, TwoSimulatedInstancesAreStillOne) {
  start(first, {"--platform-layer=sim"});
  ASSERT_TRUE(waitForServer()) << first.readAllStandardError().toStdString();
  start(second, {"--platform-layer=sim"});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains(
      "Allowed only one running instance of the application"));
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(AppProgram, UnknownPlatformLayerIsAStartupError) {
  QProcess process;
  start(process, {"--platform-layer=windows"});
  ASSERT_TRUE(process.waitForFinished(20000));
  EXPECT_NE(process.exitCode(), 0);
  EXPECT_TRUE(process.readAllStandardError().contains("--platform-layer"));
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
    QProcess process;
    start(process, c.args);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().contains(c.message));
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
