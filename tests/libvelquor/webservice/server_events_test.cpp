/*
 * Tests the WebService loop that polls for server events against the shared testbed, and
 * separately the reader that decodes such an answer. A loop test usually queues JSON answers in
 * the testbed, starts the loop with a token source and a stop flag, and runs the io_context until
 * enough requests are recorded or a log line appears. The callbacks append to globals in this
 * file, where a test finds what was reported and in which order. Requests are checked through the
 * testbed's records, failures through the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/webservice/rsa_public_key.h"
#include "libvelquor/webservice/server_event_response_reader.h"
#include "libvelquor/webservice/web_service.h"
#include "tests/libvelquor/webservice/server_event_fixtures.h"
#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/test_support.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

namespace wsp = Velquor_WebService_Protocol_L2;
using libvelquor::BorrowedStopFlag;
using libvelquor::HttpRequest;
using libvelquor::WebService;
using velquor_test::run_awaitable;
using velquor_test::run_until;
using velquor_test::TestbedProcess;

// The callbacks take no context argument, so what they report is kept in globals, which SetUp
// resets for each test of the fixture.
std::vector<std::string> g_events;
int64_t g_alert_timestamp = 0;

void on_authentication_expired() { g_events.push_back("authentication_expired"); }
void on_password_expired() { g_events.push_back("password_expired"); }
void on_token_expired() { g_events.push_back("authentication_token_expired"); }
void on_token_outdated() { g_events.push_back("authentication_token_outdated"); }
void on_alert(int64_t timestamp, const char* text, uint64_t length) {
  g_alert_timestamp = timestamp;
  // The text comes with its length, so the string is built from both and does not depend on a
  // terminating zero. It also copies the bytes, so the entry outlives the call.
  g_events.push_back("alert:" + std::string(text, length));
}

struct TokenSource : libvelquor::ServerEventsSource {
  std::string token;
  std::string get_authentication_token() const override { return token; }
};

class ServerEventsTest : public velquor_test::SharedTestbedTest {
 protected:
  void SetUp() override {
    // The base clears the testbed's faults and recorded requests, so it runs first; otherwise
    // polls of an earlier test would count in event_requests().
    SharedTestbedTest::SetUp();
    g_events.clear();
    g_alert_timestamp = 0;
    velquor_webservice_on_authentication_expired = on_authentication_expired;
    velquor_webservice_on_password_expired = on_password_expired;
    velquor_webservice_on_authentication_token_expired = on_token_expired;
    velquor_webservice_on_authentication_token_outdated = on_token_outdated;
    velquor_webservice_on_alert_received = on_alert;
    const char* hosts[] = {"localhost"};
    const uint16_t ports[] = {testbed_->https_ports().front()};
    service_->set_endpoints_threadsafe(hosts, ports, 1);
    // The short interval lets a test see several polls quickly. OneLoopAtATime sets a long one
    // instead.
    service_->set_server_events_interval(std::chrono::milliseconds(20));
    // login() sends its request through service_, so the endpoints must be set before this line.
    source_->token = login();
  }

  void TearDown() override {
    // The order matters. The flag is raised before the timer is cancelled, so that the loop ends
    // as stopped and not with a broken timer. The context then runs for a moment to let pending
    // handlers finish, and only after that are the callbacks taken away.
    stop_flag_->store(true);
    service_->stop_get_server_events();
    // A context that has run out of work stays stopped, and run_for would return at once without
    // this restart.
    context_->restart();
    context_->run_for(std::chrono::milliseconds(50));
    velquor_webservice_on_alert_received = nullptr;
    velquor_webservice_on_authentication_expired = nullptr;
    velquor_webservice_on_password_expired = nullptr;
    velquor_webservice_on_authentication_token_expired = nullptr;
    velquor_webservice_on_authentication_token_outdated = nullptr;
  }

  // Logs in with the demo account through the client and returns the session's token.
  std::string login() {
    const auto pem = testbed_->request("GET", "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC").body;
    libvelquor::RsaPublicKey key(pem.data(), pem.size());
    std::string encrypted;
    // The password is encrypted with the key that the testbed itself hands out, so the testbed can
    // decrypt it.
    EXPECT_FALSE(key.encrypt("testbed-demo-password", encrypted));
    wsp::AuthRequest auth;
    auth.set_email("demo@velquor.test");
    auth.set_encrypted_password(encrypted);
    auth.set_hwid("test-hwid");
    auto request = std::make_shared<HttpRequest>(HttpRequest::POST, "/v2/client/login");
    request->body = auth.SerializeAsString();
    VELQUOR_HTTP_CODE code{0};
    std::string body;
    // code and body are filled through references while the context runs; they may be read once
    // run_awaitable has returned.
    const auto error =
        run_awaitable(*context_, service_->send_http_request(request, code, body, stop_, true));
    EXPECT_FALSE(error);
    EXPECT_EQ(code.code, 200);
    wsp::AuthResponse response;
    EXPECT_TRUE(response.ParseFromString(body));
    return response.authentication_token();
  }

  std::vector<std::string> event_requests() const {
    std::vector<std::string> lines;
    for (const auto& line : testbed_->recorded_requests()) {
      // The record also holds requests that are not polls, so lines are picked by this key. They
      // keep the order of the record, which makes requests[0] the first poll.
      if (line.find("\"server_events\":") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  void queue(const std::string& json) {
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_EQ(testbed_->request("POST", "/testbed/server-event", json).status, 200);
  }

  // Counts all polls since SetUp, not just new ones. To wait for one more, pass the present count
  // plus one, as MarkedAlertTimeIsSentAndZeroSendsNone does.
  bool wait_for_requests(size_t count) {
    return run_until(*context_, [&] { return event_requests().size() >= count; });
  }

  velquor_test::LogCapture log_;
  // Members are initialized in the order of declaration: service_ needs context_, and stop_ needs
  // stop_flag_, so neither pair may be swapped.
  std::shared_ptr<boost::asio::io_context> context_ = std::make_shared<boost::asio::io_context>();
  std::shared_ptr<WebService> service_ = std::make_shared<WebService>(context_);
  std::shared_ptr<TokenSource> source_ = std::make_shared<TokenSource>();
  libvelquor::StopFlag stop_flag_ = std::make_shared<std::atomic<bool>>(false);
  BorrowedStopFlag stop_{stop_flag_};
};

TEST_F(ServerEventsTest, ReportsEventsInFixedOrderAndEchoesTheAlertTime) {
  queue(velquor_test::server_events::kEveryEvent);
  ASSERT_FALSE(service_->start_get_server_events(source_, stop_));
  // Two polls are needed: the first fetches the queued answer, and the second shows that the
  // alert's time is sent back.
  ASSERT_TRUE(wait_for_requests(2));

  // The JSON names the alert first and the outdated token second, so this order comes from the
  // service and not from the answer.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{
                "authentication_expired", "password_expired", "authentication_token_expired",
                "authentication_token_outdated", "alert:Maintenance at noon"}));
  EXPECT_EQ(g_alert_timestamp, 1700000000);
  EXPECT_EQ(service_->last_alert_timestamp.load(), 1700000000);
  // The answer also carries an alert_error, which is not logged when an alert comes with it.
  EXPECT_FALSE(log_.contains("Cannot receive alert"));

  const auto requests = event_requests();
  EXPECT_NE(requests[0].find("\"last_received_alert_timestamp\":null"), std::string::npos);
  EXPECT_NE(requests[1].find("\"last_received_alert_timestamp\":1700000000"), std::string::npos)
      << requests[1];
  EXPECT_NE(requests[0].find("\"token_known\":true"), std::string::npos);

  // With the flag raised first, cancelling the timer is an ordinary stop and leaves no log line.
  // OneLoopAtATime shows the other case.
  stop_flag_->store(true);
  service_->stop_get_server_events();
  context_->restart();
  context_->run_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(log_.contains("Server events timer broken"));
}

TEST_F(ServerEventsTest, FalseFlagsAndIllFormedAlertsCallNothing) {
  // A value other than the initial one shows that neither the ill-formed alerts nor the alert
  // error change the stored time.
  service_->last_alert_timestamp = 42;
  queue(velquor_test::server_events::kFalseFlagAndEmptyAlert);
  queue(velquor_test::server_events::kAlertWithoutTime);
  queue(velquor_test::server_events::kAlertError);
  ASSERT_FALSE(service_->start_get_server_events(source_, stop_));
  // The alert error was queued last, so its log line serves as the sign that the two answers
  // before it have been handled.
  ASSERT_TRUE(run_until(*context_, [&] { return log_.contains("Cannot receive alert"); }));
  EXPECT_TRUE(g_events.empty());
  // One alert has a time but empty content, the other has content but no time: two lines.
  EXPECT_EQ(log_.count("E [WebService] Received alert is ill-formed"), 2u);
  EXPECT_TRUE(log_.contains("E [WebService] Cannot receive alert: alerts are unavailable"));
  EXPECT_EQ(service_->last_alert_timestamp.load(), 42);
}

TEST_F(ServerEventsTest, MarkedAlertTimeIsSentAndZeroSendsNone) {
  service_->mark_alert_as_read_threadsafe(1234);
  ASSERT_FALSE(service_->start_get_server_events(source_, stop_));
  ASSERT_TRUE(wait_for_requests(1));
  service_->mark_alert_as_read_threadsafe(0);
  // Counted after the mark is cleared, so the poll waited for next is one made with no time to
  // send.
  const size_t seen = event_requests().size();
  ASSERT_TRUE(wait_for_requests(seen + 1));
  const auto requests = event_requests();
  EXPECT_NE(requests[0].find("\"last_received_alert_timestamp\":1234"), std::string::npos);
  EXPECT_NE(requests.back().find("\"last_received_alert_timestamp\":null"), std::string::npos);
}

TEST_F(ServerEventsTest, RejectedRequestIsLoggedAndTheLoopGoesOn) {
  source_->token = "not-a-token";
  ASSERT_FALSE(service_->start_get_server_events(source_, stop_));
  ASSERT_TRUE(wait_for_requests(2));
  // At least one, not two: the wait ends when the second request is recorded, and its answer may
  // not have been handled yet.
  EXPECT_GE(log_.count("E [WebService] Cannot get server events: Received response HTTP 401"), 1u);
}

TEST_F(ServerEventsTest, OneLoopAtATime) {
  // Far longer than the test takes, so the loop stays in its first wait and its timer exists when
  // the second start is tried.
  service_->set_server_events_interval(std::chrono::seconds(600));
  ASSERT_FALSE(service_->start_get_server_events(source_, stop_));
  context_->restart();
  context_->run_for(std::chrono::milliseconds(50));
  // Nothing goes out before the first interval has passed.
  EXPECT_TRUE(event_requests().empty());
  EXPECT_STREQ(service_->start_get_server_events(source_, stop_).message(),
               "Attempt to overwrite existing timer.");
  // Cancelled without the stop flag: the old loop ends with a log line.
  service_->stop_get_server_events();
  // The cancelled loop ends only while the context runs, so the test waits for its log line before
  // it starts a new loop.
  ASSERT_TRUE(run_until(
      *context_, [&] { return log_.contains("Server events timer broken"); },
      std::chrono::seconds(2)))
      << ::testing::PrintToString(log_.lines());
  EXPECT_FALSE(service_->start_get_server_events(source_, stop_));

  // A flag that is already raised makes the start itself fail, even though the loop started just
  // above has not been ended.
  auto stopped_flag = std::make_shared<std::atomic<bool>>(true);
  EXPECT_STREQ(service_->start_get_server_events(source_, BorrowedStopFlag(stopped_flag)).message(),
               "Stopped.");
}

TEST(ServerEventResponseReader, ReadsFieldsAndRefusesMalformedInput) {
  wsp::ServerEventResponse message;
  message.set_password_expired(true);
  message.set_alert_error("e");
  message.mutable_alert()->set_content("first");
  message.mutable_alert()->set_created_at(-7);
  std::string bytes = message.SerializeAsString();
  // A second alert replaces the first whole.
  wsp::ServerEventResponse second;
  second.mutable_alert()->set_content("second");
  // Joined protobuf messages read as one message in which the alert occurs twice. Usual protobuf
  // parsing would merge the two and keep -7 as the time; this reader drops the first alert, so
  // created_at is empty below.
  bytes += second.SerializeAsString();

  libvelquor::ServerEventResponseFields fields;
  ASSERT_EQ(libvelquor::read_server_event_response(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                   bytes.size(), &fields),
            0);
  EXPECT_EQ(fields.password_expired, true);
  EXPECT_FALSE(fields.authentication_expired);
  EXPECT_EQ(fields.alert_error, "e");
  ASSERT_TRUE(fields.alert);
  EXPECT_EQ(fields.alert->content, "second");
  EXPECT_FALSE(fields.alert->created_at);

  struct Case {
    const char* name;
    std::string bytes;
    int code;
  };
  // A tag byte holds the field number times 8 plus the wire type. For example, 0x2a is 5 * 8 + 2,
  // a field with a length; the 0x05 after it promises five bytes, but only two follow. The literal
  // is split there because \x05ab would be read as a single escape.
  const Case cases[] = {
      {"truncated varint", std::string("\x08\x80", 2), VELQUOR_E_UNEXPECTED_END},
      {"length past the end",
       std::string("\x2a\x05"
                   "ab",
                   4),
       VELQUOR_E_BAD_ARRAY_LENGTH},
      {"truncated nested alert", std::string("\x22\x02\x18\x80", 4), VELQUOR_E_UNEXPECTED_END},
      {"group wire type", std::string("\x0b", 1), VELQUOR_E_NOT_SUPPORTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    libvelquor::ServerEventResponseFields out;
    EXPECT_EQ(libvelquor::read_server_event_response(
                  reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &out),
              c.code);
  }
}

}  // namespace
