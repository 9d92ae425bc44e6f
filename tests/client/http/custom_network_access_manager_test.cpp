// The program-wide access manager against the testbed: plain requests untouched, retrying
// requests repeated only for failures the predicate calls retryable.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QNetworkReply>
#include <QTest>

#include "client/http/custom_network_access_manager.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

using http_test::kPingPath;

bool server_error_is_retryable(QNetworkReply::NetworkError error, const QString&) {
  return error == QNetworkReply::InternalServerError;
}

class CustomNetworkAccessManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
  }

  QNetworkRequest request(bool retrying) const {
    QNetworkRequest r(QUrl(http_test::testbed_endpoints().front() + kPingPath));
    if (retrying) r.setAttribute(Http2RetryAttribute, true);
    r.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    return r;
  }

  void fail_pings(int count, int status = 500) const {
    http_test::testbed().add_fault(
        QStringLiteral(R"({"path":"%1","kind":"status","status":%2,"count":%3})")
            .arg(kPingPath)
            .arg(status)
            .arg(count)
            .toStdString());
  }

  static bool finish(QNetworkReply* reply) {
    return wait_for([reply] { return reply->isFinished(); });
  }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  CustomNetworkAccessManager network;
};

TEST(CustomNetworkAccessManagerPredicate, OnlyProtocolFailuresAreRetryable) {
  const struct {
    QNetworkReply::NetworkError error;
    bool retryable;
  } cases[] = {
      {QNetworkReply::ProtocolFailure, true},
      {QNetworkReply::ConnectionRefusedError, false},
      {QNetworkReply::RemoteHostClosedError, false},
      {QNetworkReply::TimeoutError, false},
      {QNetworkReply::InternalServerError, false},
      {QNetworkReply::ContentNotFoundError, false},
      {QNetworkReply::NoError, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CustomNetworkAccessManager::defaultRetryPredicate(c.error, QString()), c.retryable)
        << c.error;
  }
}

TEST_F(CustomNetworkAccessManagerTest, RequestWithoutTheAttributeGetsAPlainReply) {
  std::unique_ptr<QNetworkReply> reply(network.get(request(false)));
  EXPECT_EQ(dynamic_cast<CustomNetworkAccessManager::RetryReply*>(reply.get()), nullptr);
  ASSERT_TRUE(finish(reply.get()));
  EXPECT_EQ(reply->error(), QNetworkReply::NoError);
  EXPECT_FALSE(reply->readAll().isEmpty());
}

TEST_F(CustomNetworkAccessManagerTest, RetryableFailuresAreRepeatedUntilAnAttemptSucceeds) {
  network.retryPredicate = &server_error_is_retryable;
  fail_pings(2);
  std::unique_ptr<QNetworkReply> reply(network.get(request(true)));
  int finishedSignals = 0;
  QObject::connect(reply.get(), &QNetworkReply::finished, [&] { ++finishedSignals; });
  ASSERT_TRUE(finish(reply.get()));
  drain_events();

  EXPECT_EQ(finishedSignals, 1);
  EXPECT_EQ(reply->error(), QNetworkReply::NoError);
  EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
  const QByteArray body = reply->readAll();
  EXPECT_FALSE(body.isEmpty());
  EXPECT_EQ(reply->read(16), QByteArray());
  EXPECT_EQ(http_test::recorded_ports(kPingPath).size(), 3u);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[Http2Retry] Attempt 1/3 failed retryably ("),
            1u);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[Http2Retry] Attempt 2/3 failed retryably ("),
            1u);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "), retrying in 300ms"), 2u);
  EXPECT_TRUE(log->contains(LogLevel::Debug, "[Http2Retry] Retry succeeded on attempt 3/3"));
}

TEST_F(CustomNetworkAccessManagerTest, ThreeRetryableFailuresEndWithTheLastAttemptsError) {
  network.retryPredicate = &server_error_is_retryable;
  fail_pings(-1);
  std::unique_ptr<QNetworkReply> reply(network.get(request(true)));
  std::vector<std::string> order;
  QObject::connect(reply.get(), &QNetworkReply::errorOccurred, [&] { order.push_back("error"); });
  QObject::connect(reply.get(), &QNetworkReply::finished, [&] { order.push_back("finished"); });
  ASSERT_TRUE(finish(reply.get()));
  drain_events();

  EXPECT_EQ(order, (std::vector<std::string>{"error", "finished"}));
  EXPECT_EQ(reply->error(), QNetworkReply::InternalServerError);
  EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
  EXPECT_EQ(http_test::recorded_ports(kPingPath).size(), 3u);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[Http2Retry]"), 2u);
}

