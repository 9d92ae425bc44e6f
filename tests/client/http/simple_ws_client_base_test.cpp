// The fetch cycle of the simple web-service clients against the testbed.
#include <gtest/gtest.h>
#include <QNetworkReply>
#include <QTest>

#include "client/http/request_tracker.h"
#include "client/http/simple_ws_client_base.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

using http_test::kPingPath;

class TestClient : public SimpleWsClientBase {
 public:
  using SimpleWsClientBase::SimpleWsClientBase;

  std::optional<Request> request = Request{QNetworkRequest(), QString::fromLatin1(kPingPath)};
  bool refetchAllowed = false;
  int handled = 0;
  std::vector<int> trackerLabelsSeen;

 protected:
  bool handleReply(QNetworkReply* reply) override {
    ++handled;
    return reply->error() == QNetworkReply::NoError && !reply->readAll().isEmpty();
  }
  std::optional<Request> getRequest() override { return request; }
  std::string name() const override { return "TestClient"; }
  bool allowsRefetch() const override { return refetchAllowed; }
};

class SimpleWsClientBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    http_test::reset_testbed();
    Log::instance()->add_writer(log);
    context.endpoints = http_test::testbed_endpoints();
    QObject::connect(&client, &SimpleWsClientBase::requestFinished, [this] {
      outcomes.push_back("finished");
      flagsDuringSignal.push_back({client.fetching(), client.fetchDone()});
    });
    QObject::connect(&client, &SimpleWsClientBase::errorOccurred,
                     [this] { outcomes.push_back("error"); });
  }
  size_t pings() const { return http_test::recorded_ports(kPingPath).size(); }

  WithoutLog without_log;
  std::shared_ptr<RecordingWriter> log = std::make_shared<RecordingWriter>();
  http_test::TestHttpContext context;
  TestClient client{context};
  std::vector<std::string> outcomes;
  std::vector<std::pair<bool, bool>> flagsDuringSignal;
};

TEST_F(SimpleWsClientBaseTest, TwoFetchesInARowSendOneRequest) {
  client.fetch();
  client.fetch();
  ASSERT_TRUE(wait_for([&] { return !outcomes.empty(); }));
  drain_events();
  EXPECT_EQ(pings(), 1u);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"finished"}));
  EXPECT_EQ(log->count(LogLevel::Debug, "[TestClient] Fetching..."), 1u);
}

TEST_F(SimpleWsClientBaseTest, FlagsChangeOnlyAfterTheSignal) {
  EXPECT_FALSE(client.fetching());
  EXPECT_FALSE(client.fetchDone());
  client.fetch();
  EXPECT_TRUE(client.fetching());
  ASSERT_TRUE(wait_for([&] { return !outcomes.empty(); }));
  EXPECT_EQ(flagsDuringSignal, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_FALSE(client.fetching());
  EXPECT_TRUE(client.fetchDone());

  client.fetch();
  ASSERT_TRUE(wait_for([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(pings(), 2u);
}

TEST_F(SimpleWsClientBaseTest, AFetchFromTheSignalStartsOnlyWhenQueued) {
  bool direct = true;
  QObject::connect(&client, &SimpleWsClientBase::requestFinished, [&] {
    if (direct) {
      direct = false;
      client.fetch();  // still fetching: nothing starts
      QMetaObject::invokeMethod(&client, &SimpleWsClientBase::fetch, Qt::QueuedConnection);
    }
  });
  client.fetch();
  ASSERT_TRUE(wait_for([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(pings(), 2u);
}

TEST_F(SimpleWsClientBaseTest, RefetchOfAClientThatRefusesItDoesNothing) {
  client.fetch();
  client.refetch();
  ASSERT_TRUE(wait_for([&] { return !outcomes.empty(); }));
  drain_events();
  EXPECT_EQ(pings(), 1u);
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(SimpleWsClientBaseTest, RefetchDropsTheRunningFetchAndSendsOneNewRequest) {
  http_test::testbed().add_fault(
      QStringLiteral(R"({"path":"%1","kind":"delay","ms":400,"count":1})")
          .arg(kPingPath)
          .toStdString());
  client.refetchAllowed = true;
  client.fetch();
  QTest::qWait(50);
  client.refetch();
  ASSERT_TRUE(wait_for([&] { return !outcomes.empty(); }));
  QTest::qWait(600);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"finished"}));
  EXPECT_EQ(client.handled, 1);
  EXPECT_EQ(pings(), 2u);
}

TEST_F(SimpleWsClientBaseTest, NoRequestToSendEndsTheFetchAsFailed) {
  client.request.reset();
  client.fetch();
  EXPECT_TRUE(outcomes.empty());
  ASSERT_TRUE(wait_for([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"error"}));
  EXPECT_TRUE(log->contains(LogLevel::Error,
                            "[SimpleWsClientBase] getRequest() returned null for TestClient"));
  EXPECT_TRUE(client.fetchDone());
  EXPECT_EQ(pings(), 0u);

  client.request = SimpleWsClientBase::Request{QNetworkRequest(), QString::fromLatin1(kPingPath)};
  client.fetch();
  ASSERT_TRUE(wait_for([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(outcomes.back(), "finished");
}

TEST_F(SimpleWsClientBaseTest, NoEndpointsEndsTheFetchAsFailed) {
  context.endpoints.clear();
  client.fetch();
  ASSERT_TRUE(wait_for([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"error"}));
  EXPECT_EQ(client.handled, 1);
}

TEST_F(SimpleWsClientBaseTest, EveryAttemptIsTrackedUnderTheClientsName) {
  http_test::testbed().add_fault(
      QStringLiteral(R"({"path":"%1","kind":"status","status":500,"count":1})")
          .arg(kPingPath)
          .toStdString());
  client.fetch();
  ASSERT_TRUE(wait_for([&] { return !outcomes.empty(); }));
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[TestClient] state: connecting"), 2u);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[TestClient] state: headers_received"), 2u);
}

}  // namespace
