// The web-service access manager against the testbed's endpoints, with shortened timings: the
// order of attempts over the base URLs, the back-off, the bound and exactly one answer.
#include <gtest/gtest.h>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>

#include "client/http/ws_network_access_manager.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

using http_test::kPingPath;

// Drives the access manager through real requests to the testbed, which is told beforehand to
// refuse or delay them. A test sets the base URLs and faults, builds a manager with the fixture's
// helper, sends a request and waits until `finished` has put a reply into `delivered`. Three
// records then tell what happened: `attempts` counts the replies created, the testbed lists the
// requests that arrived, and the log holds the waits. Base URLs are set in `context` before the
// manager is built, and on the manager itself afterwards.
class WsNetworkAccessManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    // The tests rely on three base URLs in the order of the testbed's ports: the third attempt is
    // expected on port(2).
    context.endpoints = http_test::testbed_endpoints();
  }

  // A manager whose back-off second lasts `unitMs` and whose bound is `totalMs`.
  std::unique_ptr<WsNetworkAccessManager> manager(int unitMs = 20, int totalMs = 30000) {
    auto made = std::make_unique<WsNetworkAccessManager>("Test", context);
    // Only the real duration shrinks; the log still speaks of seconds. With a unit of 20 ms, a
    // wait logged as "4 sec" lasts 80 ms.
    made->timing.retryUnitMs = unitMs;
    // The bound spans the whole request with its attempts and waits, not a single attempt.
    made->timing.totalTimeoutMs = totalMs;
    // The lambdas hold the fixture, which outlives the manager: the test body's unique_ptr is gone
    // before TearDown runs.
    QObject::connect(made.get(), &WsNetworkAccessManager::finished,
                     [this](QNetworkReply* reply) { delivered.emplace_back(reply); });
    // Counts attempts on the client's side, so one that reaches no server counts too, while an
    // error reply made up by the manager does not.
    QObject::connect(made.get(), &WsNetworkAccessManager::replyCreated,
                     [this](QNetworkReply*) { ++attempts; });
    return made;
  }

  void TearDown() override {
    // QPointer turns null when a reply has already been destroyed, for instance along with its
    // manager, and deleting null does nothing.
    for (const QPointer<QNetworkReply>& reply : delivered) delete reply.data();
  }

  static QNetworkRequest json_request() {
    QNetworkRequest request;
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return request;
  }

  void fault(const QString& json) const { http_test::testbed().add_fault(json.toStdString()); }
  // The fault is tied to the path and so hits every base URL. A count of 2 refuses two requests
  // and lets the third through; -1 keeps refusing until the faults are cleared.
  void fail_everywhere(int status = 500, int count = -1) const {
    fault(QStringLiteral(R"({"path":"%1","kind":"status","status":%2,"count":%3})")
              .arg(kPingPath)
              .arg(status)
              .arg(count));
  }
  int port(int index) const { return http_test::testbed().https_ports()[index]; }
  // True as soon as one reply is there. A test that expects a second one must wait for the size,
  // or empty `delivered` first.
  bool answered() {
    return wait_for([this] { return !delivered.empty(); });
  }
  std::vector<std::string> retry_waits() {
    std::vector<std::string> waits;
    for (const auto& [level, text] : log->lines) {
      // rfind with position 0 tests for a prefix. "[Test] Retry in " has 16 characters, so "[Test]
      // Retry in 4 sec" yields "4 sec"; "Test" is the name given to the manager.
      if (text.rfind("[Test] Retry in ", 0) == 0) waits.push_back(text.substr(16));
    }
    return waits;
  }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  http_test::TestHttpContext context;
  std::vector<QPointer<QNetworkReply>> delivered;
  int attempts = 0;
};