TEST_F(CustomNetworkAccessManagerTest, FailuresTheDefaultPredicateRefusesAreNotRepeated) {
  fail_pings(-1);
  std::unique_ptr<QNetworkReply> served(network.get(request(true)));
  QNetworkRequest refused(QUrl(http_test::refused_endpoint() + kPingPath));
  refused.setAttribute(Http2RetryAttribute, true);
  std::unique_ptr<QNetworkReply> unreachable(network.get(refused));
  ASSERT_TRUE(finish(served.get()));
  ASSERT_TRUE(finish(unreachable.get()));

  EXPECT_EQ(served->error(), QNetworkReply::InternalServerError);
  EXPECT_EQ(unreachable->error(), QNetworkReply::ConnectionRefusedError);
  EXPECT_EQ(http_test::recorded_ports(kPingPath).size(), 1u);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[Http2Retry]"), 0u);
}

TEST_F(CustomNetworkAccessManagerTest, EveryAttemptSendsTheWholeBody) {
  network.retryPredicate = &server_error_is_retryable;
  fail_pings(2);
  QByteArray payload(5000, 'x');
  QBuffer device(&payload);
  std::unique_ptr<QNetworkReply> reply(network.post(request(true), &device));
  ASSERT_TRUE(finish(reply.get()));

  std::vector<int> sizes;
  for (const QJsonObject& entry : http_test::recorded())
    sizes.push_back(entry.value("body_size").toInt());
  EXPECT_EQ(sizes, (std::vector<int>{5000, 5000, 5000}));
}

TEST_F(CustomNetworkAccessManagerTest, AbortDuringTheWaitEndsAtOnceWithoutAnotherAttempt) {
  bool failedOnce = false;
  network.retryPredicate = [&](QNetworkReply::NetworkError error, const QString&) {
    failedOnce = true;
    return error == QNetworkReply::InternalServerError;
  };
  fail_pings(-1);
  std::unique_ptr<QNetworkReply> reply(network.get(request(true)));
  ASSERT_TRUE(wait_for([&] { return failedOnce; }));
  reply->abort();

  EXPECT_TRUE(reply->isFinished());
  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  EXPECT_EQ(reply->errorString(), "Operation canceled");
  // Longer than the wait between attempts: nothing more is sent.
  QTest::qWait(CustomNetworkAccessManager::kRetryDelayMs * 2);
  EXPECT_EQ(http_test::recorded_ports(kPingPath).size(), 1u);
}

TEST_F(CustomNetworkAccessManagerTest, AbortDuringAnAttemptCancelsIt) {
  http_test::testbed().add_fault(
      QStringLiteral(R"({"path":"%1","kind":"delay","ms":5000,"count":-1})")
          .arg(kPingPath)
          .toStdString());
  network.retryPredicate = [](QNetworkReply::NetworkError, const QString&) { return true; };
  std::unique_ptr<QNetworkReply> reply(network.get(request(true)));
  QTest::qWait(100);
  reply->abort();
  ASSERT_TRUE(finish(reply.get()));

  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  EXPECT_EQ(reply->errorString(), "Operation canceled");
}

TEST_F(CustomNetworkAccessManagerTest, ManagerGoneBetweenAttemptsEndsTheReply) {
  auto* own = new CustomNetworkAccessManager;
  bool failedOnce = false;
  own->retryPredicate = [&](QNetworkReply::NetworkError, const QString&) {
    failedOnce = true;
    return true;
  };
  fail_pings(-1);
  std::unique_ptr<QNetworkReply> reply(own->get(request(true)));
  int errors = 0;
  QObject::connect(reply.get(), &QNetworkReply::errorOccurred, [&] { ++errors; });
  ASSERT_TRUE(wait_for([&] { return failedOnce; }));
  delete own;
  ASSERT_TRUE(finish(reply.get()));

  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  EXPECT_EQ(reply->errorString(), "Network manager destroyed while retrying");
  EXPECT_EQ(errors, 0);
}

}  // namespace
