// The service's ping rule: what a rule does to the library's protocol choices and the limits the
// ping tasks read, and the rule asked from velquor-testbed whenever the network comes online.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "client/http/custom_network_access_manager.h"
#include "client/http/http_context.h"
#include "client/http/tls_trust.h"
#include "client/http/ws_network_access_manager.h"
#include "client/platform/sim/sim_network_information.h"
#include "client/routing/ping_rule_monitor.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/client/routing/routing_testbed.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::LowerPingProtocols;
using libvelquor::UpperPingProtocols;
using Reachability = NetworkInformation::Reachability;

// Guards the library's protocol choices, which are static and so shared by the whole process. They
// are cleared on construction and again on destruction, so a test neither inherits codes nor
// leaves its own behind.
class ProtocolCodes {
 public:
  ProtocolCodes() { clear(); }
  ~ProtocolCodes() { clear(); }
  static uint32_t upper() { return UpperPingProtocols::m_remote_protocols.load(); }
  static uint32_t fallback() { return UpperPingProtocols::m_remote_fallback_protocols.load(); }
  static uint32_t lower() { return LowerPingProtocols::m_remote_protocols.load(); }
  // The fallback defaults to not_set, so clear() resets all three codes although it passes only
  // two.
  static void set(UpperPingProtocols::Code upper, LowerPingProtocols::Code lower,
                  UpperPingProtocols::Code fallback = UpperPingProtocols::not_set) {
    UpperPingProtocols::m_remote_protocols = upper;
    UpperPingProtocols::m_remote_fallback_protocols = fallback;
    LowerPingProtocols::m_remote_protocols = lower;
  }

 private:
  static void clear() { set(UpperPingProtocols::not_set, LowerPingProtocols::not_set); }
};

// The web service at the testbed's first endpoint.
class TestbedHttpContext : public HttpContext {
 public:
  QNetworkAccessManager* networkAccessManager() override { return &network; }
  std::vector<QString> webServiceEndpoints() const override { return endpoints; }
  // Empty on purpose: the token reaches the monitor through its requests, not through this
  // context.
  QString accountToken() const override { return {}; }

  CustomNetworkAccessManager network;
  // Filled by the fixture, because the port is known only once the testbed is running.
  std::vector<QString> endpoints;
};

// Text that does not parse, or is not a JSON object, becomes an empty object and so a rule with no
// fields. A typing mistake in a test's rule therefore reads like {}.
PingRule rule_of(const char* json) {
  return ping_rule_from_json(QJsonDocument::fromJson(json).object());
}

TEST(PingRuleMonitor, ARuleSetsTheServicesProtocolsAndLimits) {
  struct Case {
    const char* rule;
    bool applied;
    uint32_t upper;
    uint32_t lower;
    // What pings go with where the system lets no ICMP echo out.
    uint32_t fallback;
  };
  // ICMP takes the upper code, and TCP or UDP named beside it become the fallback: ICMP, TCP and
  // UDP give 1 with fallback 4. Without ICMP they are the upper code themselves. IPv4 alone is
  // lower 1, both families are 2, and IPv6 without IPv4 is refused, with the lower code left
  // alone.
  const Case cases[] = {
      {R"({"useIcmp":true})", true, 1, 0, 0},
      {R"({"useTcp":true,"useUdp":true,"useIpv4":true})", true, 4, 1, 0},
      {R"({"useTcp":true,"useIpv4":true,"useIpv6":true})", true, 2, 2, 0},
      {R"({"useUdp":true})", true, 3, 0, 0},
      {R"({"useTcp":false})", true, 0, 0, 0},
      {R"({})", true, 0, 0, 0},
      {R"({"useIcmp":true,"useUdp":true})", true, 1, 0, 3},
      {R"({"useIcmp":true,"useTcp":true})", true, 1, 0, 2},
      {R"({"useIcmp":true,"useTcp":true,"useUdp":true,"useIpv4":true})", true, 1, 1, 4},
      {R"({"useTcp":true,"useIpv6":true})", false, 2, 9, 0},
  };
  SimNetworkInformation network;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    ScopedCapturedLog log;
    ProtocolCodes codes;
    // Starts from 9, which no rule produces, so a code that was written can be told from one left
    // untouched. The refused case relies on this: its lower code must still be 9.
    ProtocolCodes::set(static_cast<UpperPingProtocols::Code>(9),
                       static_cast<LowerPingProtocols::Code>(9));
    // Built with no initial rule and no way to ask for one, so only the apply_rule call below can
    // change the codes.
    PingRuleMonitor monitor(std::nullopt, &network, {});
    EXPECT_EQ(monitor.apply_rule(rule_of(c.rule)), c.applied);
    EXPECT_EQ(ProtocolCodes::upper(), c.upper);
    EXPECT_EQ(ProtocolCodes::lower(), c.lower);
    EXPECT_EQ(ProtocolCodes::fallback(), c.fallback);
  }
}

