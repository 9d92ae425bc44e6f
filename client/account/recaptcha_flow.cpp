#include "client/account/recaptcha_flow.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include "client/log/log.h"

namespace {

// The main QML module's resource folder.
constexpr char kResourcePrefix[] = ":/qt/qml/velquor/";

QByteArray load(const char* name, bool text) {
  const QString path = QString::fromLatin1(kResourcePrefix) + QLatin1String(name);
  QFile file(path);
  if (!file.open(text ? QIODevice::ReadOnly | QIODevice::Text : QIODevice::ReadOnly)) {
    if (log_exists()) log_error("Recaptcha asset not found at:" + path.toStdString());
    return {};
  }
  return file.readAll();
}

const QByteArray& logo() {
  static const QByteArray bytes = load("content/assets/html/recaptcha-logo.png", false);
  return bytes;
}

// The page with its logo written into it: the web view shows the logo with the page instead of
// asking the server for it once the page is read, a second round trip before the page counts as
// loaded. Without its logo the page asks for it still (and is answered "not found").
const QByteArray& page_template() {
  static const QByteArray page = [] {
    QByteArray text = load("content/assets/html/recaptcha.html", true);
    return text.replace("{{LOGO}}", logo().isEmpty()
                                        ? QByteArray("/logo.png")
                                        : "data:image/png;base64," + logo().toBase64());
  }();
  return page;
}

void write_content(QTcpSocket& socket, const QByteArray& type, const QByteArray& body) {
  socket.write("HTTP/1.1 200 OK\r\nContent-Type: " + type +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
  socket.write(body);
}

}  // namespace

RecaptchaFlow::RecaptchaFlow(QObject* parent) : QObject(parent) {}

bool RecaptchaFlow::isListening() const { return server_ && server_->isListening(); }

quint16 RecaptchaFlow::port() const { return server_ ? server_->serverPort() : 0; }

bool RecaptchaFlow::start() {
  if (server_) stop();
  auto* server = new QTcpServer(this);
  server_ = server;
  connect(server, &QTcpServer::newConnection, this, &RecaptchaFlow::handleNewConnection);
  if (!server->listen(QHostAddress::LocalHost, 0)) {
    emit errorOccurred(tr("Unable to start local server"));
    return false;
  }
  callbackServed_ = false;
  state_ = QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
           QByteArray::number(QRandomGenerator::system()->generate64(), 16);
  emit urlReady(QStringLiteral("http://localhost:%1%2")
                    .arg(server->serverPort())
                    .arg(QStringLiteral("/recaptcha.html")));
  return true;
}

void RecaptchaFlow::stop() {
  if (!server_) return;
  server_->close();
  // Connections it had accepted end too: a stopped page answers nothing more.
  for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>()) socket->abort();
  server_->deleteLater();
  server_.clear();
  state_.clear();
}

QStringList RecaptchaFlow::providerHosts() {
  return {QStringLiteral("www.google.com"), QStringLiteral("www.gstatic.com")};
}

QByteArray RecaptchaFlow::escapeAttribute(const QString& text) {
  return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;")).toUtf8();
}

void RecaptchaFlow::handleNewConnection() {
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    connect(socket, &QTcpSocket::readyRead, this, &RecaptchaFlow::handleRequest);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void RecaptchaFlow::handleRequest() {
  auto* socket = qobject_cast<QTcpSocket*>(sender());
  if (!socket) return;
  if (!server_ || socket->parent() != server_) {
    socket->abort();
    return;
  }
  const QString text = QString::fromUtf8(socket->readAll());
  const QString first = text.split(QStringLiteral("\r\n")).value(0);
  const QStringList parts = first.split(QLatin1Char(' '));
  if (parts.size() < 2) return;
  const QString target = parts.at(1);
  const QByteArray port = QByteArray::number(server_ ? server_->serverPort() : 0);

  if (target.startsWith(QLatin1String("/recaptcha.html"))) {
    QByteArray page = page_template();
    if (page.isEmpty()) {
      socket->write("HTTP/1.1 404 Not Found\r\n\r\nFile not found");
      return;
    }
    page.replace("{{PORT}}", port);
    page.replace("{{STATE}}", state_);
    page.replace("{{SITEKEY}}", escapeAttribute(siteKey_));
    write_content(*socket, "text/html", page);
    return;
  }
  if (target.startsWith(QLatin1String("/logo.png"))) {
    if (logo().isEmpty()) {
      socket->write("HTTP/1.1 404 Not Found\r\n\r\n");
      return;
    }
    write_content(*socket, "image/png", logo());
    return;
  }
  if (target.startsWith(QLatin1String("/callback"))) {
    const QUrlQuery query(
        QUrl(QStringLiteral("http://localhost:") + QString::fromLatin1(port) + target));
    // Only the page of this start knows the state: another page's call changes nothing.
    if (state_.isEmpty() ||
        query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded).toUtf8() != state_) {
      socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
      return;
    }
    if (callbackServed_) {
      socket->write("HTTP/1.1 200 OK\r\n\r\n");
      return;
    }
    callbackServed_ = true;
    const QString token = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    socket->flush();
    if (token.isEmpty()) {
      emit errorOccurred(QStringLiteral("Token not found"));
    } else {
      emit finished(token);
    }
    return;
  }
  socket->write("HTTP/1.1 404 Not Found\r\n\r\n");
}
