// What the tools suites need beyond the analyzer's helpers: the usage events the tab sent, the
// clipboard, the URLs the program asked the system to open, files the save dialog wrote, and a
// route of several hops scripted on the simulated ICMP echo.
#include <QtQml/qqml.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "client/app/client_context.h"
#include "client/http/track_manager.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"
#include "tests/support/test_sockets.h"

namespace {

class ToolsTest : public QObject {
  Q_OBJECT

 public:
  ToolsTest() {
    TrackManager::setObserver([this](TrackReasons::Event event, const QVariantMap& props) {
      events_.append(QVariantMap{{QStringLiteral("event"), static_cast<int>(event)},
                                 {QStringLiteral("props"), props}});
    });
    for (const char* scheme : {"file", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
  }
  ~ToolsTest() override {
    TrackManager::setObserver({});
    for (const char* scheme : {"file", "https"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  // Every event that passed its checks, {event, props}, in order.
  Q_INVOKABLE QVariantList trackedEvents() const { return events_; }
  Q_INVOKABLE void clearTrackedEvents() { events_.clear(); }

  // The snackbar entries alive under `snackbar` (the Snackbar singleton), {name, title,
  // supportText, type}, oldest first.
  Q_INVOKABLE QVariantList snackbarEntries(QObject* snackbar) const {
    QVariantList entries;
    if (!snackbar) return entries;
    for (QObject* child : snackbar->children()) {
      const QVariant name = child->property("name");
      if (!name.isValid() || !child->property("supportText").isValid()) continue;
      entries.append(QVariantMap{{QStringLiteral("name"), name},
                                 {QStringLiteral("title"), child->property("title")},
                                 {QStringLiteral("supportText"), child->property("supportText")},
                                 {QStringLiteral("type"), child->property("type")}});
    }
    return entries;
  }

  Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
  Q_INVOKABLE void setClipboardText(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
  }

  Q_INVOKABLE QStringList openedUrls() const { return opened_; }
  Q_INVOKABLE void clearOpenedUrls() { opened_.clear(); }

  // A folder of this run for files the suite writes; `sub` inside it is made.
  Q_INVOKABLE QString tempPath(const QString& sub) const {
    const QString path = dir_.filePath(sub);
    QDir().mkpath(path);
    return path;
  }
  Q_INVOKABLE QString fileUrl(const QString& path) const {
    return QUrl::fromLocalFile(path).toString();
  }
  Q_INVOKABLE bool fileExists(const QString& path) const { return QFile::exists(path); }
  Q_INVOKABLE QString readFile(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
  }
  Q_INVOKABLE bool removeFile(const QString& path) const { return QFile::remove(path); }
  // Makes `path` a symbolic link to `target` (the kernel's always full /dev/full, say).
  Q_INVOKABLE bool linkFile(const QString& target, const QString& path) const {
    QFile::remove(path);
    return QFile::link(target, path);
  }
  // The next question a modal message box asks within five seconds (the save dialog's "already
  // exists. Do you want to replace it?") is answered Yes, as a user clicks it.
  Q_INVOKABLE void answerNextQuestionYes() {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [timer, tries = 0]() mutable {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr;
      if (yes) QTest::mouseClick(yes, Qt::LeftButton);
      if (yes || ++tries > 100) {
        timer->stop();
        timer->deleteLater();
      }
    });
    timer->start(50);
  }
  // Makes `path` a folder that the program cannot write into (0555).
  Q_INVOKABLE bool makeReadOnlyFolder(const QString& path) const {
    QDir().mkpath(path);
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup);
  }

  // The route the simulated echo answers along: hop n (TTL n) is `hops[n - 1]`, each
  // {ip, kind: "exceeded" | "unreachable" | "answer" | "silent", delay} ("answer": an echo reply
  // from `ip`, which need not be the target's address); a TTL past the list reaches the target,
  // which answers after `targetDelay` ms. An empty list: the target answers at TTL 1.
  Q_INVOKABLE bool setRoute(const QVariantList& hops, int targetDelay = 1) const {
    SimIcmpEcho* echo = simEcho();
    if (!echo) return false;
    echo->setScript(
        [hops, targetDelay](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
          SimIcmpEcho::Answer answer;
          const int index = static_cast<int>(request.ttl) - 1;
          if (index >= 0 && index < hops.size()) {
            const QVariantMap hop = hops[index].toMap();
            const QString kind = hop.value(QStringLiteral("kind")).toString();
            if (kind == QLatin1String("silent")) return std::nullopt;
            answer.delay = std::chrono::milliseconds(hop.value(QStringLiteral("delay"), 1).toInt());
            answer.reply.round_trip_ms = static_cast<int>(answer.delay.count());
            answer.reply.responder = QHostAddress(hop.value(QStringLiteral("ip")).toString());
            answer.reply.reply_ttl = 64;
            if (kind == QLatin1String("unreachable")) {
              answer.reply.status = IcmpEchoStatus::destination_unreachable;
              answer.reply.icmp_type = 3;
              answer.reply.icmp_code = 1;
            } else if (kind == QLatin1String("answer")) {
              answer.reply.status = IcmpEchoStatus::success;
              answer.reply.icmp_type = 0;
              answer.reply.icmp_code = 0;
            } else {
              answer.reply.status = IcmpEchoStatus::ttl_expired;
              answer.reply.icmp_type = 11;
              answer.reply.icmp_code = 0;
            }
            return answer;
          }
          answer.delay = std::chrono::milliseconds(targetDelay);
          answer.reply.status = IcmpEchoStatus::success;
          answer.reply.round_trip_ms = targetDelay;
          answer.reply.reply_ttl = 64;
          answer.reply.responder = request.target;
          answer.reply.icmp_type = 0;
          answer.reply.icmp_code = 0;
          return answer;
        });
    return true;
  }
  // A TCP listener on loopback for the rest of the run, on a free port; its port (0: none).
  Q_INVOKABLE int listenTcp() {
    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost, 0)) {
      delete server;
      return 0;
    }
    connect(server, &QTcpServer::newConnection, server, [server] {
      while (QTcpSocket* socket = server->nextPendingConnection()) socket->deleteLater();
    });
    return server->serverPort();
  }
  // A loopback port that refuses connections for the rest of the run (0: none).
  Q_INVOKABLE int closedTcpPort() const { return refusing_.port(); }

  Q_INVOKABLE bool clearRoute() const {
    SimIcmpEcho* echo = simEcho();
    if (!echo) return false;
    echo->setScript({});
    return true;
  }

 public slots:
  void openUrl(const QUrl& url) { opened_.append(url.toString()); }

 private:
  static SimIcmpEcho* simEcho() {
    ProgramUnderTest* program = program_under_test();
    return program ? dynamic_cast<SimIcmpEcho*>(program->context().platform().icmp_echo.get())
                   : nullptr;
  }

  QVariantList events_;
  QStringList opened_;
  QTemporaryDir dir_;
  const velquor_test::RefusingPort refusing_;
};

void registerToolsTestTypes() {
  qmlRegisterSingletonType<ToolsTest>(
      "ToolsTest", 1, 0, "ToolsTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new ToolsTest(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerToolsTestTypes)

#include "tools_ui_support.moc"
