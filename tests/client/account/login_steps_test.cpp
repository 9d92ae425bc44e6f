// The captcha and two-factor steps against velquor-testbed: the service asks for them, the
// controller runs them and repeats the login.
#include <QDeadlineTimer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>

#include <QJsonDocument>
#include <QJsonObject>

#include "client/account/recaptcha_flow.h"
#include "client/account/remote_2fa_service.h"
#include "tests/client/account/login_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace login_test {
namespace {

using Reason = LoginController::LoginFailureReason;

struct HttpResult {
  int status = 0;
  QByteArray body;
};

// A plain GET on the loopback (the web view's part).
HttpResult http_get(const QString& url) {
  QNetworkAccessManager manager;
  QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
  settle([reply] { return reply->isFinished(); });
  HttpResult result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    reply->readAll()};
  delete reply;
  return result;
}

// What one raw request gets, until the server has answered (or `wait_ms` has passed). Only the
// event loop runs: the server is in this thread.
QByteArray raw_request(quint16 port, const QByteArray& request, int wait_ms = 5000) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  QByteArray answer;
  bool sent = false;
  QDeadlineTimer limit(wait_ms);
  while (!limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!sent && socket.state() == QAbstractSocket::ConnectedState) {
      socket.write(request);
      sent = true;
    }
    answer += socket.readAll();
    if (answer.contains("\r\n\r\n")) break;
  }
  return answer;
}

std::string json_text(const std::string& body, const char* key) {
  const QJsonValue field =
      QJsonDocument::fromJson(QByteArray::fromStdString(body)).object().value(QLatin1String(key));
  return field.isString() ? field.toString().toStdString()
                          : QString::number(field.toDouble()).toStdString();
}

class LoginStepsTest : public LoginTest {
 protected:
  ~LoginStepsTest() override {
    challenge("captcha", false);
    challenge("two_factor", false);
    testbed().request("POST", "/testbed/two-factor", R"({"cooldown":false,"expired":false})");
  }

  std::string mailed_code() {
    return json_text(testbed().request("GET", "/testbed/two-factor").body, "code");
  }
};

TEST_F(LoginStepsTest, CaptchaRequiredThenTokenThenSuccess) {
  challenge("captcha", true);
  QSignalSpy captcha(controller.get(), &LoginController::recaptchaStarted);
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  ASSERT_TRUE(log_in(kEmail, kPassword, true));
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.at(0).at(0).value<Reason>(), LoginController::RecaptchaRequired);
  ASSERT_EQ(captcha.count(), 1) << "the page starts by itself";
  const QString url = captcha.at(0).at(0).toString();
  const quint16 port = controller->recaptchaFlow()->port();
  const QByteArray state = controller->recaptchaFlow()->state();
  ASSERT_GE(state.size(), 16);
  EXPECT_EQ(url, QStringLiteral("http://localhost:%1/recaptcha.html?state=%2")
                     .arg(port)
                     .arg(QString::fromLatin1(state)));
  // Only the address the web view was given serves the page.
  EXPECT_EQ(http_get(QStringLiteral("http://localhost:%1/recaptcha.html").arg(port)).status, 403);

  // The page carries the port and the site key as data, escaped.
  const HttpResult page = http_get(url);
  EXPECT_EQ(page.status, 200);
  EXPECT_FALSE(page.body.contains("{{"));
  EXPECT_TRUE(page.body.contains("localhost:" + QByteArray::number(port) + "/callback"));
  EXPECT_TRUE(page.body.contains("data-sitekey=\"site&quot;key&#39;&lt;b&gt;\""));
  EXPECT_FALSE(page.body.contains("<b>"));
  // Its logo comes with it, the very picture that its own address serves.
  const HttpResult logo = http_get(QStringLiteral("http://localhost:%1/logo.png").arg(port));
  EXPECT_EQ(logo.status, 200);
  EXPECT_TRUE(
      page.body.contains("<img src=\"data:image/png;base64," + logo.body.toBase64() + "\""));

  // A callback without this page's state changes nothing.
  const std::string token =
      json_text(testbed().request("POST", "/testbed/captcha-token").body, "token");
  EXPECT_EQ(http_get(QStringLiteral("http://localhost:%1/callback?token=%2")
                         .arg(port)
                         .arg(QString::fromStdString(token)))
                .status,
            403);
  EXPECT_FALSE(controller->isLoginInProgress());

  // The solved captcha's token repeats the login, which passes.
  const HttpResult callback =
      http_get(QStringLiteral("http://localhost:%1/callback?state=%2&token=%3")
                   .arg(port)
                   .arg(QString::fromLatin1(controller->recaptchaFlow()->state()))
                   .arg(QString::fromStdString(token)));
  EXPECT_EQ(callback.status, 200);
  ASSERT_TRUE(settle([&] { return succeeded.count() == 1 && !controller->isLoginInProgress(); }));
  EXPECT_EQ(storage.user.email.value(), QString::fromLatin1(kEmail))
      << "the repeated attempt keeps the first one's choice to save";
  controller->stopRecaptcha();
  EXPECT_FALSE(controller->recaptchaFlow()->isListening());
}

