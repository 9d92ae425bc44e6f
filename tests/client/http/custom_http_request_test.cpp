// The raw HTTP/1.1 client against the testbed over HTTP and HTTPS (framing, compression,
// redirects, limits, uploads, time-outs, abort) and against canned answers for the edge cases of
// the response's own text.
#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <QFile>
#include <QFileInfo>

#include <QBuffer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <thread>

#include "client/http/custom_http_request.h"
#include "client/http/tls_trust.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

// The testbed's body pattern: byte i is 'a' + i mod 26.
QByteArray pattern(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

// One request run to its end.
struct Outcome {
  bool success = false;
  int finishedCount = 0;
  int status = 0;
  QList<int> headersParsed;
  qint64 received = 0;
  QByteArray body;
};

class CustomHttpRequestTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
  }

  static QString base(bool tls) {
    return tls ? QStringLiteral("https://localhost:%1").arg(http_test::testbed().https_ports()[0])
               : QStringLiteral("http://localhost:%1").arg(http_test::testbed().http_ports()[0]);
  }
  QUrl url(const QString& target) const { return QUrl(base(GetParam()) + target); }

  static Outcome run(CustomHttpRequest& request) {
    Outcome outcome;
    QObject::connect(&request, &CustomHttpRequest::headersParsed,
                     [&](int status) { outcome.headersParsed.push_back(status); });
    QObject::connect(&request, &CustomHttpRequest::dataReceived,
                     [&](qlonglong bytes) { outcome.received += bytes; });
    QObject::connect(&request, &CustomHttpRequest::finished, [&](bool success) {
      outcome.success = success;
      ++outcome.finishedCount;
    });
    EXPECT_TRUE(request.start());
    EXPECT_TRUE(wait_for([&] { return outcome.finishedCount > 0; }));
    drain_events();
    outcome.status = request.statusCode();
    outcome.body = request.responseBody();
    return outcome;
  }
  Outcome get(const QString& target, bool keepBody = true) const {
    CustomHttpRequest request;
    request.setUrl(url(target));
    request.setKeepBody(keepBody);
    return run(request);
  }
  void fault(const QString& json) const { http_test::testbed().add_fault(json.toStdString()); }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
};

