// Runs the real program with --verify-proxy-rule on rule files: it reports and ends by itself,
// whatever the file, and a message box never holds it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class VerifyProxyRuleProgram : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    for (const char* sub : {"config", "runtime", "tmp", "work"}) {
      QDir(home.path()).mkpath(QString::fromLatin1(sub));
    }
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  struct Run {
    QString log;
    QByteArray output;
    int status = -1;
  };

  // Runs the program on `path`: its log, standard output and exit status; fails the case when it
  // does not end.
  Run verify(const QString& path) {
    QFile::remove(home.path() + "/work/client.log");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    env.insert("TMPDIR", home.path() + "/tmp");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path() + "/work");
    process.start(QStringLiteral(VQ_VELQUOR_BINARY),
                  {"--logging", "--platform-layer=sim", "--verify-proxy-rule", path});
    EXPECT_TRUE(process.waitForStarted(10000));
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << "the program did not end";
    if (!finished) {
      process.kill();
      process.waitForFinished(5000);
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    Run run;
    run.status = process.exitCode();
    run.output = process.readAllStandardOutput();
    QFile log(home.path() + "/work/client.log");
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    run.log = QString::fromUtf8(log.readAll());
    return run;
  }

  QString write(const char* name, const QByteArray& content) {
    const QString path = home.path() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  QTemporaryDir home;
};

TEST_F(VerifyProxyRuleProgram, ReportsEveryKindOfFile) {
  struct Case {
    QString path;
    const char* report;
  };
  const Case cases[] = {
      {write("good.txt",
             "[launcher] proxify udp via 2 udp { file: game.exe; remote_port: "
             "27015-27030; }\ndefault { tcp_bridges: 2; }\n"),
       "Success"},
      {write("empty.txt", ""), "Success"},
      {write("errors.txt", "proxify { colour: blue; }\npass {"),
       "Error:\r\nRule was not parsed or parsed incompletely: Unknown key: colour\r\n"
       "Rule was not parsed or parsed incompletely: Rule `pass` at line 2, column 1 is not "
       "closed at the end of the text and was left out\r\n"},
      {write("syntax.txt", "drop { remote_port: 80 }"),
       "Error:\r\nCannot parse token: } (line 1, column 24)\r\n"},
      {home.path() + "/missing.txt", "Exception opening/reading file"},
      {home.path(), "Exception opening/reading file"},
      {write("latin1.txt", "proxify { file: caf\xe9.exe; }\n"),
       "Error:\r\nThe file is not UTF-8 text (line 1)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const Run run = verify(c.path);
    EXPECT_TRUE(run.log.contains(QString::fromUtf8(c.report))) << run.log.toStdString();
    EXPECT_FALSE(run.log.contains("not verified")) << run.log.toStdString();
    // The report on the standard output too, and the status says whether the file is sound.
    EXPECT_TRUE(run.output.contains(c.report)) << run.output.toStdString();
    EXPECT_EQ(run.status, std::string(c.report) == "Success" ? 0 : 1);
  }
}

}  // namespace
