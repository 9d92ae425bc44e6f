#pragma once

// Runs the real Velquor program as a child process in a private home of its own: its data,
// runtime and temporary folders, and the working folder where "client.log" goes.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "tests/client/support/unprivileged_user.h"

namespace velquor_program_test {

using velquor_test::Account;
using velquor_test::this_account;
using velquor_test::unprivileged_account;

// Hands a path to `account` (only root can); symbolic links themselves, not their targets.
inline void give(const QString& path, const Account& account) {
  if (::geteuid() != 0) return;
  ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), account.uid, account.gid), 0)
      << path.toStdString();
}

inline void give_tree(const QString& root, const Account& account) {
  give(root, account);
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) give(it.next(), account);
}

// Reads a file once it holds `text` (with a hang guard); the content read last otherwise.
inline QString wait_for_file_text(const QString& path, const QString& text) {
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

inline bool is_socket(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// A socket file alone may be one that a killed instance left behind: only a connection that is
// accepted tells that an instance listens. The connection carries nothing, which the instance
// ignores.
inline bool accepts_connections(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (native.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
  std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool accepted =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return accepted;
}

// A home for the program and the processes started in it.
class ProgramRunner {
 public:
  ~ProgramRunner() {
    for (QProcess* process : {&first, &second}) stop(*process);
  }

  // The private home, owned by `account`. Its runtime folder is private, as a session's is.
  void make_home(const Account& account) {
    ASSERT_TRUE(home.isValid());
    for (const char* sub : {"config", "runtime", "tmp", "work"}) {
      QDir(home.path()).mkpath(QString::fromLatin1(sub));
    }
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    give_tree(home.path(), account);
    this->account = account;
    env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    env.insert("TMPDIR", home.path() + "/tmp");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("VELQUOR_AUTO_CLOSE_MESSAGE_BOXES");
  }

  // Starts the program as this test's account. Another one is taken on by setpriv, started
  // through tests/support/run-past-closed-folders: that account reaches the build and its home
  // even below a folder closed to others (a checkout in a private folder, as `mktemp -d` makes).
  // Nothing the program reaches leaves the machine: every built-in address that a case does not
  // name itself is a loopback port where nothing answers (before the case's own options, so that
  // a case's last option stays its last).
  static QStringList on_the_machine(const QStringList& args) {
    static const std::pair<const char*, const char*> kTargets[] = {
        {"--ws", "127.0.0.1:9"},
        {"--eventservice", "127.0.0.1:9"},
        {"--portalapi", "127.0.0.1:9"},
        {"--speedtest", "127.0.0.1:9"},
        {"--dns-resolvers", "127.0.77.53"},
        {"--monitoring-cloud", "127.0.0.1:9"},
        {"--gateway-probe", "127.0.0.1:9"},
        {"--connectivity-probe", "127.0.0.1:9"}};
    QStringList targets;
    for (const auto& [option, address] : kTargets) {
      const QString name = QString::fromLatin1(option);
      const bool named = std::any_of(args.begin(), args.end(), [&](const QString& arg) {
        return arg == name || arg.startsWith(name + QLatin1Char('='));
      });
      if (!named) targets << name << QString::fromLatin1(address);
    }
    return targets + args;
  }

  void start(QProcess& process, const QStringList& given) {
    const QStringList args = on_the_machine(given);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path() + "/work");
    if (account == this_account()) {
      process.start(QStringLiteral(VQ_VELQUOR_BINARY), args);
    } else {
      process.start(
          QStringLiteral(VQ_SOURCE_DIR "/tests/support/run-past-closed-folders"),
          QStringList{QStringLiteral(VQ_BINARY_DIR), home.path(), QStringLiteral("--"),
                      QStringLiteral("/usr/bin/setpriv"),
                      QStringLiteral("--reuid=%1").arg(account.uid),
                      QStringLiteral("--regid=%1").arg(account.gid),
                      QStringLiteral("--clear-groups"), QStringLiteral(VQ_VELQUOR_BINARY)} +
              args);
    }
    ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
  }

  // Asks a running instance to quit, as a session end would, and waits for it.
  static void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(20000)) {
      process.kill();
      process.waitForFinished(5000);
    }
  }

  QString dataFolder() const { return home.path() + "/config/Velquor"; }
  QString logPath() const { return home.path() + "/work/client.log"; }
  // The activation sockets lie beside the instance locks, in the private runtime folder.
  QString serverPath(const char* layer = "system") const {
    return home.path() + (QString(layer) == "sim" ? "/runtime/velquor-sim-VelquorInstanceServer"
                                                  : "/runtime/VelquorInstanceServer");
  }
  QString lockPath() const {
    return home.path() + "/runtime/velquor-_40a0c09c-965f-4cc1-9c33-27055e8d75c4_.lock";
  }
  // The program's environment changes and disk flushes as tests/client/app/program_probe.cpp
  // writes them down, for the processes started after this call.
  QString probeReport() const { return home.path() + "/probe-report.txt"; }
  void preloadProbe() {
    env.insert("LD_PRELOAD", QStringLiteral(VQ_PROGRAM_PROBE));
    env.insert("VQ_PROBE_REPORT", probeReport());
    // A sanitizer build's runtime is then no longer the first library the program loads.
    QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
  }
  // The report's lines that begin with `kind` and a blank.
  QStringList probeLines(const QString& kind) const {
    QFile file(probeReport());
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      if (line.startsWith(kind + ' ')) lines << line;
    }
    return lines;
  }

  bool serverIsListening(const char* layer = "system") const {
    return accepts_connections(serverPath(layer));
  }

  // Waits (with a hang guard) until the instance listens for activation.
  bool waitForServer(QProcess& instance, const char* layer = "system") {
    QDeadlineTimer limit(20000);
    while (!serverIsListening(layer) && !limit.hasExpired()) {
      if (instance.state() == QProcess::NotRunning) return false;
      QThread::msleep(50);
    }
    return serverIsListening(layer);
  }
  bool waitForServer() { return waitForServer(first); }

  // Waits until the instance's standard error holds `text` or it ended (a hang guard, not a
  // timing assertion); everything it wrote so far is appended to `output`.
  static bool waitForError(QProcess& process, const QString& text, QString& output) {
    QDeadlineTimer limit(20000);
    while (!output.contains(text) && !limit.hasExpired()) {
      if (process.state() == QProcess::NotRunning) {
        output += QString::fromUtf8(process.readAllStandardError());
        break;
      }
      process.waitForReadyRead(50);
      output += QString::fromUtf8(process.readAllStandardError());
    }
    return output.contains(text);
  }

  QTemporaryDir home;
  Account account;
  QProcessEnvironment env;
  QProcess first;
  QProcess second;
};

class AppProgram : public ::testing::Test, public ProgramRunner {
 protected:
  void SetUp() override { make_home(this_account()); }
  void TearDown() override {
    for (QProcess* process : {&first, &second}) stop(*process);
  }
};

}  // namespace velquor_program_test