TEST_F(LoginStepsTest, CaptchaWithAnUnknownTokenIsInvalid) {
  challenge("captcha", true);
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  ASSERT_TRUE(log_in());
  const quint16 port = controller->recaptchaFlow()->port();
  http_get(QStringLiteral("http://localhost:%1/callback?state=%2&token=made-up")
               .arg(port)
               .arg(QString::fromLatin1(controller->recaptchaFlow()->state())));
  ASSERT_TRUE(settle([&] { return failed.count() == 2 && !controller->isLoginInProgress(); }));
  EXPECT_EQ(failed.at(1).at(0).value<Reason>(), LoginController::RecaptchaInvalid);

  // A callback without a token ends the step.
  ASSERT_TRUE(controller->startRecaptcha());
  http_get(QStringLiteral("http://localhost:%1/callback?state=%2")
               .arg(controller->recaptchaFlow()->port())
               .arg(QString::fromLatin1(controller->recaptchaFlow()->state())));
  ASSERT_TRUE(settle([&] { return failed.count() == 3; }));
  EXPECT_EQ(failed.at(2).at(0).value<Reason>(), LoginController::Other);
  EXPECT_EQ(failed.at(2).at(1).toString(), QStringLiteral("Token not found"));
}

TEST_F(LoginStepsTest, CaptchaPageServesItsOwnPathsAndAnswersOneCallback) {
  RecaptchaFlow flow;
  QSignalSpy ready(&flow, &RecaptchaFlow::urlReady);
  QSignalSpy finished(&flow, &RecaptchaFlow::finished);
  ASSERT_TRUE(flow.start());
  EXPECT_EQ(ready.count(), 1) << "before start returned";
  const quint16 first = flow.port();
  ASSERT_TRUE(flow.start());
  EXPECT_NE(flow.port(), 0);
  EXPECT_EQ(ready.count(), 2);
  EXPECT_NE(raw_request(first, "GET /recaptcha.html HTTP/1.1\r\n\r\n", 300).left(12),
            QByteArray("HTTP/1.1 200"))
      << "the first server is gone";

  const quint16 port = flow.port();
  struct Case {
    QByteArray request;
    QByteArray answer_start;
  };
  const QByteArray state = flow.state();
  const Case cases[] = {
      {"GET /recaptcha.html?state=" + state + "&x=1 HTTP/1.1\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"},
      {"GET /recaptcha.htmlx?state=" + state + " HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found\r\n"},
      {"GET /RECAPTCHA.HTML HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found\r\n"},
      {"GET /logo.pngx HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found\r\n"},
      {"POST /callback?state=" + state + "&token=abc HTTP/1.1\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
      {"GET /callback?state=" + state + "&token=xyz HTTP/1.1\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
  };
  for (const Case& c : cases) {
    const QByteArray answer = raw_request(port, c.request);
    EXPECT_TRUE(answer.startsWith(c.answer_start))
        << c.request.constData() << " got " << answer.constData();
  }
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("abc"));
  EXPECT_TRUE(raw_request(port, "GET\r\n\r\n").startsWith("HTTP/1.1 400 Bad Request\r\n"))
      << "a bare method is refused";

  // The page's logo is a PNG, as its address and its content type say.
  const QByteArray logo = raw_request(port, "GET /logo.png HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(logo.startsWith("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"))
      << logo.left(80).constData();
  const qsizetype body = logo.indexOf("\r\n\r\n") + 4;
  const QImage image = QImage::fromData(logo.mid(body), "PNG");
  EXPECT_TRUE(logo.mid(body).startsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(image.width(), 140);
}

// A stopped page server answers nothing more, also on a connection it had accepted before.
TEST_F(LoginStepsTest, StoppedCaptchaPageAnswersNoOpenConnection) {
  RecaptchaFlow flow;
  ASSERT_TRUE(flow.start());
  QTcpSocket open;
  open.connectToHost(QHostAddress::LocalHost, flow.port());
  ASSERT_TRUE(open.waitForConnected(5000));
  QCoreApplication::processEvents();
  flow.stop();
  EXPECT_FALSE(flow.isListening());
  open.write("GET /recaptcha.html HTTP/1.1\r\n\r\n");
  QByteArray answer;
  QDeadlineTimer limit(2000);
  while (!limit.hasExpired() && open.state() == QAbstractSocket::ConnectedState) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    answer += open.readAll();
  }
  answer += open.readAll();
  EXPECT_TRUE(answer.isEmpty()) << answer.constData();
  EXPECT_NE(open.state(), QAbstractSocket::ConnectedState) << "the server closed it";
}

// What the captcha page's listener reads from a connection: only the requests the page makes
// (its page with this start's state, its logo, its callback with the state), whole, within their
// bounds; anything else is refused with the status that says why.
TEST(RecaptchaRequests, OnlyWhatThePageSendsIsAccepted) {
  using Kind = RecaptchaFlow::Request::Kind;
  const QByteArray state = "5eed5eed5eed5eed";
  const QByteArray long_token(RecaptchaFlow::kMaxRequestHead, 'a');
  struct Case {
    QByteArray bytes;
    Kind kind;
    int status = 0;      // refused
    QString token = {};  // callback
  };
  const Case cases[] = {
      {"GET /callback?state=" + state + "&token=abc HTTP/1.1\r\nHost: localhost:1\r\n\r\n",
       Kind::callback, 0, "abc"},
      {"GET /callback?token=a%2Bb%20c&state=" + state + " HTTP/1.0\r\n\r\n", Kind::callback, 0,
       "a+b c"},
      {"GET /callback?state=" + state + " HTTP/1.1\r\n\r\n", Kind::callback, 0, ""},
      {"POST /callback?state=" + state + "&token=abc HTTP/1.1\r\ncontent-length: 5\r\n\r\nhello",
       Kind::callback, 0, "abc"},
      {"GET /recaptcha.html?state=" + state + " HTTP/1.1\r\n\r\n", Kind::page},
      {"GET /logo.png HTTP/1.1\r\n\r\n", Kind::logo},
      {"GET /favicon.ico HTTP/1.1\r\n\r\n", Kind::not_found},
      {"GET /callbackx?state=" + state + "&token=abc HTTP/1.1\r\n\r\n", Kind::not_found},
      // Each path exactly as the page asks for it.
      {"GET /recaptcha.htmlx?state=" + state + " HTTP/1.1\r\n\r\n", Kind::not_found},
      {"GET /recaptcha.html/?state=" + state + " HTTP/1.1\r\n\r\n", Kind::not_found},
      {"GET /logo.png.bak HTTP/1.1\r\n\r\n", Kind::not_found},
      {"GET /logo.png?x=1 HTTP/1.1\r\n\r\n", Kind::logo},
      // Not whole yet.
      {"", Kind::incomplete},
      {"GET /callback?state=" + state + "&tok", Kind::incomplete},
      {"GET /callback?state=" + state + "&token=abc HTTP/1.1\r\nHost: x\r\n", Kind::incomplete},
      {"POST /callback?state=" + state + "&token=abc HTTP/1.1\r\nContent-Length: 5\r\n\r\nhel",
       Kind::incomplete},
      // Without this start's state.
      {"GET /callback?token=abc HTTP/1.1\r\n\r\n", Kind::refused, 403},
      {"GET /callback?state=" + state + "0&token=abc HTTP/1.1\r\n\r\n", Kind::refused, 403},
      {"GET /callback?state=&token=abc HTTP/1.1\r\n\r\n", Kind::refused, 403},
      {"GET /recaptcha.html HTTP/1.1\r\n\r\n", Kind::refused, 403},
      // Malformed request lines and heads.
      {"GET\r\n\r\n", Kind::refused, 400},
      {"GET /callback?state=" + state + "&token=abc\r\n\r\n", Kind::refused, 400},
      {"GET callback HTTP/1.1\r\n\r\n", Kind::refused, 400},
      {"GET /a b HTTP/1.1\r\n\r\n", Kind::refused, 400},
      {"GET  /callback HTTP/1.1\r\n\r\n", Kind::refused, 400},
      {"GET /callback HTTP/2.0\r\n\r\n", Kind::refused, 400},
      {"GET /call\x01"
       "back HTTP/1.1\r\n\r\n",
       Kind::refused, 400},
      {"GET /callback?state=" + state + "&token=abc HTTP/1.1\n\n", Kind::refused, 400},
      {"GET /x HTTP/1.1\r\nNo colon here\r\n\r\n", Kind::refused, 400},
      {"GET /x HTTP/1.1\r\n folded: x\r\n\r\n", Kind::refused, 400},
      {"GET /x HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", Kind::refused, 400},
      {"GET /x HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Kind::refused, 400},
      {"DELETE /callback?state=" + state + "&token=abc HTTP/1.1\r\n\r\n", Kind::refused, 405},
      // Beyond the bounds.
      {"POST /callback?state=" + state + "&token=abc HTTP/1.1\r\nContent-Length: 4097\r\n\r\n",
       Kind::refused, 413},
      {"POST /x HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", Kind::refused, 413},
      {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", Kind::refused, 501},
      {"GET /callback?state=" + state + "&token=" + long_token + " HTTP/1.1\r\n\r\n", Kind::refused,
       431},
      {"GET /" + long_token, Kind::refused, 431},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.left(120).toStdString());
    const RecaptchaFlow::Request request = RecaptchaFlow::readRequest(c.bytes, state);
    EXPECT_EQ(request.kind, c.kind);
    if (c.kind == Kind::refused) {
      EXPECT_EQ(request.status, c.status);
      EXPECT_FALSE(request.reason.isEmpty());
      continue;
    }
    if (c.kind == Kind::incomplete) continue;
    EXPECT_EQ(request.token.toStdString(), c.token.toStdString());
    EXPECT_EQ(request.length, c.bytes.size());
    // A request is read only once it is whole, and the bytes after it are the next one's.
    for (qsizetype cut = 0; cut < c.bytes.size(); ++cut) {
      ASSERT_EQ(RecaptchaFlow::readRequest(c.bytes.first(cut), state).kind, Kind::incomplete)
          << cut;
    }
    EXPECT_EQ(RecaptchaFlow::readRequest(c.bytes + "GET /logo.png", state).length, c.bytes.size());
  }
  // Before a start there is no state to carry.
  EXPECT_EQ(RecaptchaFlow::readRequest("GET /callback?state=&token=abc HTTP/1.1\r\n\r\n", "").kind,
            Kind::refused);
}

// Everything the server writes until it closes the connection (or `wait_ms` has passed); the
// request goes out in the given pieces.
QByteArray until_closed(quint16 port, const std::vector<QByteArray>& pieces, int wait_ms = 5000,
                        bool* closed = nullptr) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(wait_ms)) return {};
  QByteArray answer;
  QDeadlineTimer limit(wait_ms);
  for (const QByteArray& piece : pieces) {
    socket.write(piece);
    socket.flush();
    // Each piece arrives on its own before the next.
    QDeadlineTimer pause(50);
    while (!pause.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  while (!limit.hasExpired() && socket.state() == QAbstractSocket::ConnectedState) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    answer += socket.readAll();
  }
  if (closed) *closed = socket.state() != QAbstractSocket::ConnectedState;
  return answer + socket.readAll();
}

// The head of an answer says its status, its length and the connection's end, and the body is
// as long as it says.
void expect_whole_answer(const QByteArray& answer, const QByteArray& status_line) {
  SCOPED_TRACE(answer.left(200).toStdString());
  EXPECT_TRUE(answer.startsWith(status_line));
  const qsizetype head_end = answer.indexOf("\r\n\r\n");
  ASSERT_GT(head_end, 0);
  const QByteArray head = answer.left(head_end + 2);
  EXPECT_TRUE(head.contains("\r\nConnection: close\r\n"));
  const qsizetype length_at = head.indexOf("\r\nContent-Length: ");
  ASSERT_GT(length_at, 0);
  const qsizetype length_end = head.indexOf("\r\n", length_at + 2);
  EXPECT_EQ(head.mid(length_at + 18, length_end - length_at - 18).toLongLong(),
            answer.size() - head_end - 4);
}

// Any local program reaches the listener: every answer, refusals and the page's own alike, says
// its status and ends its connection, which carries that one request; a connection that brings
// no request in time, or one beyond what the page may have open, is answered so and closed.
TEST(RecaptchaListener, AnswersOneRequestAConnectionAndClosesIt) {
  ScopedCapturedLog log;
  RecaptchaFlow flow;
  flow.limits.idleMs = 300;
  flow.limits.maxConnections = 2;
  QSignalSpy finished(&flow, &RecaptchaFlow::finished);
  ASSERT_TRUE(flow.start());
  const QByteArray state = flow.state();
  struct Case {
    std::vector<QByteArray> pieces;
    QByteArray status_line;
  };
  const Case cases[] = {
      {{"GET /recaptcha.html?state=" + state + " HTTP/1.1\r\nHost: localhost\r\n\r\n"},
       "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"},
      {{"GET /logo.png HTTP/1.1\r\n\r\n"}, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"},
      {{"GET /recaptcha.htmlx?state=" + state + " HTTP/1.1\r\n\r\n"}, "HTTP/1.1 404 Not Found\r\n"},
      {{"GET /favicon.ico HTTP/1.1\r\n\r\n"}, "HTTP/1.1 404 Not Found\r\n"},
      {{"GET /callback?token=abc HTTP/1.1\r\n\r\n"}, "HTTP/1.1 403 Forbidden\r\n"},
      // A second request on the connection is not read: the first one's answer ends it.
      {{"GET /logo.png HTTP/1.1\r\n\r\nGET /callback?state=" + state +
        "&token=abc HTTP/1.1\r\n\r\n"},
       "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"},
      // Half a request, or nothing at all, within the idle limit.
      {{"GET /callback?state=" + state}, "HTTP/1.1 408 Request Timeout\r\n"},
      {{}, "HTTP/1.1 408 Request Timeout\r\n"},
  };
  for (const Case& c : cases) {
    bool closed = false;
    const QByteArray answer = until_closed(flow.port(), c.pieces, 5000, &closed);
    expect_whole_answer(answer, c.status_line);
    EXPECT_TRUE(closed) << "the listener ends the connection: " << answer.left(80).constData();
  }
  EXPECT_EQ(finished.count(), 0);

  // The web view's page and logo, one after the other on one access manager, as it loads them.
  QNetworkAccessManager manager;
  for (const QString& path : {QStringLiteral("/recaptcha.html?state=%1").arg(QString(state)),
                              QStringLiteral("/logo.png")}) {
    QNetworkReply* reply = manager.get(
        QNetworkRequest(QUrl(QStringLiteral("http://localhost:%1").arg(flow.port()) + path)));
    ASSERT_TRUE(settle([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200)
        << path.toStdString();
    delete reply;
  }

  EXPECT_GT(log.writer->countContaining(LogLevel::Warning,
                                        "[Recaptcha] Refused a request: 408 no whole request"),
            0u);

  // Connections beyond the bound are answered at once, and a slot that frees serves again.
  RecaptchaFlow capped;
  capped.limits.maxConnections = 2;
  ASSERT_TRUE(capped.start());
  auto first = std::make_unique<QTcpSocket>();
  QTcpSocket second;
  for (QTcpSocket* open : {first.get(), &second}) {
    open->connectToHost(QHostAddress::LocalHost, capped.port());
    ASSERT_TRUE(open->waitForConnected(5000));
  }
  bool closed = false;
  expect_whole_answer(until_closed(capped.port(), {}, 5000, &closed),
                      "HTTP/1.1 503 Service Unavailable\r\n");
  EXPECT_TRUE(closed);
  first.reset();
  ASSERT_TRUE(wait_for([&] {
    return until_closed(capped.port(), {"GET /logo.png HTTP/1.1\r\n\r\n"})
        .startsWith("HTTP/1.1 200 OK\r\n");
  }));
  EXPECT_GT(log.writer->countContaining(LogLevel::Warning,
                                        "[Recaptcha] Refused a request: 503 too many connections"),
            0u);
}

// Any local program reaches the listener: what is not the page's gets a clear error and the
// connection's end, the page's callback in pieces still counts, and the log names neither the
// state nor a token.
TEST(RecaptchaListener, RefusesClearlyAndLogsNothingItWasSent) {
  ScopedCapturedLog log;
  RecaptchaFlow flow;
  QSignalSpy finished(&flow, &RecaptchaFlow::finished);
  QSignalSpy failed(&flow, &RecaptchaFlow::errorOccurred);
  ASSERT_TRUE(flow.start());
  const QByteArray state = flow.state();
  const QByteArray token = "tok-SECRET-7731";
  struct Case {
    QByteArray request;
    QByteArray status_line;
  };
  const Case cases[] = {
      {"GET /callback?state=" + state + "x&token=" + token + " HTTP/1.1\r\n\r\n",
       "HTTP/1.1 403 Forbidden\r\n"},
      {"GET /callback?token=" + token + " HTTP/1.1\r\n\r\n", "HTTP/1.1 403 Forbidden\r\n"},
      {"POST /callback?state=" + state + "&token=" + token +
           " HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n",
       "HTTP/1.1 413 Content Too Large\r\n"},
      {"GET /callback?state=" + state + "&token=" + token + "\r\n\r\n",
       "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /callback?state=" + state +
           "&token=" + QByteArray(RecaptchaFlow::kMaxRequestHead, 'x') + " HTTP/1.1\r\n\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large\r\n"},
  };
  for (const Case& c : cases) {
    const QByteArray answer = until_closed(flow.port(), {c.request});
    EXPECT_TRUE(answer.startsWith(c.status_line)) << answer.left(200).constData();
    EXPECT_TRUE(answer.contains("\r\nConnection: close\r\n")) << answer.left(200).constData();
    EXPECT_FALSE(answer.endsWith("\r\n\r\n")) << "the answer says why";
  }
  EXPECT_EQ(finished.count(), 0);
  EXPECT_EQ(failed.count(), 0);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, "[Recaptcha] Refused a request: "),
            std::size(cases));

  // The page's callback, cut in the middle of its token, still ends the step.
  const QByteArray callback =
      "GET /callback?state=" + state + "&token=" + token + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, flow.port());
  ASSERT_TRUE(socket.waitForConnected(5000));
  const qsizetype cut = callback.indexOf("SECRET");
  socket.write(callback.left(cut));
  socket.flush();
  QDeadlineTimer pause(100);
  while (!pause.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(finished.count() + failed.count(), 0) << "half a request is no callback";
  socket.write(callback.mid(cut));
  ASSERT_TRUE(wait_for([&] { return finished.count() == 1; }));
  EXPECT_EQ(finished.at(0).at(0).toString(), QString::fromLatin1(token));

  for (const auto& [level, text] : log.writer->snapshot()) {
    EXPECT_EQ(text.find(state.toStdString()), std::string::npos) << text;
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
  }
}

TEST_F(LoginStepsTest, TwoFactorRequiredWrongCodeResendRightCode) {
  challenge("two_factor", true);
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  QSignalSpy resent(controller.get(), &LoginController::twoFactorResendResult);
  ASSERT_TRUE(log_in());
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.at(0).at(0).value<Reason>(), LoginController::TwoFactorAuthRequired);
  const std::string first = mailed_code();
  ASSERT_FALSE(first.empty());

  controller->verifyTwoFactor(QStringLiteral("not-the-code"));
  ASSERT_TRUE(settle([&] { return failed.count() == 2; }));
  EXPECT_EQ(failed.at(1).at(0).value<Reason>(), LoginController::TwoFactorCodeInvalid);
  EXPECT_TRUE(failed.at(1).at(1).toString().isEmpty());

  controller->resendTwoFactorCode();
  ASSERT_TRUE(settle([&] { return resent.count() == 1; }));
  EXPECT_TRUE(resent.at(0).at(0).toBool());
  EXPECT_EQ(resent.at(0).at(1).value<LoginController::TwoFactorResendError>(),
            LoginController::None);
  EXPECT_EQ(controller->loginStatus(), QStringLiteral("A new code has been sent to your email."));
  EXPECT_EQ(json_text(testbed().request("GET", "/testbed/two-factor").body, "sent"), "2");

  controller->verifyTwoFactor(QString::fromStdString(mailed_code()));
  ASSERT_TRUE(settle([&] { return succeeded.count() == 1 && !controller->isLoginInProgress(); }));
  EXPECT_EQ(failed.count(), 2);

  bool verified = false;
  for (const auto& entry : testbed().recorded_requests()) {
    if (entry.find("two_factor_verify") != std::string::npos &&
        entry.find(core.account->hwid) != std::string::npos) {
      verified = true;
    }
  }
  EXPECT_TRUE(verified) << "the code went with the machine's identifier";
}

TEST_F(LoginStepsTest, TwoFactorResendRefusalsAndOneRequestAtATime) {
  challenge("two_factor", true);
  QSignalSpy resent(controller.get(), &LoginController::twoFactorResendResult);
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  ASSERT_TRUE(log_in());
  testbed().request("POST", "/testbed/two-factor", R"({"cooldown":true})");
  controller->resendTwoFactorCode();
  controller->resendTwoFactorCode();
  controller->verifyTwoFactor(QString::fromStdString(mailed_code()));
  ASSERT_TRUE(settle([&] { return resent.count() == 1; }));
  drain_events();
  EXPECT_EQ(resent.count(), 1) << "the second request was dropped";
  EXPECT_FALSE(resent.at(0).at(0).toBool());
  EXPECT_EQ(resent.at(0).at(1).value<LoginController::TwoFactorResendError>(),
            LoginController::OnCooldown);
  EXPECT_EQ(controller->loginStatus(),
            QStringLiteral("Please wait before requesting another code."));
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "[Remote2FAService] Cannot start a new request, "
                              "another operation is pending"),
            2u);
  EXPECT_EQ(failed.count(), 1) << "the dropped confirmation has no answer";

  testbed().request("POST", "/testbed/two-factor", R"({"expired":true})");
  controller->verifyTwoFactor(QString::fromStdString(mailed_code()));
  ASSERT_TRUE(settle([&] { return failed.count() == 2; }));
  EXPECT_EQ(failed.at(1).at(0).value<Reason>(), LoginController::TwoFactorChallengeExpired);
}

