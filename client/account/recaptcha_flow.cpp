#include "client/account/recaptcha_flow.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <string>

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

constexpr char kPlainText[] = "text/plain; charset=utf-8";

using Request = RecaptchaFlow::Request;

Request refusal(int status, const char* phrase, const char* reason) {
  Request request;
  request.kind = Request::Kind::refused;
  request.status = status;
  request.phrase = phrase;
  request.reason = reason;
  return request;
}

// A character of a request line's method, target or version, and of a header's name.
bool visible(char c) { return c > 0x20 && c < 0x7f; }

bool all_visible(QByteArrayView text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), visible);
}

QByteArrayView trimmed(QByteArrayView text) {
  while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
  while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
  return text;
}

// Whether a line of the head ends in a line feed alone: the page's requests never do.
bool has_bare_line_feed(QByteArrayView head) {
  for (qsizetype i = 0; i < head.size(); ++i) {
    if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) return true;
  }
  return false;
}

}  // namespace

Request RecaptchaFlow::readRequest(QByteArrayView bytes, QByteArrayView state) {
  const qsizetype line_end = bytes.indexOf(QByteArrayView("\r\n"));
  const qsizetype head_end = bytes.indexOf(QByteArrayView("\r\n\r\n"));
  const QByteArrayView head =
      bytes.first(head_end >= 0 ? head_end + 2 : std::min(bytes.size(), kMaxRequestHead + 1));
  if (has_bare_line_feed(head)) return refusal(400, "Bad Request", "malformed line end");
  if (line_end < 0 || head_end < 0) {
    if (bytes.size() > kMaxRequestHead) {
      return refusal(431, "Request Header Fields Too Large", "request head too large");
    }
    if (line_end < 0) return {};
  }

  // "METHOD SP target SP HTTP/1.x", the target in origin form.
  const QByteArrayView line = bytes.first(line_end);
  const qsizetype first_space = line.indexOf(' ');
  const qsizetype second_space = first_space < 0 ? -1 : line.indexOf(' ', first_space + 1);
  if (second_space < 0) return refusal(400, "Bad Request", "malformed request line");
  const QByteArrayView method = line.first(first_space);
  const QByteArrayView target = line.sliced(first_space + 1, second_space - first_space - 1);
  const QByteArrayView version = line.sliced(second_space + 1);
  if (!all_visible(method) || !all_visible(target) || target.front() != '/' ||
      (version != "HTTP/1.1" && version != "HTTP/1.0")) {
    return refusal(400, "Bad Request", "malformed request line");
  }
  if (method != "GET" && method != "POST") {
    return refusal(405, "Method Not Allowed", "method not allowed");
  }
  if (head_end < 0) return {};
  if (head_end + 4 > kMaxRequestHead) {
    return refusal(431, "Request Header Fields Too Large", "request head too large");
  }

  qsizetype body = 0;
  bool has_length = false;
  for (qsizetype at = line_end + 2; at < head_end + 2;) {
    const qsizetype end = bytes.indexOf(QByteArrayView("\r\n"), at);
    const QByteArrayView header = bytes.sliced(at, end - at);
    at = end + 2;
    const qsizetype colon = header.indexOf(':');
    if (colon <= 0 || !all_visible(header.first(colon))) {
      return refusal(400, "Bad Request", "malformed header line");
    }
    const QByteArrayView name = header.first(colon);
    const QByteArrayView value = trimmed(header.sliced(colon + 1));
    if (name.compare(QByteArrayView("Transfer-Encoding"), Qt::CaseInsensitive) == 0) {
      return refusal(501, "Not Implemented", "transfer codings are not accepted");
    }
    if (name.compare(QByteArrayView("Content-Length"), Qt::CaseInsensitive) != 0) continue;
    if (value.isEmpty() ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return refusal(400, "Bad Request", "malformed content length");
    }
    // More digits than any bound has is too large, whatever they say.
    const qsizetype length = value.size() > 9 ? kMaxRequestBody + 1 : value.toLongLong();
    if (has_length && length != body) {
      return refusal(400, "Bad Request", "conflicting content lengths");
    }
    has_length = true;
    body = length;
  }
  if (body > kMaxRequestBody) return refusal(413, "Content Too Large", "request body too large");
  const qsizetype length = head_end + 4 + body;
  if (bytes.size() < length) return {};

  Request request;
  request.length = length;
  const qsizetype question = target.indexOf('?');
  const QByteArrayView path = question < 0 ? target : target.first(question);
  const QUrlQuery query(
      QString::fromLatin1(question < 0 ? QByteArrayView() : target.sliced(question + 1)));
  const bool page = path == "/recaptcha.html";
  const bool callback = path == "/callback";
  if (page || callback) {
    // Only the page of this start knows the state: another program's request changes nothing.
    if (state.isEmpty() ||
        query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded).toUtf8() != state) {
      return refusal(403, "Forbidden", "not this page's state");
    }
  }
  if (page) {
    request.kind = Request::Kind::page;
  } else if (callback) {
    request.kind = Request::Kind::callback;
    request.token = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
  } else if (path == "/logo.png") {
    request.kind = Request::Kind::logo;
  } else {
    request.kind = Request::Kind::not_found;
  }
  return request;
}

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
  emit urlReady(QStringLiteral("http://localhost:%1/recaptcha.html?state=%2")
                    .arg(server->serverPort())
                    .arg(QString::fromLatin1(state_)));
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
  pending_.clear();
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
    // Qt holds no more of a connection's bytes than one request of the page may have.
    socket->setReadBufferSize(kMaxRequestHead + kMaxRequestBody);
    connect(socket, &QTcpSocket::readyRead, this, &RecaptchaFlow::handleRequest);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { pending_.remove(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { pending_.remove(socket); });
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, this, [this, socket, idle] {
      handleIdle(*socket);
      // An answer that is not taken in time either ends the connection at the next timeout.
      idle->start();
    });
    idle->start(limits.idleMs);
    if (pending_.size() >= limits.maxConnections) {
      answer(*socket, refusal(503, "Service Unavailable", "too many connections"));
      continue;
    }
    pending_.insert(socket, {});
  }
}

