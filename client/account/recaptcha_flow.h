#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// The local page of the captcha step: a small HTTP/1.1 server on the loopback address that
// serves the captcha page and its logo, and takes the solved captcha's token from the page's
// callback. Any local program can reach it: each start makes a fresh state value that the page's
// address carries (the web view is the one that is given it), that the page is served only with,
// and that the page sends back with its callback; a request without it (another program, another
// start) is refused, and so is one that is no request of the page's (its path, its request line,
// its size), with a clear HTTP error. Each connection carries one request: every answer says its
// status and closes the connection (the browser opens another for the page's next request), a
// connection that brings no whole request within the idle limit is answered so and closed, and
// no more connections than the page needs are open at once. GUI thread.
class RecaptchaFlow : public QObject {
  Q_OBJECT

 public:
  // The most a request of the page may take: its request line with the headers (the token rides
  // in the callback's query), and a body, which the page never sends.
  static constexpr qsizetype kMaxRequestHead = 16 * 1024;
  static constexpr qsizetype kMaxRequestBody = 4 * 1024;

  // How long a connection may take to bring its request, and again to take its answer, and how
  // many may be open at once (a web view opens a few in parallel). Tests shorten the time.
  struct Limits {
    int idleMs = 10000;
    int maxConnections = 8;
  };
  Limits limits;

  // What the listener makes of the bytes that a connection has sent so far.
  struct Request {
    enum class Kind { incomplete, page, logo, callback, not_found, refused };
    Kind kind = Kind::incomplete;
    // The bytes of the whole request (head and body) once it is complete.
    qsizetype length = 0;
    // refused: the HTTP status with its reason phrase, and what is wrong, for the answer's body.
    int status = 0;
    QByteArray phrase;
    QByteArray reason;
    // callback: the captcha's token, fully decoded (empty when the query has none).
    QString token;
  };
  // Reads the first request in `bytes`: the page at "/recaptcha.html" and the callback at
  // "/callback" only with `state` in their query ("state"), the logo at "/logo.png" (each path
  // exactly), GET or POST, HTTP/1.0 or 1.1, a head and a body within the bounds above. Pure: the
  // connection's handler and the fuzz target call it.
  static Request readRequest(QByteArrayView bytes, QByteArrayView state);

  explicit RecaptchaFlow(QObject* parent = nullptr);

  // The captcha provider's site key put into the page (as data, never as code).
  void setSiteKey(const QString& key) { siteKey_ = key; }

  // (Re)starts the server on a free loopback port: `urlReady` (the page's address with this
  // start's state) comes before it returns true; `errorOccurred` when it cannot listen.
  bool start();
  void stop();
  bool isListening() const;
  quint16 port() const;
  // The state value the page of the current start sends back.
  const QByteArray& state() const { return state_; }

  // `text` fit to stand inside an HTML attribute value.
  static QByteArray escapeAttribute(const QString& text);
  // The captcha provider's hosts, which the page's widget loads from: the only hosts beyond
  // loopback that the program's web views may reach.
  static QStringList providerHosts();

 signals:
  void urlReady(QString url);
  void finished(QString token);
  void errorOccurred(QString error);

 private:
  void handleNewConnection();
  void handleRequest();
  void handleIdle(QTcpSocket& socket);
  void answer(QTcpSocket& socket, const Request& request);
  // Writes the one answer of the connection and closes it.
  void reply(QTcpSocket& socket, int status, QByteArrayView phrase, QByteArrayView type,
             const QByteArray& body);

  QPointer<QTcpServer> server_;
  // Every open connection, with what it has sent of its request so far.
  QHash<QTcpSocket*, QByteArray> pending_;
  QString siteKey_;
  QByteArray state_;
  bool callbackServed_ = false;
};
