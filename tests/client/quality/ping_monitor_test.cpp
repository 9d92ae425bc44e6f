#include "client/quality/ping_monitor.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <string>
#include <vector>

#include "client/http/custom_network_access_manager.h"
#include "client/netenv/gateway_finder.h"
#include "client/netenv/network_environment.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_network_tables.h"
#include "tests/client/quality/quality_test_support.h"
#include "tests/client/quality/test_connection.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using namespace quality_test;

// --- the window of one series ----------------------------------------------------------------

struct WindowCase {
  const char* name;
  std::vector<int> samples;
  int average;
  int jitter;
  int last;
  bool loss;
  bool spiked;
};

TEST(RttWindow, FiguresOfScriptedSeries) {
  const std::vector<WindowCase> cases = {
      {"empty", {}, 0, 0, -1, false, false},
      {"a lost probe", {-1}, 0, 0, -1, true, false},
      {"jitter 1.25 shows as 1", {10, 30}, 20, 1, 30, false, false},
      {"a loss keeps the previous sample", {10, -1, 30}, 20, 1, 30, true, false},
      {"0 ms is a sample", {0, 0, 16}, 5, 1, 16, false, false},
      {"third sample cannot spike", {20, 20, 100}, 46, 5, 100, false, false},
      {"fourth sample spikes", {20, 20, 20, 100}, 40, 5, 100, false, true},
      {"just under the threshold", {20, 20, 20, 23}, 20, 0, 23, false, false},
      {"a spike stays for the life of the series",
       {20, 20, 20, 100, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
       25,
       5,
       20,
       false,
       true},
      {"a loss stays for the life of the series",
       {-1, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
       20,
       0,
       20,
       true,
       false},
  };
  for (const WindowCase& c : cases) {
    RttWindow window;
    for (int sample : c.samples) window.add_sample(sample);
    EXPECT_EQ(window.average_ms(), c.average) << c.name;
    EXPECT_EQ(window.jitter_ms(), c.jitter) << c.name;
    EXPECT_EQ(window.last(), c.last) << c.name;
    EXPECT_EQ(window.loss(), c.loss) << c.name;
    EXPECT_EQ(window.spiked(), c.spiked) << c.name;
  }
}

TEST(RttWindow, SumsBeyondThirtyTwoBitsKeepTheMean) {
  RttWindow window;
  for (int i = 0; i < 4; ++i) window.add_sample(1'500'000'000);
  EXPECT_EQ(window.average_ms(), 1'500'000'000);
  EXPECT_EQ(window.count(), 4u);
}

TEST(RttWindow, TheFlagsStaySetWhateverFollows) {
  RttWindow window;
  for (int sample : {20, 20, 20, 100, -1}) window.add_sample(sample);
  ASSERT_TRUE(window.spiked());
  ASSERT_TRUE(window.loss());
  for (int i = 0; i < 50; ++i) window.add_sample(20);
  EXPECT_TRUE(window.spiked());
  EXPECT_TRUE(window.loss());
  EXPECT_EQ(window.last(), 20);
}

// --- the monitor against velquor-testbed -----------------------------------------------------

constexpr char kReportPath[] = "/v2/ping-monitor/report";
constexpr char kIpfixPath[] = "/v2/ping-monitor/ipfix";

struct Recorded {
  std::string target;
  QJsonObject record;
};

std::vector<Recorded> recorded(const std::string& path) {
  std::vector<Recorded> out;
  for (const std::string& line : testbed().recorded_requests()) {
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    const std::string target = record.value("target").toString().toStdString();
    if (target.rfind(path, 0) == 0) out.push_back({target, record});
  }
  return out;
}

std::vector<QJsonObject> reports() {
  std::vector<QJsonObject> out;
  for (const Recorded& r : recorded(kReportPath)) {
    out.push_back(QJsonDocument::fromJson(r.record.value("body").toString().toUtf8()).object());
  }
  return out;
}

// The signed-in account's token beside the shared network.
struct SignedIn : SharedNetwork {
  std::optional<QString> token = QString::fromStdString(testbed().account_token());
};

class PingMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_requests();
    const int port = testbed().https_ports().front();
    PublicTargets publicTargets;
    publicTargets.defaultServiceHost = QStringLiteral("localhost");
    publicTargets.defaultServicePort = port;
    set_public_targets(publicTargets);
    PingMonitor::Targets& targets = options.targets.emplace(PingMonitor::Targets{});
    targets.lookupTemplate = QStringLiteral("%1") + kIpfixPath;
    targets.reportUrl = QUrl(QStringLiteral("https://localhost:%1").arg(port) + kReportPath);
    targets.gatewayHost = QStringLiteral("127.0.0.1");
    targets.gatewayPort = static_cast<std::uint16_t>(port);
    targets.allowNonPublicTargets = true;
    PingMonitor::Timing& timing = options.timing;
    timing.pingInterval = 200;
    timing.gatewayRetry = 200;
    timing.uploadRetry = 50;
    timing.detectionDelay = 20;
    timing.detectionDeadline = 1500;
    timing.detectionRetry = 50;

    // The loopback device carries the gateway finder's connection; its default route names
    // the gateway.
    SystemInterface lo;
    lo.index = 1;
    lo.name = QStringLiteral("lo");
    lo.up = lo.running = true;
    lo.addresses.push_back({QHostAddress(QStringLiteral("127.0.0.1")), 8, false});
    tables.setInterfaces({lo});
    tables.setRoutes({{1, QHostAddress(QStringLiteral("0.0.0.0")), 0, gateway, 0}});
    echo.setScript([this](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
      SimIcmpEcho::Answer answer;
      answer.reply.status = IcmpEchoStatus::success;
      answer.reply.responder = request.target;
      answer.reply.reply_ttl = 64;
      if (request.target == gateway) {
        if (!gatewayAnswers) return std::nullopt;
        answer.reply.round_trip_ms = 3;
        return answer;
      }
      if (!targetAnswers) return std::nullopt;
      answer.reply.round_trip_ms = targetRtt;
      return answer;
    });
  }
  void TearDown() override {
    testbed().clear_faults();
    testbed().request("POST", "/testbed/ipfix", "[]");
    set_public_targets(PublicTargets());
  }

  PingMonitor::Services services() {
    return {&echo, &tables, &network.network, [this] { return network.token; }};
  }
  // Targets at the test's peers, periods shortened.
  PingMonitor::Options options;
  void set_ipfix(const std::string& answer) { testbed().request("POST", "/testbed/ipfix", answer); }

  ScopedCapturedLog log;
  SignedIn network;
  SimIcmpEcho echo;
  SimNetworkTables tables;
  const QHostAddress gateway{QStringLiteral("10.9.8.7")};
  bool gatewayAnswers = true;
  bool targetAnswers = true;
  std::atomic<int> targetRtt{7};
};

TEST_F(PingMonitorTest, ReportsCarryTheThreeSeries) {
  PingMonitor monitor(services(), nullptr, options);
  ASSERT_TRUE(wait_for([&] { return monitor.gateway_address() == gateway; }));
  auto connection = make_test_connection(11, "127.0.0.1", 27015);
  ASSERT_TRUE(monitor.start_monitoring(connection, {QHostAddress("127.0.0.1"), 1, 0}));
  ASSERT_TRUE(wait_for([&] { return !reports().empty(); }));
  const QJsonObject first = reports().front();
  EXPECT_EQ(first.value("direct_rtt").toInt(), 7);
  EXPECT_FALSE(first.value("direct_packet_loss").toBool());
  EXPECT_FALSE(first.contains("proxy_rtt"));
  EXPECT_TRUE(first.value("proxy_packet_loss").toBool());
  EXPECT_TRUE(first.contains("gateway_packet_loss"));
  EXPECT_FALSE(first.contains("gateway_avg"));
  EXPECT_GT(first.value("timestamp").toInteger(), 1'600'000'000);

  connection->add_rtt_sample(40);
  ASSERT_TRUE(wait_for([&] {
    const auto all = reports();
    return all.back().value("proxy_rtt").toInt() == 40 && all.back().contains("gateway_rtt");
  }));
  const QJsonObject later = reports().back();
  EXPECT_EQ(later.value("gateway_rtt").toInt(), 3);
  EXPECT_FALSE(later.value("gateway_packet_loss").toBool());
  EXPECT_EQ(later.value("direct_avg").toInt(), 7);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[PingMonitor #11] Start monitoring"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[PingMonitor] Gateway: 10.9.8.7"));
}

// The service reads a report's loss and spike flags as the connection's so far: one lost probe
// and one spike early on still show in the reports more than ten probes later.
TEST_F(PingMonitorTest, ALossOrASpikeShowsForTheLifeOfTheConnection) {
  PingMonitor monitor(services(), nullptr, options);
  ASSERT_TRUE(wait_for([&] { return monitor.gateway_address() == gateway; }));
  auto connection = make_test_connection(12, "127.0.0.1", 27015);
  targetAnswers = false;
  ASSERT_TRUE(monitor.start_monitoring(connection, {QHostAddress("127.0.0.1"), 1, 0}));
  const auto with = [](const char* flag) {
    std::size_t n = 0;
    for (const QJsonObject& report : reports()) n += report.value(flag).toBool();
    return n;
  };
  ASSERT_TRUE(wait_for([&] { return with("direct_packet_loss") > 0; }));
  // Answers of 7 ms, enough of them for the spike test to judge the next one.
  targetAnswers = true;
  const auto answered = [](int rtt) {
    std::size_t n = 0;
    for (const QJsonObject& report : reports()) n += report.value("direct_rtt").toInt() == rtt;
    return n;
  };
  ASSERT_TRUE(wait_for([&] { return answered(7) >= 4; }));
  targetRtt = 60;
  ASSERT_TRUE(wait_for([&] { return with("direct_spiked") > 0; }));
  targetRtt = 7;
  const std::size_t atSpike = reports().size();
  ASSERT_TRUE(wait_for([&] { return reports().size() >= atSpike + 12; }, 20000));
  const QJsonObject last = reports().back();
  EXPECT_EQ(last.value("direct_rtt").toInt(), 7);
  EXPECT_TRUE(last.value("direct_packet_loss").toBool());
  EXPECT_TRUE(last.value("direct_spiked").toBool());
}

TEST_F(PingMonitorTest, WithoutAGatewayTheReportsSayNothingOfIt) {
  tables.setRoutes({});
  PingMonitor monitor(services(), nullptr, options);
  auto connection = make_test_connection(12, "127.0.0.1", 27015);
  ASSERT_TRUE(monitor.start_monitoring(connection, {QHostAddress("127.0.0.1"), 1, 0}));
  ASSERT_TRUE(wait_for([&] { return !reports().empty(); }));
  const QJsonObject first = reports().front();
  EXPECT_FALSE(first.contains("gateway_rtt"));
  EXPECT_FALSE(first.value("gateway_packet_loss").toBool());
  EXPECT_EQ(first.value("gateway_jitter").toInt(), 0);
  EXPECT_FALSE(first.value("gateway_spiked").toBool());
  // Each failed search is followed by another.
  ASSERT_TRUE(wait_for([&] {
    return log.writer->countContaining(LogLevel::Debug, "[PingMonitor] Detecting gateway failed") >=
           2;
  }));
}

TEST_F(PingMonitorTest, AGatewayThatStopsAnsweringIsLookedForAgain) {
  PingMonitor monitor(services(), nullptr, options);
  ASSERT_TRUE(wait_for([&] { return monitor.gateway_address() == gateway; }));
  gatewayAnswers = false;
  ASSERT_TRUE(wait_for(
      [&] {
        return log.writer->contains(LogLevel::Debug,
                                    "[PingMonitor] The gateway is not repling to pings");
      },
      20000));
  EXPECT_TRUE(wait_for([&] {
    return log.writer->count(LogLevel::Debug, "[PingMonitor] Detecting gateway...") == 2;
  }));
}

TEST_F(PingMonitorTest, MethodsThatCannotBeUsedAreRefused) {
  struct Case {
    int protocol;
    std::uint16_t port;
    const char* line;
  };
  const std::vector<Case> cases = {
      {99, 0, "[PingMonitor #13] Port missing"},
      {6, 0, "[PingMonitor #13] Port missing"},
      {17, 0, "[PingMonitor #13] Port missing"},
      {99, 5, "[PingMonitor #13] Unknown protocol 99"},
  };
  PingMonitor monitor(services(), nullptr, options);
  auto connection = make_test_connection(13, "127.0.0.1", 27015);
  for (const Case& c : cases) {
    EXPECT_FALSE(
        monitor.start_monitoring(connection, {QHostAddress("127.0.0.1"), c.protocol, c.port}))
        << c.line;
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.line)) << c.line;
    EXPECT_FALSE(monitor.is_monitoring(13));
  }
}

TEST_F(PingMonitorTest, AFailedUploadIsPostedThreeTimesThenDropped) {
  options.timing.pingInterval = 600000;  // one ping: the one at the start
  testbed().add_fault(std::string(R"({"path":")") + kReportPath +
                      R"(","kind":"status","status":204,"count":-1})");
  PingMonitor monitor(services(), nullptr, options);
  auto connection = make_test_connection(14, "127.0.0.1", 27015);
  ASSERT_TRUE(monitor.start_monitoring(connection, {QHostAddress("127.0.0.1"), 1, 0}));
  ASSERT_TRUE(wait_for(
      [&] {
        return log.writer->contains(LogLevel::Error, "[PingMonitor #14] Abort report upload");
      },
      20000));
  EXPECT_EQ(recorded(kReportPath).size(), 3u);
  EXPECT_EQ(
      log.writer->countContaining(LogLevel::Warning, "[PingMonitor #14] Report upload failed[204]"),
      3u);
  for (const char* attempt : {"- attempt 0", "- attempt 1", "- attempt 2"}) {
    EXPECT_EQ(log.writer->countContaining(LogLevel::Warning, attempt), 1u) << attempt;
  }
}

TEST_F(PingMonitorTest, AClosedOrVanishedConnectionIsNoLongerPinged) {
  PingMonitor monitor(services(), nullptr, options);
  auto closed = make_test_connection(15, "127.0.0.1", 27015);
  auto vanished = make_test_connection(16, "127.0.0.1", 27016);
  ASSERT_TRUE(monitor.start_monitoring(closed, {QHostAddress("127.0.0.1"), 1, 0}));
  ASSERT_TRUE(monitor.start_monitoring(vanished, {QHostAddress("127.0.0.1"), 1, 0}));
  monitor.on_connection_closed(closed);
  EXPECT_FALSE(monitor.is_monitoring(15));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[PingMonitor #15] Connection closed, stop monitoring"));
  vanished.reset();
  EXPECT_TRUE(wait_for([&] { return !monitor.is_monitoring(16); }));
}

// --- ping-method detection -------------------------------------------------------------------

struct DetectionCase {
  const char* name;
  std::string answer;
  bool echo;
  // Expected: monitored with this protocol (0: not monitored within the attempt).
  int protocol;
  const char* line;
};

TEST_F(PingMonitorTest, DetectionOutcomes) {
  const std::vector<DetectionCase> cases = {
      {"a usable UDP answer",
       R"([{"datacenter":{"ipfix":"127.0.0.1","port":27020,"protocol":"UDP"}}])", false, 17,
       "[PingMonitor #%1] Ipfix reply received"},
      {"ICMP needs no port", R"([{"datacenter":{"ipfix":"127.0.0.1","protocol":"ICMP"}}])", false,
       1, "[PingMonitor #%1] Ipfix reply received"},
      {"no entry, an answered echo", "[]", true, 1, "[PingMonitor #%1] No ipfix in reply"},
      {"an object instead of a list", R"({"datacenter":{}})", true, 1,
       "[PingMonitor #%1] Invalid ipfix JSON: "},
      {"lower-case protocol",
       R"([{"datacenter":{"ipfix":"127.0.0.1","port":5,"protocol":"icmp"}}])", true, 1,
       "[PingMonitor #%1] Invalid ipfix protocol: icmp"},
      {"UDP without a port", R"([{"datacenter":{"ipfix":"127.0.0.1","protocol":"UDP"}}])", true, 1,
       "[PingMonitor #%1] Invalid ipfix IP/port: "},
      {"port 65536 is not cut to 0",
       R"([{"datacenter":{"ipfix":"127.0.0.1","port":65536,"protocol":"TCP"}}])", true, 1,
       "[PingMonitor #%1] Invalid ipfix IP/port: "},
      {"no datacenter", R"([{"other":1}])", true, 1, "[PingMonitor #%1] Invalid ipfix reply: "},
  };
  std::uint32_t id = 30;
  for (const DetectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    set_ipfix(c.answer);
    targetAnswers = c.echo;
    PingMonitor monitor(services(), nullptr, options);
    auto connection = make_test_connection(id, "127.0.0.1", 27015);
    monitor.on_connection_created(connection);
    ASSERT_TRUE(wait_for([&] { return monitor.is_monitoring(static_cast<std::int32_t>(id)); }));
    const std::string expected = QString::fromLatin1(c.line).arg(id).toStdString();
    EXPECT_GE(log.writer->countContaining(LogLevel::Debug, expected) +
                  log.writer->countContaining(LogLevel::Warning, expected),
              1u)
        << expected;
    if (c.protocol == 1 && c.answer.find("ICMP") == std::string::npos) {
      EXPECT_TRUE(log.writer->contains(
          LogLevel::Debug,
          QStringLiteral("[PingMonitor #%1] Using fallback ICMP method").arg(id).toStdString()));
    }
  }
}

TEST_F(PingMonitorTest, TheLookupCarriesTheTokenAndTheUnmappedAddress) {
  set_ipfix(R"([{"datacenter":{"ipfix":"127.0.0.1","protocol":"ICMP"}}])");
  PingMonitor monitor(services(), nullptr, options);
  auto connection = make_test_connection(40, "::ffff:203.0.113.5", 27015);
  monitor.on_connection_created(connection);
  ASSERT_TRUE(wait_for([&] { return monitor.is_monitoring(40); }));
  const std::vector<Recorded> lookups = recorded(kIpfixPath);
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups.front().target, std::string(kIpfixPath) + "?ip=203.0.113.5");
  EXPECT_EQ(lookups.front().record.value("authorization").toString(), "Bearer " + *network.token);
  bool probed = false;
  for (const IcmpEchoRequest& request : echo.requests()) {
    probed |= request.target == QHostAddress(QStringLiteral("203.0.113.5"));
  }
  EXPECT_TRUE(probed);
}

TEST_F(PingMonitorTest, OnlyPublicTargetsAreTakenFromTheLookup) {
  options.targets->allowNonPublicTargets = false;
  for (const char* address :
       {"127.0.0.1", "10.1.2.3", "192.168.0.1", "224.0.0.5", "fe80::1", "0.0.0.0"}) {
    EXPECT_FALSE(is_allowed_ping_target(QHostAddress(QString::fromLatin1(address)), false))
        << address;
  }
  for (const char* address : {"203.0.113.5", "8.8.8.8", "2001:4860:4860::8888"}) {
    EXPECT_TRUE(is_allowed_ping_target(QHostAddress(QString::fromLatin1(address)), false))
        << address;
  }
  set_ipfix(R"([{"datacenter":{"ipfix":"192.168.0.1","port":443,"protocol":"TCP"}}])");
  targetAnswers = true;
  PingMonitor monitor(services(), nullptr, options);
  auto connection = make_test_connection(41, "127.0.0.1", 27015);
  monitor.on_connection_created(connection);
  ASSERT_TRUE(wait_for([&] { return monitor.is_monitoring(41); }));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[PingMonitor #41] Using fallback ICMP method"));
}

TEST_F(PingMonitorTest, ThreeFailedAttemptsLeaveTheConnectionUnmonitored) {
  options.timing.detectionDeadline = 300;
  targetAnswers = false;
  PingMonitor monitor(services(), nullptr, options);
  auto connection = make_test_connection(42, "127.0.0.1", 27015);
  monitor.on_connection_created(connection);
  ASSERT_TRUE(wait_for([&] {
    return log.writer->contains(LogLevel::Warning, "[PingMonitor #42] No ping method available");
  }));
  drain_events();
  EXPECT_EQ(recorded(kIpfixPath).size(), 3u);
  int echoes = 0;
  for (const IcmpEchoRequest& request : echo.requests()) {
    echoes += request.target == QHostAddress(QStringLiteral("127.0.0.1"));
  }
  EXPECT_EQ(echoes, 3);
  EXPECT_FALSE(monitor.is_monitoring(42));
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_TRUE(log.writer->contains(
        LogLevel::Debug,
        "[PingMonitor #42] Detecting ping method - attempt " + std::to_string(attempt)));
  }
}

TEST_F(PingMonitorTest, NobodySignedInNoDetection) {
  network.token.reset();
  PingMonitor monitor(services(), nullptr, options);
  auto connection = make_test_connection(43, "127.0.0.1", 27015);
  monitor.on_connection_created(connection);
  wait_for([] { return false; }, 300);
  EXPECT_TRUE(recorded(kIpfixPath).empty());
  EXPECT_FALSE(monitor.is_monitoring(43));
}

}  // namespace