TEST_F(WsNetworkAccessManagerTest, AttemptsGoRoundTheBaseUrlsWithAGrowingWait) {
  // Six refusals, then an answer: the request ends on its seventh attempt, however long the
  // machine takes over each one (a bound would cut a slow machine's round short).
  fail_everywhere(500, 6);
  auto ws = manager(/*unitMs=*/10);
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(answered());

  const std::vector<int> ports = http_test::recorded_ports(kPingPath);
  const std::vector<int> expected = {port(0), port(1), port(2), port(0), port(1), port(2)};
  // Guards the `begin() + 6` below, which would run past the end of a shorter list.
  ASSERT_GE(ports.size(), expected.size());
  EXPECT_EQ(std::vector<int>(ports.begin(), ports.begin() + 6), expected);
  const std::vector<std::string> waits = retry_waits();
  // Six failures give five waits, because the first failure moves on to the second base URL
  // without one. The wait doubles up to 8 seconds and then stays there.
  const std::vector<std::string> growing = {"1 sec", "2 sec", "4 sec", "8 sec", "8 sec"};
  ASSERT_GE(waits.size(), 2u);
  for (size_t i = 0; i < waits.size() && i < growing.size(); ++i) EXPECT_EQ(waits[i], growing[i]);
  EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(WsNetworkAccessManagerTest, OneBaseUrlWaitsOneTwoFourEightAndEightSeconds) {
  context.endpoints = {http_test::testbed_endpoints().front()};
  fail_everywhere();
  // Six waits add up to 1 + 2 + 4 + 8 + 8 + 8 = 31 units, 155 ms at 5 ms each, well inside the
  // bound of 3000 ms.
  auto ws = manager(/*unitMs=*/5, /*totalMs=*/3000);
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(wait_for([&] { return retry_waits().size() >= 6; }));
  const std::vector<std::string> waits = retry_waits();
  EXPECT_EQ(std::vector<std::string>(waits.begin(), waits.begin() + 6),
            (std::vector<std::string>{"1 sec", "2 sec", "4 sec", "8 sec", "8 sec", "8 sec"}));
}

TEST_F(WsNetworkAccessManagerTest, ANewRequestStartsAtTheFirstBaseUrl) {
  fail_everywhere(500, 1);
  auto ws = manager();
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(answered());
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(wait_for([&] { return delivered.size() == 2; }));
  // The first request fails on port(0) and succeeds on port(1). The second goes back to port(0)
  // instead of staying with the address that worked last.
  EXPECT_EQ(http_test::recorded_ports(kPingPath), (std::vector<int>{port(0), port(1), port(0)}));
}

TEST_F(WsNetworkAccessManagerTest, SuccessOnTheThirdAttemptDeliversThatReplyOnce) {
  fail_everywhere(503, 2);
  auto ws = manager();
  QNetworkRequest request;
  request.setAttribute(QNetworkRequest::User, 42);
  request.setRawHeader("X-Caller", "kept");
  // The manager replaces this value with its own limit for an attempt, the 5000 checked below,
  // whereas the attribute and the header must survive each new attempt.
  request.setTransferTimeout(99);
  ws->get(request, kPingPath);
  ASSERT_TRUE(answered());
  // Gives a wrongly repeated delivery the chance to arrive before the count is checked.
  drain_events();

  EXPECT_EQ(attempts, 3);
  ASSERT_EQ(delivered.size(), 1u);
  QNetworkReply* reply = delivered.front();
  EXPECT_EQ(reply->error(), QNetworkReply::NoError);
  EXPECT_EQ(reply->request().attribute(QNetworkRequest::User).toInt(), 42);
  EXPECT_EQ(reply->request().rawHeader("X-Caller"), "kept");
  EXPECT_EQ(reply->request().transferTimeout(), 5000);
  EXPECT_EQ(reply->url().port(), port(2));
  for (const QJsonObject& entry : http_test::recorded()) {
    EXPECT_EQ(http_test::header(entry, "x-caller"), "kept");
  }
  EXPECT_TRUE(log->contains(LogLevel::Debug, "[Test] Success"));
}

TEST_F(WsNetworkAccessManagerTest, DisabledRetryDeliversTheFirstFailureWithoutALogLine) {
  fail_everywhere();
  auto ws = manager();
  ws->disableRetry = true;
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(answered());
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(delivered.front()->error(), QNetworkReply::InternalServerError);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[Test] Request failed"), 0u);
}

// A 404 is the service's final answer, so the request ends at once, unlike the 500 and 503 that
// send a GET on to another attempt.
TEST_F(WsNetworkAccessManagerTest, ClientErrorsAreNotAskedAgain) {
  fail_everywhere(404);
  auto ws = manager();
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(answered());
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(delivered.front()->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

// The service may have acted on a POST before it answered 503, and sending it again could store
// the same events twice. A GET with the same status is repeated.
TEST_F(WsNetworkAccessManagerTest, APostThatReachedTheServiceIsNeverSentAgain) {
  fail_everywhere(503);
  auto ws = manager();
  ws->post(json_request(), kPingPath, "{\"events\":[]}");
  ASSERT_TRUE(answered());
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(http_test::recorded_ports(kPingPath).size(), 1u);
  EXPECT_EQ(delivered.front()->operation(), QNetworkAccessManager::PostOperation);
}

TEST_F(WsNetworkAccessManagerTest, APostThatNeverLeftMovesToTheNextBaseUrl) {
  // At the refused address no connection comes about, so the body cannot have been processed and
  // sending it again is harmless.
  context.endpoints = {http_test::refused_endpoint(), http_test::testbed_endpoints().front()};
  auto ws = manager();
  ws->post(json_request(), kPingPath, "body");
  ASSERT_TRUE(answered());
  // Two attempts but one recorded request: the first never arrived.
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(http_test::recorded_ports(kPingPath), (std::vector<int>{port(0)}));
  // The four bytes of "body" show that the second attempt carries the full body again.
  EXPECT_EQ(http_test::recorded().front().value("body_size").toInt(), 4);
}

TEST_F(WsNetworkAccessManagerTest, BoundReachedDuringAWaitDeliversAMadeUpTimeout) {
  fail_everywhere();
  context.endpoints = {http_test::testbed_endpoints().front()};
  // The first wait, one unit, lasts a minute here, so the bound of 1500 ms is sure to fall within
  // it.
  auto ws = manager(/*unitMs=*/60000, /*totalMs=*/1500);
  ws->post(json_request(), kPingPath, "x");
  // A POST that got a status is not repeated; a GET waits for its next attempt.
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(wait_for([&] { return delivered.size() == 2; }));

  // The POST ends with its first answer while the GET is still waiting, so the last reply is the
  // GET's.
  QNetworkReply* made = delivered.back();
  EXPECT_NE(dynamic_cast<WsNetworkAccessManager::ErrorNetworkReply*>(made), nullptr);
  EXPECT_EQ(made->operation(), QNetworkAccessManager::GetOperation);
  EXPECT_EQ(made->error(), QNetworkReply::TimeoutError);
  EXPECT_EQ(made->errorString(), "Max retry time exceeded, request aborted");
  EXPECT_EQ(made->request().url().toString(), http_test::testbed_endpoints().front() + kPingPath);
  EXPECT_TRUE(made->isFinished());
  // The testbed did answer with a 500 earlier, but the made-up reply carries over neither status
  // nor body from that attempt.
  EXPECT_FALSE(made->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
  EXPECT_TRUE(made->readAll().isEmpty());
  EXPECT_TRUE(log->contains(LogLevel::Debug, "[Test] Max retry time exceeded, request aborted"));
}

TEST_F(WsNetworkAccessManagerTest, BoundReachedDuringAnAttemptAbortsAndDeliversIt) {
  // The answer takes 10000 ms and the bound is 500 ms, so the attempt is still open when the bound
  // strikes. There is a real reply to abort and hand over, hence the cancelled error instead of
  // the made-up timeout.
  fault(QStringLiteral(R"({"path":"%1","kind":"delay","ms":10000,"count":-1})").arg(kPingPath));
  auto ws = manager(/*unitMs=*/10, /*totalMs=*/500);
  ws->get(QNetworkRequest(), kPingPath);
  ASSERT_TRUE(answered());
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(delivered.front()->error(), QNetworkReply::OperationCanceledError);
  // Tells the bound from the attempt's own transfer timeout, which in Qt ends a reply with the
  // same cancelled error.
  EXPECT_TRUE(log->contains(LogLevel::Debug, "[Test] Max retry time exceeded, abort"));
}

TEST_F(WsNetworkAccessManagerTest, AnEmptyListIsAnErrorReplyOnTheNextTurn) {
  context.endpoints.clear();
  auto ws = manager();
  ws->get(QNetworkRequest(), QStringLiteral("/inbox?x=1"));
  // Checked before the event loop runs: the error must not be signalled from inside get(), where
  // the caller has not yet received control back.
  EXPECT_TRUE(delivered.empty());
  ASSERT_TRUE(answered());
  EXPECT_EQ(delivered.front()->error(), QNetworkReply::HostNotFoundError);
  EXPECT_EQ(delivered.front()->errorString(), "WS Endpoints not defined");
  EXPECT_EQ(delivered.front()->url().path(), "/inbox");
  EXPECT_EQ(attempts, 0);
}

TEST_F(WsNetworkAccessManagerTest, AListReplacedWhileRetryingIsNeverIndexedPastItsEnd) {
  fail_everywhere();
  // A unit of 50 ms leaves time to swap the list during the first wait.
  auto ws = manager(/*unitMs=*/50, /*totalMs=*/30000);
  ws->get(QNetworkRequest(), kPingPath);
  // After E0 and E1 failed the request waits with E2 as its next base URL.
  ASSERT_TRUE(wait_for([&] { return retry_waits().size() == 1; }));
  // The next index was 2 and the list now has one entry, so the request has to come back to index
  // 0, which the port check confirms.
  ws->endpoints = {http_test::testbed_endpoints().front()};
  http_test::testbed().clear_faults();
  ASSERT_TRUE(answered());
  EXPECT_EQ(delivered.front()->error(), QNetworkReply::NoError);
  EXPECT_EQ(delivered.front()->url().port(), port(0));

  // Emptied while waiting: the request ends with an error instead.
  fail_everywhere();
  // The first answer has to go, or answered() would be true at once. Clearing also takes it out of
  // TearDown's reach, so it is deleted here.
  for (const QPointer<QNetworkReply>& reply : delivered) delete reply.data();
  delivered.clear();
  ws->get(QNetworkRequest(), kPingPath);
  // Two, because the log still holds the first request's line.
  ASSERT_TRUE(wait_for([&] { return retry_waits().size() == 2; }));
  ws->endpoints.clear();
  ASSERT_TRUE(answered());
  EXPECT_EQ(delivered.front()->errorString(), "WS Endpoints not defined");
}

TEST_F(WsNetworkAccessManagerTest, DestroyedManagerEndsItsRequestsWithoutASignal) {
  fault(QStringLiteral(R"({"path":"%1","kind":"delay","ms":2000,"count":-1})").arg(kPingPath));
  auto ws = manager();
  ws->get(QNetworkRequest(), kPingPath);
  // Long enough for the request to get under way, yet far short of the 2000 ms delay, so the
  // manager is destroyed with an attempt still open.
  QTest::qWait(50);
  ws.reset();
  drain_events();
  // Leaves time for a late signal, which would show up in `delivered`.
  QTest::qWait(100);
  EXPECT_TRUE(delivered.empty());
}

}  // namespace
