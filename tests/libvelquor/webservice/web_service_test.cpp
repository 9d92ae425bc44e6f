/*
 * Runs the web service client against a local testbed with three HTTPS endpoints and one port
 * where nothing listens, and checks how it pings, picks, reuses, retries and stops. The testbed is
 * shared by the suite, while each test gets a fresh context, client, stop flag and log. Most tests
 * first add faults to the testbed, then send a request that runs to its end on the test's own
 * context. What happened is read from the returned error, the captured log, the ping reports and
 * the requests that the testbed recorded.
 */
#include "libvelquor/webservice/web_service.h"

#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <memory>
#include <optional>
#include <string>

#include "tests/libvelquor/webservice/shared_testbed.h"
#include "tests/libvelquor/webservice/test_support.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

using libvelquor::BorrowedStopFlag;
using libvelquor::Error;
using libvelquor::HttpRequest;
using libvelquor::PingedWebServices;
using libvelquor::WebService;
using velquor_test::run_awaitable;
using velquor_test::TestbedProcess;

constexpr const char* kPublicKey = "/054AEE0E-AE0B-4633-9C20-76E238EFEDDC";

// Gives the raw JSON text of a value up to the next comma or brace, quotes included:
// `"port":8443,` gives 8443, `"target":"/a"}` gives "/a" with its quotes. It suits numbers and
// strings without commas or braces; an absent name gives an empty string.
std::string field(const std::string& line, const std::string& name) {
  const size_t start = line.find("\"" + name + "\":");
  if (start == std::string::npos) return {};
  const size_t value = start + name.size() + 3;
  return line.substr(value, line.find_first_of(",}", value) - value);
}

size_t count_target(const std::vector<std::string>& records, const std::string& target) {
  return static_cast<size_t>(std::count_if(records.begin(), records.end(), [&](const auto& line) {
    // The quotes are part of what field() returns, so the wanted target is wrapped in them too.
    return field(line, "target") == "\"" + target + "\"";
  }));
}

// Three endpoints answering after 300, 5 and 120 ms (gaps wide enough to keep their order on a
// loaded machine), and one that is down.
class WebServiceTest : public velquor_test::SharedTestbedTest {
 protected:
  static void SetUpTestSuite() {
    TestbedProcess::Options options;
    options.endpoints = 3;
    options.delays_ms = {300, 5, 120};
    start_testbed(options);
    TestbedProcess::Options gone_options;
    // Leaves SSL_CERT_FILE at the CA of the shared testbed, which has just been started.
    gone_options.trust_ca = false;
    // The temporary testbed ends with this statement, after its port was copied. What remains is
    // the number of a port where connecting is expected to fail.
    down_port_ = TestbedProcess(gone_options).https_ports().front();
  }

  void SetUp() override {
    SharedTestbedTest::SetUp();
    const auto& ports = testbed_->https_ports();
    // Deliberately not in order of speed (300 ms, 5 ms, down, 120 ms), so a sorted result cannot
    // come from the list's own order.
    set_endpoints({ports[0], ports[1], down_port_, ports[2]});
    // Copies each report; the size of reports_ therefore tells how many ping rounds were
    // completed.
    service_->on_pinged = [this](const PingedWebServices& report) {
      reports_.emplace_back(report.begin(), report.end());
    };
  }

  void set_endpoints(const std::vector<uint16_t>& ports) {
    // All endpoints share one host name, so the tests tell them apart by port.
    std::vector<const char*> hosts(ports.size(), "localhost");
    service_->set_endpoints_threadsafe(hosts.data(), ports.data(), ports.size());
  }

  struct Sent {
    Error error;
    VELQUOR_HTTP_CODE code{0};
    std::string body;
  };