TEST(PingRuleMonitor, LimitsFollowTheLastAppliedRule) {
  ScopedCapturedLog log;
  ProtocolCodes codes;
  SimNetworkInformation network;
  // The initial rule is applied by the constructor, so the limits can be read at once.
  PingRuleMonitor monitor(rule_of(R"({"useTcp":true,"rateLimit":40,"threadsMin":5,"threadsMax":25,
                                      "pingOnlyBridgesInFsContinent":true})"),
                          &network, {});
  EXPECT_EQ(monitor.rate_limit(), 40);
  EXPECT_EQ(monitor.threads_min(), 5);
  EXPECT_EQ(monitor.threads_max(), 25);
  EXPECT_TRUE(monitor.ping_bridges_in_fs_continent());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug,
      "Applied new ping rule: TCP/Automatic, rate limit is 40%, threads is 5..25, "
      "ping bridges only in FS continent"));
  // Limits belong to one rule and are not merged: a rule that names none clears those of the rule
  // before it.
  EXPECT_TRUE(monitor.apply_rule(rule_of("{}")));
  EXPECT_FALSE(monitor.rate_limit());
  EXPECT_FALSE(monitor.threads_min());
  EXPECT_FALSE(monitor.ping_bridges_in_fs_continent());
  // Refused for IPv6 without IPv4, so its limit of 10 is not taken. The previous rule was empty,
  // which is why there is still no limit.
  EXPECT_FALSE(monitor.apply_rule(rule_of(R"({"useTcp":true,"useIpv6":true,"rateLimit":10})")));
  EXPECT_FALSE(monitor.rate_limit()) << "a refused rule keeps the previous limits";
  EXPECT_TRUE(monitor.apply_rule(rule_of(R"({"useIcmp":true,"useTcp":true,"useUdp":true})")));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "Applied new ping rule: ICMP (TCP/UDP without ICMP echo)/Automatic"));
}

// A thread range the library cannot run is refused whole: the last good rule stays, its codes
// and its range, and the log says why.
TEST(PingRuleMonitor, AThreadRangeOutOfBoundsKeepsTheLastGoodRule) {
  ScopedCapturedLog log;
  ProtocolCodes codes;
  SimNetworkInformation network;
  PingRuleMonitor monitor(rule_of(R"({"useTcp":true,"threadsMin":5,"threadsMax":25})"), &network,
                          {});
  // The bounds are 0 to 256, with the minimum not above the maximum. The list covers a negative
  // maximum, a far too large one, a negative minimum, a reversed range, and 257 given without any
  // minimum.
  const char* refused[] = {
      R"({"useUdp":true,"threadsMin":0,"threadsMax":-1})",
      R"({"useUdp":true,"threadsMin":5,"threadsMax":1000000000})",
      R"({"useUdp":true,"threadsMin":-3,"threadsMax":10})",
      R"({"useUdp":true,"threadsMin":20,"threadsMax":10})",
      R"({"useUdp":true,"threadsMax":257})",
  };
  for (const char* rule : refused) {
    SCOPED_TRACE(rule);
    EXPECT_FALSE(monitor.apply_rule(rule_of(rule)));
    EXPECT_EQ(monitor.threads_min(), 5);
    EXPECT_EQ(monitor.threads_max(), 25);
    // These rules name UDP, which would be 3. Still reading 2, TCP, shows that the thread range is
    // judged before any code is written.
    EXPECT_EQ(ProtocolCodes::upper(), 2u) << "nothing of the refused rule is taken";
  }
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "Bad thread range of the ping rule: 0..-1 (each from 0 to 256, "
                                   "the first at most the second)"));
  // A missing bound is logged as "none", and the one that is given is still checked.
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "Bad thread range of the ping rule: none..257 (each from 0 to 256, the first at most the "
      "second)"));
  // 256 itself is allowed, and a good rule is taken normally after a run of refused ones.
  EXPECT_TRUE(monitor.apply_rule(rule_of(R"({"useUdp":true,"threadsMin":1,"threadsMax":256})")));
  EXPECT_EQ(monitor.threads_max(), 256);
}

// Without network information even the initial rule is passed over: the upper code stays at the 0
// the guard set, not UDP's 3.
TEST(PingRuleMonitor, WithoutNetworkInformationNothingIsApplied) {
  ScopedCapturedLog log;
  ProtocolCodes codes;
  PingRuleMonitor monitor(rule_of(R"({"useUdp":true})"), nullptr, {});
  EXPECT_EQ(ProtocolCodes::upper(), 0u);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "Ping rules will not be updated because network information is not available"));
}

