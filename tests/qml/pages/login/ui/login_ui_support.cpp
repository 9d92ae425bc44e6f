// Test-only services of the login screens' suite over the program's core: the testbed's control
// resources, single sign-on pointed at the testbed's identity provider with a stand-in for the
// user's browser, and Qt WebEngine set up before the application object so that the captcha
// modal's web view runs. Module "LoginUiTest", singleton "LoginTestbed".
#include <QtQml/qqml.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include "client/account/login_controller.h"
#include "client/settings/disk_storage.h"
#include "tests/client/account/test_browser.h"
#include "tests/support/later_listen_port.h"

namespace {

// Before any application object exists: the web view's engine needs it (main of the runner is
// the harness's own).
const bool kWebEngineReady = [] {
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --single-process");
  QtWebEngineQuick::initialize();
  return true;
}();

class LoginTestbed : public QObject {
  Q_OBJECT
  // The testbed's HTTPS port (VelquorTest.testbedPort).
  Q_PROPERTY(int port MEMBER port_)
  Q_PROPERTY(QStringList openedUrls READ openedUrls)

 public:
  explicit LoginTestbed(QObject* parent = nullptr) : QObject(parent) {
    (void)kWebEngineReady;
    // No page of a test reaches a real browser: links and sign-in pages come here.
    for (const char* scheme : {"http", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser_, "openUrl");
  }
  ~LoginTestbed() override {
    for (const char* scheme : {"http", "https"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  QStringList openedUrls() const {
    QStringList list;
    for (const QUrl& url : browser_.opened) list.append(url.toString());
    return list;
  }

  // One request to the testbed: {"status": N, "body": text}. Blocking; the GUI thread's events
  // run meanwhile.
  Q_INVOKABLE QVariantMap request(const QString& method, const QString& path,
                                  const QString& body = QString()) {
    QNetworkRequest request(QUrl(QStringLiteral("https://localhost:%1%2").arg(port_).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network_.sendCustomRequest(request, method.toLatin1(), body.toUtf8());
    return finish(reply);
  }

  // A plain GET anywhere (the captcha page server): {"status": N (0 when nothing answered)}.
  Q_INVOKABLE QVariantMap get(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return finish(network_.get(request));
  }

  // Single sign-on of `controller` (the LoginController singleton) through the testbed's identity
  // provider, answered on a free loopback port.
  Q_INVOKABLE bool pointSingleSignOnAtTestbed(QObject* controller) {
    auto* login = qobject_cast<LoginController*>(controller);
    if (!login) return false;
    const quint16 port = velquor_test::later_listen_port();
    if (port == 0) return false;
    const QString base = QStringLiteral("https://localhost:%1").arg(port_);
    DiskStorage::Sso& sso = login->storage().sso;
    sso.callback_port.set_value(port);
    sso.google_authorization_url.set_value(base + QStringLiteral("/oauth2/authorize"));
    sso.google_token_url.set_value(base + QStringLiteral("/oauth2/token"));
    sso.discord_authorization_url.set_value(base + QStringLiteral("/oauth2/authorize"));
    sso.discord_token_url.set_value(base + QStringLiteral("/oauth2/token"));
    sso.portal_url.set_value(QStringLiteral("https://portal.testbed.invalid"));
    sso_ = &sso;
    return true;
  }

  // How long a sign-on waits for the browser's answer.
  Q_INVOKABLE void setSignOnTimeLimit(int seconds) {
    if (sso_) sso_->timeout_seconds.set_value(seconds);
  }
  // Another program holds the port of the sign-on's answer, until released.
  Q_INVOKABLE bool holdSignOnPort() {
    return sso_ && portHolder_.listen(QHostAddress::LocalHost,
                                      static_cast<quint16>(sso_->callback_port.value()));
  }
  Q_INVOKABLE void releaseSignOnPort() { portHolder_.close(); }

  // The user's part in the browser: the provider's page (the last one opened, or `address` where
  // the user opens it by hand) sends the browser on to the program's listener. The listener's
  // status (0 when it is gone).
  Q_INVOKABLE int followAuthorization(const QString& address = QString()) {
    if (address.isEmpty() && browser_.opened.empty()) return -1;
    QNetworkRequest provider(address.isEmpty() ? browser_.opened.back() : QUrl(address));
    provider.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network_.get(provider);
    waitFor(reply);
    const QUrl callback = reply->header(QNetworkRequest::LocationHeader).toUrl();
    reply->deleteLater();
    if (!callback.isValid()) return -1;
    return get(callback.toString()).value(QStringLiteral("status")).toInt();
  }

  Q_INVOKABLE void clearOpenedUrls() { browser_.opened.clear(); }
  // A desktop where no browser opens a page (false), or the stand-in browser again (true).
  Q_INVOKABLE void setBrowserPresent(bool present) {
    for (const char* scheme : {"http", "https"})
      browser_.serve(QString::fromLatin1(scheme), present);
  }

  // Milliseconds since this process started (for the start-up figures); -1 when unknown.
  Q_INVOKABLE double processAgeMs() const {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
    // The start time is field 22, after the command's parenthesised name.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    const double started = fields.at(19).toDouble() / double(::sysconf(_SC_CLK_TCK));
    const double now = uptime.readAll().split(' ').value(0).toDouble();
    return (now - started) * 1000;
  }

 private:
  static void waitFor(QNetworkReply* reply) {
    if (reply->isFinished()) return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Only a guard against a hang.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
  }

  static QVariantMap finish(QNetworkReply* reply) {
    waitFor(reply);
    QVariantMap answer{{QStringLiteral("status"),
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()},
                       {QStringLiteral("body"), QString::fromUtf8(reply->readAll())}};
    reply->deleteLater();
    return answer;
  }

  int port_ = 0;
  QNetworkAccessManager network_;
  SsoTestBrowser browser_;
  DiskStorage::Sso* sso_ = nullptr;
  QTcpServer portHolder_;
};

void registerLoginUiTestTypes() {
  qmlRegisterSingletonType<LoginTestbed>(
      "LoginUiTest", 1, 0, "LoginTestbed",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new LoginTestbed; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerLoginUiTestTypes)

#include "login_ui_support.moc"