INSTANTIATE_TEST_SUITE_P(Transport, CustomHttpRequestTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Https" : "Http"; });

TEST_P(CustomHttpRequestTest, EveryFramingDeliversTheWholeBody) {
  for (const char* mode : {"length", "chunked", "close"}) {
    const Outcome outcome = get(QStringLiteral("/testbed/blob?size=100000&mode=%1").arg(mode));
    EXPECT_TRUE(outcome.success) << mode;
    EXPECT_EQ(outcome.finishedCount, 1) << mode;
    EXPECT_EQ(outcome.headersParsed, QList<int>{200}) << mode;
    EXPECT_EQ(outcome.received, 100000) << mode;
    EXPECT_EQ(outcome.body, pattern(100000)) << mode;
  }
}

TEST_P(CustomHttpRequestTest, AnEmptyBodyEndsAtTheHeaders) {
  const Outcome outcome = get(QStringLiteral("/testbed/blob?size=0"));
  EXPECT_TRUE(outcome.success);
  EXPECT_TRUE(outcome.body.isEmpty());
  const Outcome failed = get(QStringLiteral("/testbed/blob?size=0&status=404"));
  EXPECT_FALSE(failed.success);
  EXPECT_EQ(failed.status, 404);
}

TEST_P(CustomHttpRequestTest, ABodyCutShortIsAFailure) {
  for (const bool keepBody : {true, false}) {
    for (const char* mode : {"length", "chunked"}) {
      const Outcome outcome =
          get(QStringLiteral("/testbed/blob?size=50000&mode=%1&cut=1").arg(mode), keepBody);
      EXPECT_FALSE(outcome.success) << mode << keepBody;
      EXPECT_EQ(outcome.finishedCount, 1) << mode << keepBody;
      EXPECT_EQ(outcome.received, 25000) << mode << keepBody;
    }
  }
}

TEST_P(CustomHttpRequestTest, ABodyOnlyCountedArrivesWhole) {
  for (const char* mode : {"length", "chunked", "close"}) {
    const Outcome outcome =
        get(QStringLiteral("/testbed/blob?size=3000000&mode=%1").arg(mode), /*keepBody=*/false);
    EXPECT_TRUE(outcome.success) << mode;
    EXPECT_EQ(outcome.received, 3000000) << mode;
    EXPECT_TRUE(outcome.body.isEmpty()) << mode;
  }
}

TEST_P(CustomHttpRequestTest, CompressedBodiesAreDecodedWhenKept) {
  struct Case {
    const char* encoding;
    bool keepBody;
    bool success;
  };
  const Case cases[] = {
      {"gzip", true, true}, {"deflate", true, true}, {"raw", true, false}, {"gzip", false, true}};
  for (const Case& c : cases) {
    const Outcome outcome =
        get(QStringLiteral("/testbed/blob?size=200000&encoding=%1").arg(c.encoding), c.keepBody);
    EXPECT_EQ(outcome.success, c.success) << c.encoding;
    if (c.success && c.keepBody) {
      EXPECT_EQ(outcome.body, pattern(200000)) << c.encoding;
    }
    // Without the body, the compressed bytes are only counted.
    if (!c.keepBody) {
      EXPECT_TRUE(outcome.body.isEmpty());
      EXPECT_GT(outcome.received, 0);
      EXPECT_LT(outcome.received, 200000);
    }
  }
  EXPECT_EQ(log->countContaining(LogLevel::Info, "[HttpRequest] Gzip decoding error: "), 1u);
}

TEST_P(CustomHttpRequestTest, ATruncatedGzipBodyFailsInsteadOfWaiting) {
  const Outcome outcome =
      get(QStringLiteral("/testbed/blob?size=100000&encoding=gzip&mode=close&cut=1"));
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.finishedCount, 1);
}

TEST_P(CustomHttpRequestTest, LimitsOfHeadersAndBody) {
  fault(
      QStringLiteral(R"({"path":"%1","kind":"big_header","ms":70000})").arg(http_test::kPingPath));
  EXPECT_FALSE(get(QString::fromLatin1(http_test::kPingPath)).success);
  fault(QStringLiteral(R"({"path":"%1","kind":"big_header","ms":9000})").arg(http_test::kPingPath));
  EXPECT_TRUE(get(QString::fromLatin1(http_test::kPingPath)).success);

  for (const char* mode : {"length", "chunked"}) {
    CustomHttpRequest request;
    request.setUrl(url(QStringLiteral("/testbed/blob?size=5000&mode=%1").arg(mode)));
    request.setMaxResponseSize(4000);
    EXPECT_FALSE(run(request).success) << mode;
  }
  EXPECT_TRUE(log->contains(LogLevel::Warning, "[HttpRequest] Max response buffer size reached"));
  EXPECT_TRUE(
      log->contains(LogLevel::Warning, "[HttpRequest] Max chunked response buffer size reached"));

  CustomHttpRequest inflated;
  inflated.setUrl(url(QStringLiteral("/testbed/blob?size=100000&encoding=gzip")));
  inflated.setMaxResponseSize(50000);
  EXPECT_FALSE(run(inflated).success);
  EXPECT_TRUE(
      log->contains(LogLevel::Warning, "[HttpRequest] Decompressed response exceeds max size"));
}

