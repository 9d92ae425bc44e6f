#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <signal.h>

// A message bus of the test's own (a dbus-daemon of its own configuration), on which stand-ins of
// the system's services register and the code under test calls them. It goes with the object.
class PrivateBus {
 public:
  PrivateBus() = default;
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  ~PrivateBus() {
    resume();
    daemon_.kill();
    daemon_.waitForFinished();
  }

  // Starts the bus; its address, or empty when no dbus-daemon could start here.
  QString start() {
    if (!folder_.isValid()) return {};
    QFile config(folder_.filePath("bus.conf"));
    if (!config.open(QIODevice::WriteOnly)) return {};
    config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                                "Configuration 1.0//EN\" \"http://www.freedesktop.org/standards/"
                                "dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</type>"
                                "<listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                "<policy context=\"default\"><allow send_destination=\"*\" "
                                "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                "<allow own=\"*\"/></policy></busconfig>")
                     .arg(folder_.path())
                     .toUtf8());
    config.close();
    daemon_.start(QStringLiteral("/usr/bin/dbus-daemon"),
                  {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(20000)) return {};
    return QString::fromUtf8(daemon_.readLine()).trimmed();
  }

  // The bus stops answering anyone (a bus that hangs) until resume(); its connections stay.
  void pause() {
    if (daemon_.processId() > 0) ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP);
  }
  void resume() {
    if (daemon_.processId() > 0) ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
  }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
};