class PingRuleMonitorTestbed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(login.login_error(), "");
    // The rule is asked for with the account's token, and without one no request is sent, so an
    // empty token would make the later waits run out for no visible reason.
    ASSERT_FALSE(login.api_token.empty());
    http.endpoints = {
        QStringLiteral("https://localhost:%1").arg(login.testbed.https_ports().front())};
    // The testbed is reached over HTTPS on localhost, so its certificate has to be trusted before
    // the first request.
    trust_ssl_cert_file_from_environment();
    requests.make_manager = [this](QObject* parent) {
      auto* manager = new WsNetworkAccessManager("Ping rules", http, parent);
      // Shortens the unit of the retry delays, so a request that keeps failing ends within the
      // tests' time limits.
      manager->timing.retryUnitMs = 10;
      return manager;
    };
    // Read when a request is made, not when the monitor is built.
    requests.account_token = [this] { return QString::fromStdString(login.api_token); };
  }

  ProtocolCodes codes;
  ScopedCapturedLog log;
  TestbedLogin login;
  TestbedHttpContext http;
  // Its callbacks refer to this fixture. The monitors are locals of the test bodies, so they are
  // gone before the members those callbacks use.
  PingRuleMonitor::Requests requests;
  SimNetworkInformation network;
};

TEST_F(PingRuleMonitorTestbed, GoingOnlineAsksForTheRuleOnce) {
  PingRuleMonitor monitor(std::nullopt, &network, requests);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Initial ping rule is not defined"));
  // Local is not Online, so this step must not send a request; if it did, the count at the end
  // would be 2.
  network.set_reachability(Reachability::Local);
  network.set_reachability(Reachability::Online);
  // The demo data set's rule names ICMP with TCP and UDP: ICMP where echoes may be sent, else
  // the other two.
  ASSERT_TRUE(wait_for(
      [&] {
        return log.writer->countContaining(
                   LogLevel::Debug, "Applied new ping rule: ICMP (TCP/UDP without ICMP echo)") > 0;
      },
      30000));
  EXPECT_EQ(ProtocolCodes::upper(), 1u);
  EXPECT_EQ(ProtocolCodes::fallback(), 4u);
  // Going offline must not ask either. Pending events are handled first, so a request set off by
  // this change has a chance to show up in the count.
  network.set_reachability(Reachability::Disconnected);
  drain_events();
  int requests_seen = 0;
  // A line counts only if it holds both the request's name and its target path, so other traffic,
  // such as the login's, is left out.
  for (const std::string& line : login.testbed.recorded_requests()) {
    requests_seen += line.find("ping_rule_request\"") != std::string::npos &&
                     line.find("\"target\":\"/v2/client/ping-rule-request\"") != std::string::npos;
  }
  EXPECT_EQ(requests_seen, 1);
}

TEST_F(PingRuleMonitorTestbed, TheChosenRuleRefusedCombinationsAndErrors) {
  struct Case {
    const char* name;
    const char* body;
    uint32_t upper;
    const char* log;
  };
  // The cases share one monitor and run in order, so the code carries over: an answer with no
  // rule, or one that is not an object, keeps the 1 set by the ICMP case.
  const Case cases[] = {
      {"chosen rule", R"({"pingRule":{"useUdp":true,"rateLimit":30}})", 3,
       "Applied new ping rule: UDP/Automatic, rate limit is 30%"},
      {"refused combination", R"({"pingRule":{"useUdp":true,"useIpv6":true}})", 3,
       "Cannot apply ping rule"},
      {"ICMP, or TCP without it", R"({"pingRule":{"useIcmp":true,"useTcp":true}})", 1,
       "Applied new ping rule: ICMP (TCP without ICMP echo)/Automatic"},
      {"no rule", R"({"other":1})", 1, "Response does not contain a ping rule"},
      {"not an object", R"([1,2])", 1, "Cannot parse received ping rule from JSON"},
  };
  PingRuleMonitor monitor(std::nullopt, &network, requests);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(login.testbed.request("POST", "/testbed/ping-rule", c.body).status, 200);
    // True means only that the request was sent. The answer comes later through the event loop, so
    // the test waits for the log line before it reads the code.
    ASSERT_TRUE(monitor.request_rule());
    ASSERT_TRUE(wait_for(
        [&] {
          // Some texts are logged as debug and others as errors, so both counts are added. The log
          // is not emptied between cases, so each text has to be unique or an earlier line would
          // end the wait too soon.
          return log.writer->countContaining(LogLevel::Debug, c.log) +
                     log.writer->countContaining(LogLevel::Error, c.log) >
                 0;
        },
        30000));
    EXPECT_EQ(ProtocolCodes::upper(), c.upper);
  }
  // From here the service answers with status 500, and the failure must end as a logged error.
  login.testbed.add_fault(
      R"({"path":"/v2/client/ping-rule-request","kind":"status","status":500,"count":-1})");
  ASSERT_TRUE(monitor.request_rule());
  ASSERT_TRUE(wait_for(
      [&] { return log.writer->countContaining(LogLevel::Error, "Cannot get ping rule: ") > 0; },
      40000));
}

TEST_F(PingRuleMonitorTestbed, WithoutAnAccountNothingIsAsked) {
  // Replaced before the monitor is built, since the monitor is handed the requests in its
  // constructor.
  requests.account_token = [] { return QString(); };
  PingRuleMonitor monitor(std::nullopt, &network, requests);
  // The refusal is immediate, so the log can be checked without waiting for events.
  EXPECT_FALSE(monitor.request_rule());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Account is not defined"));
}

}  // namespace