QString percent(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

TEST_P(CustomHttpRequestTest, RedirectsAreFollowedWithinTheirRules) {
  struct Case {
    int status;
    bool followed;
  };
  const Case cases[] = {{301, true}, {302, true}, {303, true},  {307, true},
                        {308, true}, {305, true}, {304, false}, {306, false}};
  for (const Case& c : cases) {
    const Outcome outcome = get(QStringLiteral("/testbed/redirect?status=%1&to=%2")
                                    .arg(c.status)
                                    .arg(percent("/testbed/blob?size=10")));
    EXPECT_EQ(outcome.status, c.followed ? 200 : c.status) << c.status;
    EXPECT_EQ(outcome.headersParsed.size(), 1) << c.status;
    EXPECT_EQ(outcome.body, c.followed ? pattern(10) : QByteArray("moved")) << c.status;
  }
  // Without a Location, or beyond the maximum, a 3xx is the final answer, and a success.
  const Outcome bare = get(QStringLiteral("/testbed/redirect?status=302"));
  EXPECT_TRUE(bare.success);
  EXPECT_EQ(bare.status, 302);
  CustomHttpRequest limited;
  limited.setUrl(url(
      QStringLiteral("/testbed/redirect?status=302&to=%1").arg(percent("/testbed/blob?size=10"))));
  limited.setMaxRedirects(0);
  const Outcome final = run(limited);
  EXPECT_TRUE(final.success);
  EXPECT_EQ(final.status, 302);
}

TEST_P(CustomHttpRequestTest, RedirectsChangeTheMethodAsTheirStatusSays) {
  struct Case {
    int status;
    const char* method;
    const char* followedWith;
    qint64 bodySize;
  };
  const Case cases[] = {{303, "HEAD", "GET", 0},     {303, "POST", "GET", 0},
                        {301, "HEAD", "HEAD", 0},    {302, "PUT", "GET", 0},
                        {307, "POST", "POST", 3000}, {308, "PUT", "PUT", 3000}};
  for (const Case& c : cases) {
    QBuffer upload;
    upload.setData(QByteArray(3000, 'u'));
    upload.open(QIODevice::ReadOnly);
    CustomHttpRequest request;
    request.setUrl(url(QStringLiteral("/testbed/redirect?status=%1&to=%2")
                           .arg(c.status)
                           .arg(percent("/testbed/echo"))));
    request.setMethod(c.method);
    if (QByteArray(c.method) != "HEAD" && QByteArray(c.method) != "GET") {
      request.setBodyDevice(&upload);
    }
    const Outcome outcome = run(request);
    ASSERT_TRUE(outcome.success) << c.status << c.method;
    if (QByteArray(c.followedWith) == "HEAD") continue;  // a HEAD answer has no body to read
    const QJsonObject echo = QJsonDocument::fromJson(outcome.body).object();
    EXPECT_EQ(echo.value("method").toString(), c.followedWith) << c.status << c.method;
    EXPECT_EQ(echo.value("body_size").toInteger(), c.bodySize) << c.status << c.method;
  }
}

TEST_P(CustomHttpRequestTest, RedirectsNeverLeaveHttpsForHttp) {
  const QString plain = QStringLiteral("http://localhost:%1/testbed/blob?size=10")
                            .arg(http_test::testbed().http_ports()[0]);
  const QString secure = QStringLiteral("https://localhost:%1/testbed/blob?size=10")
                             .arg(http_test::testbed().https_ports()[0]);
  const Outcome outcome = get(QStringLiteral("/testbed/redirect?status=302&to=%1")
                                  .arg(percent(GetParam() ? plain : secure)));
  EXPECT_EQ(outcome.success, !GetParam());
  if (GetParam()) {
    EXPECT_EQ(log->countContaining(LogLevel::Info,
                                   "[HttpRequest] prevent redirection from HTTPS to HTTP: "),
              1u);
  } else {
    EXPECT_EQ(outcome.body, pattern(10));
  }
}

TEST_P(CustomHttpRequestTest, TheHeadCarriesHostAgentAndTheOfferOfCompression) {
  struct Case {
    std::vector<std::pair<QByteArray, QByteArray>> added;
    bool keepBody;
    const char* userAgent;
    const char* acceptEncoding;
  };
  const Case cases[] = {
      {{}, true, "desktop-client/5.23.2", "gzip, deflate"},
      {{{"user-agent", "mine/1"}}, true, "mine/1", "gzip, deflate"},
      {{{"Accept-Encoding", "identity"}}, true, "desktop-client/5.23.2", "identity"},
      {{}, false, "desktop-client/5.23.2", ""},
  };
  for (const Case& c : cases) {
    http_test::reset_testbed();
    CustomHttpRequest request;
    request.setUrl(url(QString::fromLatin1(http_test::kPingPath) + "?x=1"));
    for (const auto& [name, value] : c.added) request.addHeader(name, value);
    request.setKeepBody(c.keepBody);
    ASSERT_TRUE(run(request).success);
    const std::vector<QJsonObject> seen = http_test::recorded();
    ASSERT_EQ(seen.size(), 1u);
    const QJsonObject& entry = seen.front();
    EXPECT_EQ(http_test::header(entry, "User-Agent"), c.userAgent);
    EXPECT_EQ(http_test::header(entry, "Accept-Encoding"), c.acceptEncoding);
    EXPECT_EQ(http_test::header(entry, "Host"), "localhost");
    EXPECT_EQ(http_test::header(entry, "Connection"), "close");
    EXPECT_EQ(entry.value("target").toString(), QString::fromLatin1(http_test::kPingPath) + "?x=1");
  }
}

TEST_P(CustomHttpRequestTest, AnUploadIsStreamedWhole) {
  QBuffer upload;
  upload.setData(pattern(1000000));
  upload.open(QIODevice::ReadOnly);
  CustomHttpRequest request;
  request.setUrl(url(QStringLiteral("/testbed/echo")));
  request.setMethod("POST");
  request.addHeader("Content-Type", "application/x-www-form-urlencoded");
  request.setBodyDevice(&upload);
  qlonglong lastProgress = 0;
  QObject::connect(&request, &CustomHttpRequest::uploadProgress,
                   [&](qlonglong sent) { lastProgress = sent; });
  const Outcome outcome = run(request);
  ASSERT_TRUE(outcome.success);
  EXPECT_EQ(lastProgress, 1000000);
  EXPECT_EQ(QJsonDocument::fromJson(outcome.body).object().value("body_size").toInteger(), 1000000);
}

TEST_P(CustomHttpRequestTest, TheInactivityLimitAndAbortEndTheRequestOnce) {
  fault(QStringLiteral(R"({"path":"%1","kind":"delay","ms":3000,"count":-1})")
            .arg(http_test::kPingPath));
  CustomHttpRequest timed;
  timed.setUrl(url(QString::fromLatin1(http_test::kPingPath)));
  timed.setTimeout(200);
  const Outcome outcome = run(timed);
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.finishedCount, 1);
  timed.abort();
  EXPECT_FALSE(timed.start());

  CustomHttpRequest aborted;
  aborted.abort();  // before start: nothing
  aborted.setUrl(url(QString::fromLatin1(http_test::kPingPath)));
  int finishedCount = 0;
  QObject::connect(&aborted, &CustomHttpRequest::finished, [&] { ++finishedCount; });
  ASSERT_TRUE(aborted.start());
  std::thread other([&] { aborted.abort(); });
  other.join();
  ASSERT_TRUE(wait_for([&] { return finishedCount > 0; }));
  aborted.abort();
  drain_events();
  EXPECT_EQ(finishedCount, 1);
}