TEST_F(LoginStepsTest, ChangeOfPasswordUpdatesTheSavedLoginOnlyOnSuccess) {
  ASSERT_TRUE(log_in(kEmail, kPassword, true));
  core.http.token = core.account->api_token;
  const QByteArray blob = storage.user.auth_token_enc2.value();
  QSignalSpy changed(controller.get(), &LoginController::passwordChangeSucceeded);
  QSignalSpy refused(controller.get(), &LoginController::passwordChangeFailed);
  const QString email = QString::fromLatin1(kEmail);

  struct Case {
    const char* old_password;
    const char* fault;         // a status the portal answers with instead
    const char* event_status;  // nullptr: no failure event
  };
  const Case failures[] = {
      {"wrong-old-password", nullptr, "401"},
      // The portal's answer is replaced; the request itself changes nothing.
      {"wrong-old-password",
       R"({"path":"/portal-api/auth/change-password","kind":"status","status":200})", nullptr},
  };
  for (const Case& c : failures) {
    if (c.fault) testbed().add_fault(c.fault);
    const std::size_t events = core.events.size();
    const int before = refused.count();
    controller->changePassword(QString::fromLatin1(c.old_password), QStringLiteral("new-secret-1"),
                               email, true);
    ASSERT_TRUE(settle([&] { return refused.count() == before + 1; }));
    EXPECT_EQ(storage.user.auth_token_enc2.value(), blob) << "unchanged on failure";
    if (c.event_status) {
      ASSERT_EQ(core.events.size(), events + 1);
      const QVariantMap& event = core.events.back().second;
      EXPECT_EQ(core.events.back().first, QStringLiteral("APP_SYSTEM_PORTAL_API_REQUEST_ERROR"));
      EXPECT_EQ(event.value(QStringLiteral("http_status")).toString(),
                QString::fromLatin1(c.event_status));
      EXPECT_EQ(event.value(QStringLiteral("error_type")).toString(), QStringLiteral("http"));
      EXPECT_EQ(event.value(QStringLiteral("api_endpoint")).toString(),
                QStringLiteral("/auth/change-password"));
    } else {
      EXPECT_EQ(core.events.size(), events);
    }
    testbed().clear_faults();
  }
  EXPECT_EQ(changed.count(), 0);

  controller->changePassword(QString::fromLatin1(kPassword), QStringLiteral("new-secret-1"), email,
                             true);
  ASSERT_TRUE(settle([&] { return changed.count() == 1; }));
  EXPECT_NE(storage.user.auth_token_enc2.value(), blob);
  // The saved login now carries the new password.
  make_controller();
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  ASSERT_TRUE(controller->startAutoLogin());
  ASSERT_TRUE(finished());
  EXPECT_EQ(succeeded.count(), 1);

  // Back to the data set's password for the other cases; not remembered this time.
  core.http.token = core.account->api_token;
  QSignalSpy back(controller.get(), &LoginController::passwordChangeSucceeded);
  controller->changePassword(QStringLiteral("new-secret-1"), QString::fromLatin1(kPassword), email,
                             false);
  ASSERT_TRUE(settle([&] { return back.count() == 1; }));
  EXPECT_TRUE(storage.user.auth_token_enc2.value().isEmpty());
  EXPECT_TRUE(storage.user.email.value().isEmpty());
}

TEST(TwoFactorReplyTest, RepliesAndErrorCodes) {
  using Service = Remote2FAService;
  struct Case {
    const char* body;
    std::optional<std::pair<bool, Service::TwoFAError>> result;
  };
  const Case cases[] = {
      {R"({"success":true,"error_code":"cooldown"})", std::make_pair(true, Service::NoError)},
      {R"({"success":false})", std::make_pair(false, Service::UnknownCode)},
      {R"({"success":false,"error_code":"INVALID_CODE"})",
       std::make_pair(false, Service::UnknownCode)},
      {R"({"success":false,"error_code":"invalid_code"})",
       std::make_pair(false, Service::InvalidCode)},
      {R"({"success":false,"error_code":"send_failed"})",
       std::make_pair(false, Service::SendFailed)},
      {R"({"success":"yes"})", std::nullopt},
      {R"({"success":1})", std::nullopt},
      {R"([{"success":true}])", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Service::parseReply(c.body), c.result) << c.body;
}

}  // namespace
}  // namespace login_test
