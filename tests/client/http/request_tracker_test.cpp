// The request tracker on real replies from the testbed: the phases of a request, progress lines
// and the outcome map.
#include <gtest/gtest.h>
#include <QNetworkReply>
#include <QSignalSpy>

#include "client/http/request_tracker.h"
#include "tests/client/http/http_test_support.h"
#include "tests/client/support/log_capture.h"

namespace {

class RequestTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override { http_test::testbed(); }

  // A request on a fresh manager (so a fresh connection) with a tracker labelled "Tracked".
  QNetworkReply* track(const QString& target) {
    reply.reset(
        network.get(QNetworkRequest(QUrl(http_test::testbed_endpoints().front() + target))));
    tracker = new RequestTracker(reply.get(), "Tracked");
    QObject::connect(tracker, &RequestTracker::stateChanged,
                     [this](RequestTracker::State state) { states.push_back(state); });
    return reply.get();
  }
  bool finish() {
    return wait_for([this] { return reply->isFinished(); });
  }

  WithoutLog without_log;
  QNetworkAccessManager network;
  std::unique_ptr<QNetworkReply> reply;
  RequestTracker* tracker = nullptr;
  std::vector<RequestTracker::State> states;
};

using S = RequestTracker::State;

TEST_F(RequestTrackerTest, AFreshRequestGoesThroughEveryPhaseInOrder) {
  auto log = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(log);
  // Paced, so that the body arrives in several steps however fast the reader is (the network
  // library reports progress at most every 100 ms or so).
  track("/testbed/blob?size=4000000&mode=length&pace=20");
  ASSERT_TRUE(finish());

  EXPECT_EQ(states, (std::vector<S>{S::Connecting, S::TlsEstablished, S::RequestSent,
                                    S::HeadersReceived, S::ResponseStarted, S::ResponseReceived}));
  for (const char* name :
       {"connecting", "tls_established", "request_sent", "headers_received", "response_received"}) {
    EXPECT_EQ(log->countContaining(LogLevel::Debug, std::string("[Tracked] state: ") + name + " ("),
              1u)
        << name;
  }
  EXPECT_TRUE(
      log->contains(LogLevel::Debug, "[Tracked] state: response_received (4000000 / 4000000 B)"));
  // The steps between the first and the last progress are logged with their counts.
  EXPECT_GT(log->countContaining(LogLevel::Debug, "[Tracked] state: response_started ("), 1u);
  EXPECT_EQ(tracker->state(), S::ResponseReceived);
}

TEST_F(RequestTrackerTest, AnUnknownTotalStaysAtResponseStartedWhileTheBodyArrives) {
  auto log = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(log);
  track("/testbed/blob?size=3000000&mode=chunked&pace=20");
  ASSERT_TRUE(finish());
  ASSERT_NE(std::find(states.begin(), states.end(), S::ResponseStarted), states.end());
  // Progress steps without a total are logged with it, in the state response_started.
  EXPECT_GE(log->countContaining(LogLevel::Debug, " / -1 B)"), 1u);
  EXPECT_EQ(log->countContaining(LogLevel::Debug, " / -1 B)"),
            log->countContaining(LogLevel::Debug, "[Tracked] state: response_started ("));
}

TEST_F(RequestTrackerTest, ABodyInOneStepSkipsResponseStarted) {
  track("/testbed/blob?size=10&mode=length");
  ASSERT_TRUE(finish());
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[states.size() - 2], S::HeadersReceived);
  EXPECT_EQ(states.back(), S::ResponseReceived);
}

TEST_F(RequestTrackerTest, TheOutcomeMapDescribesSuccessAndFailure) {
  track("/testbed/blob?size=10&mode=length");
  ASSERT_TRUE(finish());
  QVariantMap outcome = tracker->toVariantMap("banner-1");
  EXPECT_EQ(outcome.size(), 7);
  EXPECT_EQ(outcome["image_id"], "banner-1");
  EXPECT_EQ(outcome["request_state"], "response_received");
  EXPECT_EQ(outcome["bytes_received"], "10");
  EXPECT_EQ(outcome["bytes_total"], "10");
  EXPECT_EQ(outcome["http_status"], "200");
  EXPECT_EQ(outcome["network_error_code"], "0");
  EXPECT_EQ(outcome["error_message"], "");

  reply.reset(network.get(QNetworkRequest(QUrl(http_test::refused_endpoint() + "/x"))));
  tracker = new RequestTracker(reply.get(), "Refused");
  ASSERT_TRUE(finish());
  outcome = tracker->toVariantMap("banner-2");
  EXPECT_EQ(outcome["http_status"], "0");
  EXPECT_EQ(outcome["network_error_code"],
            QString::number(static_cast<int>(QNetworkReply::ConnectionRefusedError)));
  EXPECT_EQ(outcome["error_message"], reply->errorString());
}

TEST_F(RequestTrackerTest, ATrackerMadeWithoutALogNeverLogs) {
  track("/testbed/blob?size=100000&mode=length");
  auto log = std::make_shared<RecordingWriter>();
  Log::instance()->add_writer(log);
  ASSERT_TRUE(finish());
  EXPECT_FALSE(states.empty());
  EXPECT_EQ(log->countContaining(LogLevel::Debug, "[Tracked]"), 0u);
}

TEST(RequestTrackerStates, EveryStateHasItsName) {
  const std::pair<int, const char*> names[] = {{0, "none"},
                                               {1, "connecting"},
                                               {2, "tls_established"},
                                               {3, "request_sent"},
                                               {4, "headers_received"},
                                               {5, "response_started"},
                                               {6, "response_received"},
                                               {7, "unknown"}};
  for (const auto& [value, name] : names) {
    EXPECT_STREQ(RequestTracker::stateName(static_cast<RequestTracker::State>(value)), name);
  }
}

}  // namespace