TEST_P(CustomHttpRequestTest, BindingChoosesTheLocalAddress) {
  CustomHttpRequest bound;
  bound.setUrl(url(QStringLiteral("/testbed/blob?size=10")));
  bound.setLocalAddress(QHostAddress(QHostAddress::LocalHost));
  EXPECT_TRUE(run(bound).success);

  CustomHttpRequest foreign;
  foreign.setUrl(url(QStringLiteral("/testbed/blob?size=10")));
  foreign.setLocalAddress(QHostAddress(QStringLiteral("192.0.2.55")));
  QSignalSpy finished(&foreign, &CustomHttpRequest::finished);
  EXPECT_FALSE(foreign.start());
  drain_events();
  EXPECT_EQ(finished.count(), 0);
  EXPECT_EQ(log->countContaining(LogLevel::Error, "[HttpRequest] bind to 192.0.2.55 failed: "), 1u);
}

TEST(CustomHttpRequestBody, ASequentialDeviceNeedsALength) {
  QTcpSocket sequential;
  CustomHttpRequest request;
  request.setUrl(QUrl(QStringLiteral("http://localhost:1/")));
  request.setBodyDevice(&sequential);
  EXPECT_THROW(request.start(), std::logic_error);
}

// A loopback server that answers every connection with the given bytes and then closes.
class CannedServer {
 public:
  explicit CannedServer(QByteArray answer) : answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          if (!request_.contains("\r\n\r\n")) return;
          socket->write(answer_);
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QUrl url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(server_.serverPort()));
  }

 private:
  QTcpServer server_;
  QByteArray answer_;
  QByteArray request_;
};