  // Returns once the request has finished. The code and body are filled through references into
  // `out`, which outlives the run.
  Sent send(const std::string& target, bool send_content_version = false,
            HttpRequest::Method method = HttpRequest::GET) {
    Sent out;
    auto request = std::make_shared<HttpRequest>(method, target);
    out.error = run_awaitable(*context_, service_->send_http_request(request, out.code, out.body,
                                                                     stop_, send_content_version));
    return out;
  }

  // The index follows delays_ms: 0 is the slow endpoint (300 ms), 1 the fastest (5 ms), 2 the
  // middle one (120 ms).
  uint16_t port(int i) const { return testbed_->https_ports()[i]; }

  static uint16_t down_port_;
  velquor_test::LogCapture log_;
  // Members are initialised in the order declared: service_ needs context_, and stop_ needs
  // stop_flag_.
  std::shared_ptr<boost::asio::io_context> context_ = std::make_shared<boost::asio::io_context>();
  std::shared_ptr<WebService> service_ = std::make_shared<WebService>(context_);
  libvelquor::StopFlag stop_flag_ = std::make_shared<std::atomic<bool>>(false);
  BorrowedStopFlag stop_{stop_flag_};
  std::vector<std::vector<libvelquor::PingedWebService>> reports_;
};
uint16_t WebServiceTest::down_port_ = 0;

// Works on the endpoint list alone, without a testbed. Setting a list replaces the old one as a
// whole: four entries become two.
TEST(WebServiceEndpoints, BuiltInListAndReplacement) {
  auto context = std::make_shared<boost::asio::io_context>();
  WebService service(context);
  auto built_in = service.get_endpoints_threadsafe();
  ASSERT_EQ(built_in.size(), 4u);
  for (const auto& endpoint : built_in) {
    EXPECT_EQ(endpoint->port, 443);
    EXPECT_FALSE(endpoint->ping_ms);
  }
  EXPECT_EQ(service.content_version, "no-cache");

  const char* hosts[] = {"a.example", "b.example"};
  const uint16_t ports[] = {8443, 443};
  service.set_endpoints_threadsafe(hosts, ports, 2);
  auto list = service.get_endpoints_threadsafe();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->host, "a.example");
  EXPECT_EQ(list[0]->port, 8443);
  EXPECT_EQ(list[1]->host, "b.example");
  // The copy shares the endpoint objects with the list.
  EXPECT_EQ(service.get_endpoints_threadsafe()[0].get(), list[0].get());
}

TEST_F(WebServiceTest, RequestGoesOverTheFastestEndpointsPingConnection) {
  Sent first = send(kPublicKey);
  ASSERT_FALSE(first.error) << first.error.message();
  EXPECT_EQ(first.code.code, 200);
  EXPECT_NE(first.body.find("BEGIN PUBLIC KEY"), std::string::npos);

  // The report lists the endpoints best first; the one that is down keeps the time-out.
  ASSERT_EQ(reports_.size(), 1u);
  const auto& report = reports_[0];
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[0].port, port(1));
  EXPECT_EQ(report[1].port, port(2));
  EXPECT_EQ(report[2].port, port(0));
  EXPECT_EQ(report[3].port, down_port_);
  // 10,000 ms is the time-out of a request that sets none; with a time-out of 1 s, a later test
  // sees 1000 here.
  EXPECT_EQ(report[3].ping_ms, 10000);
  EXPECT_LT(report[0].ping_ms, report[1].ping_ms);
  EXPECT_LE(report[1].ping_ms, report[2].ping_ms);
  EXPECT_TRUE(log_.contains("E Cannot ping localhost: Cannot connect to localhost:" +
                            std::to_string(down_port_)));
  EXPECT_EQ(service_->content_version, "2026.12.17-testbed");

  Sent second = send(kPublicKey);
  ASSERT_FALSE(second.error);
  // Still one report: a request over the idle connection does not ping again.
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(log_.count("D [WebService] Establish new connection..."), 1u);
  EXPECT_EQ(log_.count("D [WebService] Use existing connection"), 1u);

  const auto records = testbed_->recorded_requests();
  // One ping for each live endpoint, although two requests were sent.
  EXPECT_EQ(count_target(records, "/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6"), 3u);
  std::string ping_connection;
  std::vector<std::string> request_connections;
  for (const auto& line : records) {
    // Only the fastest endpoint's records matter here. If both requests carry the connection
    // number of its ping, the ping's connection was kept and used for them.
    if (field(line, "port") != std::to_string(port(1))) continue;
    if (field(line, "target") == "\"/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6\"") {
      ping_connection = field(line, "connection");
    } else {
      request_connections.push_back(field(line, "connection"));
    }
  }
  EXPECT_EQ(request_connections, (std::vector<std::string>{ping_connection, ping_connection}));
}