void RecaptchaFlow::handleIdle(QTcpSocket& socket) {
  if (server_ && socket.parent() == server_ && socket.state() == QAbstractSocket::ConnectedState) {
    answer(socket, refusal(408, "Request Timeout", "no whole request in time"));
  } else {
    socket.abort();
  }
}

void RecaptchaFlow::handleRequest() {
  auto* socket = qobject_cast<QTcpSocket*>(sender());
  if (!socket) return;
  if (!server_ || socket->parent() != server_) {
    socket->abort();
    return;
  }
  // An answered connection is closing: nothing more it sends is read.
  if (socket->state() != QAbstractSocket::ConnectedState || !pending_.contains(socket)) {
    socket->readAll();
    return;
  }
  // A request may come in pieces; it is the connection's only one.
  const QByteArray bytes = pending_.value(socket) + socket->readAll();
  const Request request = readRequest(bytes, state_);
  if (request.kind == Request::Kind::incomplete) {
    pending_.insert(socket, bytes);
    return;
  }
  pending_.insert(socket, {});
  answer(*socket, request);
}

void RecaptchaFlow::answer(QTcpSocket& socket, const Request& request) {
  const QByteArray port = QByteArray::number(server_ ? server_->serverPort() : 0);
  switch (request.kind) {
    case Request::Kind::incomplete:
      return;
    case Request::Kind::refused:
      // What is wrong, never what was sent: the request may carry the state and a token.
      if (log_exists()) {
        log_warning("[Recaptcha] Refused a request: " + std::to_string(request.status) + " " +
                    request.reason.toStdString());
      }
      reply(socket, request.status, request.phrase, kPlainText, request.reason + "\n");
      return;
    case Request::Kind::page: {
      QByteArray page = page_template();
      if (page.isEmpty()) {
        reply(socket, 404, "Not Found", kPlainText, "File not found");
        return;
      }
      page.replace("{{PORT}}", port);
      page.replace("{{STATE}}", state_);
      page.replace("{{SITEKEY}}", escapeAttribute(siteKey_));
      reply(socket, 200, "OK", "text/html", page);
      return;
    }
    case Request::Kind::logo:
      if (logo().isEmpty()) {
        reply(socket, 404, "Not Found", kPlainText, "File not found");
        return;
      }
      reply(socket, 200, "OK", "image/png", logo());
      return;
    case Request::Kind::callback:
      reply(socket, 200, "OK", {}, {});
      if (callbackServed_) return;
      callbackServed_ = true;
      if (request.token.isEmpty()) {
        emit errorOccurred(QStringLiteral("Token not found"));
      } else {
        emit finished(request.token);
      }
      return;
    case Request::Kind::not_found:
      reply(socket, 404, "Not Found", kPlainText, "not found\n");
      return;
  }
}

void RecaptchaFlow::reply(QTcpSocket& socket, int status, QByteArrayView phrase,
                          QByteArrayView type, const QByteArray& body) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ';
  head.append(phrase).append("\r\n");
  if (!type.isEmpty()) head.append("Content-Type: ").append(type).append("\r\n");
  head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
  socket.write(head);
  socket.write(body);
  // Out before the owner hears of a callback (it may stop the server), and the connection ends
  // once the answer is taken.
  socket.flush();
  socket.disconnectFromHost();
}