TEST(CustomHttpRequestText, StatusLinesHeadersAndChunkSizes) {
  struct Case {
    const char* answer;
    bool success;
    int status;
    const char* body;
  };
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true, 200, "ok"},
      {"HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", true, 200, "ok"},
      {"HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", true, 204, ""},
      {"HTTP/1.1200\r\nContent-Length: 2\r\n\r\nok", false, 0, "ok"},
      {" 200 OK\r\nContent-Length: 2\r\n\r\nok", false, 0, "ok"},
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 2\r\n\r\nokEXTRA", true, 200, "ok"},
      {"HTTP/1.1 200 OK\r\n\r\nuntil close", true, 200, "until close"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", false, 200, "short"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: "
       "CHUNKED\r\n\r\n3\r\nabc\r\nA\r\n0123456789\r\n0\r\n\r\n",
       true, 200, "abc0123456789"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\na\r\n0123456789\r\n0\r\n\r\n", true,
       200, "0123456789"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;ext=1\r\nabc\r\n0\r\n\r\n", false,
       200, ""},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4000001\r\n", false, 200, ""},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", false, 200, "abc"},
      {"HTTP/1.1 500 Oops\r\nContent-Length: 1\r\n\r\nx", false, 500, "x"},
      // A length that frames nothing fails the request, never an empty or unbounded success.
      {"HTTP/1.1 200 OK\r\nContent-Length: many\r\n\r\nbody", false, 200, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\nbody", false, 200, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 4\r\n\r\nbody", false, 200, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 4\r\n\r\nbody", true, 200, "body"},
  };
  for (const Case& c : cases) {
    CannedServer server(c.answer);
    CustomHttpRequest request;
    request.setUrl(server.url());
    int finishedCount = 0;
    bool success = false;
    QObject::connect(&request, &CustomHttpRequest::finished, [&](bool ok) {
      success = ok;
      ++finishedCount;
    });
    ASSERT_TRUE(request.start());
    ASSERT_TRUE(wait_for([&] { return finishedCount > 0; })) << c.answer;
    drain_events();
    EXPECT_EQ(finishedCount, 1) << c.answer;
    EXPECT_EQ(success, c.success) << c.answer;
    EXPECT_EQ(request.statusCode(), c.status) << c.answer;
    EXPECT_EQ(request.responseBody(), QByteArray(c.body)) << c.answer;
  }
}

}  // namespace

namespace {

// The system's own bundle named by SSL_CERT_FILE is trusted already and is not read again (it
// held the start for tens of milliseconds); any other file is added.
TEST(TlsTrust, TheSystemBundleIsNotLoadedAgainAndOtherFilesAre) {
  (void)http_test::testbed();  // its CA file is what SSL_CERT_FILE names in this program
  const QByteArray own = qgetenv("SSL_CERT_FILE");
  ASSERT_FALSE(own.isEmpty());
  EXPECT_GT(trust_ssl_cert_file_from_environment(), 0);
  const QString bundle =
      QFileInfo(QString::fromLocal8Bit(X509_get_default_cert_file())).canonicalFilePath();
  if (!bundle.isEmpty()) {
    qputenv("SSL_CERT_FILE", QFile::encodeName(bundle));
    EXPECT_EQ(trust_ssl_cert_file_from_environment(), 0);
  }
  qputenv("SSL_CERT_FILE", own);
}

}  // namespace