TEST_F(WebServiceTest, FailedSendIsRetriedOnceOnAFreshConnection) {
  ASSERT_FALSE(send(kPublicKey).error);
  // The fault is bound to the request's path, so the pings of the retry get through, and count 1
  // leaves the second attempt alone.
  testbed_->add_fault(std::string(R"({"kind":"drop","count":1,"path":")") + kPublicKey + "\"}");
  Sent retried = send(kPublicKey);
  ASSERT_FALSE(retried.error) << retried.error.message();
  EXPECT_EQ(retried.code.code, 200);
  EXPECT_TRUE(log_.contains(
      "D [WebService] Cannot send request in existing connection (Cannot receive HTTP header: "));
  // The first send and the retry each ran a ping round: the retry chooses its endpoint anew
  // instead of going back to the old one.
  EXPECT_EQ(reports_.size(), 2u);
  ASSERT_TRUE(service_->connection);

  // The new connection is the idle one now.
  log_.clear();
  ASSERT_FALSE(send(kPublicKey).error);
  EXPECT_EQ(log_.count("D [WebService] Use existing connection"), 1u);
  EXPECT_FALSE(log_.contains("Establish new connection"));
}

TEST_F(WebServiceTest, SecondFailureIsReturnedAndNoConnectionIsKept) {
  ASSERT_FALSE(send(kPublicKey).error);
  // With count -1 the fault outlasts the first hit, so the attempt on the idle connection and the
  // retry both fail.
  testbed_->add_fault(std::string(R"({"kind":"drop","count":-1,"path":")") + kPublicKey + "\"}");
  Sent failed = send(kPublicKey);
  ASSERT_TRUE(failed.error);
  // rfind with position 0 tests whether the message starts with this text.
  EXPECT_EQ(std::string(failed.error.message()).rfind("Cannot receive HTTP header: ", 0), 0u)
      << failed.error.message();
  EXPECT_FALSE(service_->connection);
  // One round for the first send and one for the single retry; a third would mean another attempt.
  EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(WebServiceTest, StopFlagEndsTheRequestAndDropsTheIdleConnection) {
  ASSERT_FALSE(send(kPublicKey).error);
  ASSERT_TRUE(service_->connection);
  stop_flag_->store(true);
  Sent stopped = send(kPublicKey);
  // No "(on connect)" here, since a connection was already open when the stop was seen.
  EXPECT_STREQ(stopped.error.message(), "Stopped.");
  EXPECT_FALSE(service_->connection);
}

// A stop that cuts the endpoint pings short is a stop, not endpoints that failed to answer.
TEST_F(WebServiceTest, StopDuringTheEndpointPingsEndsTheConnectAsStopped) {
  // Holds the pongs back for 2 s, which leaves time to set the flag while the pings are under way.
  testbed_->add_fault(
      R"({"kind":"delay","ms":2000,"count":-1,"path":"/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6"})");
  std::optional<Error> result;
  auto request = std::make_shared<HttpRequest>(HttpRequest::GET, kPublicKey);
  VELQUOR_HTTP_CODE code{0};
  std::string body;
  // Only queues the request; it moves on while run_until() drives the context. The locals it
  // refers to must live until `result` is set.
  boost::asio::co_spawn(*context_, service_->send_http_request(request, code, body, stop_, false),
                        [&](std::exception_ptr, Error error) { result = std::move(error); });
  // The three live endpoints have their ping on the wire; their answers are held back.
  ASSERT_TRUE(velquor_test::run_until(*context_, [&] {
    return log_.count("D Send HTTPS request: /7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6") == 3;
  }));
  // Proves that the stop below falls into the ping round and not after it.
  ASSERT_FALSE(result);
  stop_flag_->store(true);
  ASSERT_TRUE(velquor_test::run_until(*context_, [&] { return result.has_value(); }));
  EXPECT_STREQ(result->message(), "Stopped. (on connect)");
  EXPECT_FALSE(log_.contains("no one server available"));
  // Even the endpoint that is down leaves no ping error once the round is stopped.
  EXPECT_FALSE(log_.contains("E Cannot ping"));
  EXPECT_TRUE(reports_.empty());
  EXPECT_FALSE(service_->connection);
}

TEST_F(WebServiceTest, EmptyEndpointListFailsOnConnect) {
  // Null arrays are allowed with a count of 0. The message differs from the one given when
  // endpoints exist but none answers.
  service_->set_endpoints_threadsafe(nullptr, nullptr, 0);
  EXPECT_STREQ(send(kPublicKey).error.message(), "No servers to ping (on connect)");
}

TEST_F(WebServiceTest, NoPongFromAnyEndpoint) {
  // Together the two faults leave no live endpoint with a good answer: the first is bound to port
  // 0, the second names no port and so is not limited to one.
  testbed_->add_fault(
      R"({"kind":"wrong_content","count":-1,"path":"/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6","port":)" +
      std::to_string(port(0)) + "}");
  testbed_->add_fault(
      R"({"kind":"status","status":503,"count":-1,"path":"/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6"})");
  Sent failed = send(kPublicKey);
  EXPECT_STREQ(failed.error.message(), "no one server available (on connect)");
  EXPECT_TRUE(log_.contains("E Cannot ping localhost: Bad pong: HTTP 503"));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(WebServiceTest, WrongPongBodyIsNoPong) {
  // With a single endpoint no other one can answer in its place, so a bad pong fails the whole
  // request.
  set_endpoints({port(1)});
  // One body with a different last digit, one without its closing brace and one with a brace too
  // many: the pong has to match in full, not just at its start.
  for (const char* body :
       {"{6F1C2B7E-93A4-4D58-B0E1-2C7A9F35D185}", "{6F1C2B7E-93A4-4D58-B0E1-2C7A9F35D184",
        "{6F1C2B7E-93A4-4D58-B0E1-2C7A9F35D184}}"}) {
    // Otherwise the message of an earlier round would satisfy the check for this body.
    log_.clear();
    testbed_->add_fault(std::string(R"({"kind":"wrong_content","value":")") + body + "\"}");
    EXPECT_TRUE(send(kPublicKey).error);
    EXPECT_TRUE(log_.contains("E Cannot ping localhost: Response is not a pong")) << body;
  }
}

TEST_F(WebServiceTest, ContentVersionComesOnlyFromTheBestEndpoint) {
  set_endpoints({port(1), port(2)});
  // The fastest endpoint gives an empty version and the slower one a real value. The client has to
  // keep its "no-cache" and not fall back on the slower endpoint's answer.
  testbed_->add_fault(R"({"kind":"content_version","value":"","count":-1,"port":)" +
                      std::to_string(port(1)) + "}");
  testbed_->add_fault(R"({"kind":"content_version","value":"slow-version","count":-1,"port":)" +
                      std::to_string(port(2)) + "}");
  ASSERT_FALSE(send("/v2/client/anything", true, HttpRequest::POST).error);
  EXPECT_EQ(service_->content_version, "no-cache");
  const auto records = testbed_->recorded_requests();
  const auto& last = records.back();
  // The version known to the client travels in this field, here still the initial one.
  EXPECT_NE(last.find("[\"browser-pragma\",\"no-cache\"]"), std::string::npos) << last;

  // Without asking for it the field is not sent.
  ASSERT_FALSE(send("/v2/client/other").error);
  EXPECT_EQ(testbed_->recorded_requests().back().find("browser-pragma"), std::string::npos);
}

TEST_F(WebServiceTest, EndpointSlowerThanTheTimeOutIsIgnored) {
  set_endpoints({port(0), port(1)});
  // Turns the usual order round: the fastest endpoint now needs 1.5 s, more than the 1 s allowed,
  // while port 0 answers after 300 ms and wins.
  testbed_->add_fault(
      R"({"kind":"delay","ms":1500,"path":"/7d3e09b1-c5a2-4f6e-8b13-0e9c72a5d4f6","port":)" +
      std::to_string(port(1)) + "}");
  // Built by hand because send() offers no way to set a time-out.
  auto request = std::make_shared<HttpRequest>(HttpRequest::GET, kPublicKey);
  request->timeout = VELQUOR_SECONDS{1};
  VELQUOR_HTTP_CODE code{0};
  std::string body;
  const Error error =
      run_awaitable(*context_, service_->send_http_request(request, code, body, stop_, false));
  ASSERT_FALSE(error) << error.message();
  EXPECT_TRUE(log_.contains("D Ping to localhost is still in progress, ignore."));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0][0].port, port(0));
  // An endpoint that did not answer in time is listed with the time-out itself, 1 s as 1000 ms.
  EXPECT_EQ(reports_[0][1].ping_ms, 1000);
}

TEST_F(WebServiceTest, SynchronousPingSortsTheEndpoints) {
  // The limit holds for a single step, not for the whole ping; 1000 ms leaves room for the slowest
  // live endpoint's 300 ms.
  service_->set_sync_ping_step_timeout(std::chrono::milliseconds(1000));
  auto sorted = service_->ping_webservices_and_sort_by_ping_threadsafe();
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[0]->port, port(1));
  EXPECT_EQ(sorted[1]->port, port(2));
  EXPECT_EQ(sorted[2]->port, port(0));
  EXPECT_EQ(sorted[3]->port, down_port_);
  // Unlike the report of the asynchronous pings, a failed endpoint has no time here instead of the
  // time-out.
  EXPECT_FALSE(sorted[3]->ping_ms);
  ASSERT_TRUE(sorted[0]->ping_ms);
  // Copied as a number, because the endpoint objects are shared with the service and the next
  // round may write to them.
  const int32_t earlier = *sorted[0]->ping_ms;
  EXPECT_TRUE(log_.contains("E Cannot connect to localhost:" + std::to_string(down_port_)));

  // A failed ping keeps the earlier time; a step over the limit fails that endpoint.
  testbed_->add_fault(R"({"kind":"delay","ms":1500,"port":)" + std::to_string(port(1)) + "}");
  sorted = service_->ping_webservices_and_sort_by_ping_threadsafe();
  EXPECT_TRUE(log_.contains("E Cannot receive HTTP-response from localhost : "));
  const auto fast =
      std::find_if(sorted.begin(), sorted.end(), [&](const auto& e) { return e->port == port(1); });
  ASSERT_NE(fast, sorted.end());
  EXPECT_EQ((*fast)->ping_ms, earlier);
}

TEST(WebServiceSynchronousPing, EmptyListGivesEmptyResult) {
  auto context = std::make_shared<boost::asio::io_context>();
  WebService service(context);
  service.set_endpoints_threadsafe(nullptr, nullptr, 0);
  // With nothing to ping the call returns an empty list and reports no error to its caller.
  EXPECT_TRUE(service.ping_webservices_and_sort_by_ping_threadsafe().empty());
}

}  // namespace
