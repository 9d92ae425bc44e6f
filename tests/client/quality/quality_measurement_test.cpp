#include "client/quality/quality_measurement.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QtEndian>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/host/client_base.h"
#include "client/netmap/datacenter.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"
#include "client/quality/quality_environment.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/network_map.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/quality/test_connection.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/stalling_call.h"
#include "tests/client/support/window_ticks.h"

namespace {

using namespace quality_test;
using Result = QualityMeasurement::Result;

constexpr std::uint32_t ip(int a, int b, int c, int d) {
  return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(b) << 16) |
         (static_cast<std::uint32_t>(c) << 8) | static_cast<std::uint32_t>(d);
}

// 10.1.0.0/16 with bridges 1 and 2, final server 100 at 5 ms, pinged at 10.1.0.1.
std::shared_ptr<Datacenter> make_datacenter() {
  auto dc = std::make_shared<Datacenter>();
  dc->id = libvelquor::DatacenterID(7);
  dc->lowest_address = ip(10, 1, 0, 0);
  dc->highest_address = ip(10, 1, 255, 255);
  dc->ranges = {{0xFFFF0000u, ip(10, 1, 0, 0)}};
  dc->sorted_bridge_ids = {1, 2};
  dc->replace_final_servers(
      {{libvelquor::FinalServerID(90), 9}, {libvelquor::FinalServerID(100), 5}});
  dc->ping_address = qToBigEndian(ip(10, 1, 0, 1));
  return dc;
}

class Environment : public QualityEnvironment {
 public:
  std::shared_ptr<ClientBase> clientBase() const override { return host; }
  IcmpEcho* icmpEcho() const override { return &echo; }

  std::shared_ptr<ClientBase> host;
  mutable SimIcmpEcho echo;
};

// Probes wait less than the program waits.
constexpr int kProbeTimeoutMs = 200;

class QualityMeasurementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each target answers from its list of scripted samples in turn (-1: no answer); a target
    // without a list never answers.
    environment.echo.setScript(
        [this](const IcmpEchoRequest& request) -> std::optional<SimIcmpEcho::Answer> {
          std::vector<int>& list = answers[request.target.toString().toStdString()];
          if (list.empty()) return std::nullopt;
          const int value = list.front();
          list.erase(list.begin());
          if (value < 0) return std::nullopt;
          SimIcmpEcho::Answer answer;
          answer.reply.status = IcmpEchoStatus::success;
          answer.reply.round_trip_ms = value;
          answer.reply.responder = request.target;
          answer.reply.reply_ttl = 64;
          return answer;
        });
  }
  void TearDown() override {
    if (environment.host) environment.host->stop();
  }

  // A routing-library host whose network map holds `map`.
  void host_with(const std::shared_ptr<libvelquor::NetworkMap>& map) {
    environment.host = std::make_shared<ClientBase>(stop_events, priority);
    ASSERT_TRUE(environment.host->init({}));
    environment.host->run_and_wait([&] { environment.host->api->network_map = map; });
  }

  App* app_with(std::vector<std::shared_ptr<Datacenter>> datacenters) {
    AppDescriptor descriptor;
    descriptor.id = libvelquor::AppID(static_cast<std::uint32_t>(5 + apps.size()));
    descriptor.name = QStringLiteral("Game");
    descriptor.datacenters = std::move(datacenters);
    apps.push_back(
        std::make_unique<App>(descriptor, std::make_shared<DatacenterTable>(), AppRules{}, env));
    return apps.back().get();
  }

  // Runs a measurement of `connection` to its end.
  std::optional<Result> measure(const std::shared_ptr<Connection>& connection,
                                const std::set<std::uint32_t>& interfaces) {
    QualityMeasurement measurement(connection.get(), &environment, nullptr, kProbeTimeoutMs);
    std::optional<Result> result;
    int emitted = 0;
    QObject::connect(&measurement, &QualityMeasurement::finished, [&](const Result& r) {
      result = r;
      ++emitted;
    });
    measurement.start(interfaces);
    EXPECT_TRUE(measurement.is_running() || result);
    EXPECT_TRUE(wait_for([&] { return result.has_value(); }));
    drain_events();
    EXPECT_EQ(emitted, 1);
    EXPECT_FALSE(measurement.is_running());
    return result;
  }

  ScopedCapturedLog log;
  SimStopEvents stop_events;
  SimThreadPriority priority;
  Environment environment;
  TestEnvironment env;
  std::vector<std::unique_ptr<App>> apps;
  std::map<std::string, std::vector<int>> answers;
};

TEST_F(QualityMeasurementTest, ABridgeOfTheDatacenterGivesTheDirectPingWithoutAProbe) {
  auto map = std::make_shared<libvelquor::NetworkMap>();
  for (const int id : {1, 2}) {
    auto bridge = std::make_shared<libvelquor::BridgeServer>();
    bridge->id = libvelquor::BridgeServerID(id);
    map->bridges[bridge->id] = bridge;
  }
  // Bridge 1 over interface 3: IPv4 12, IPv6 10 -> 10. Bridge 2 over interface 0: 10 as well;
  // the earlier bridge of the datacenter is named.
  map->find_bs(libvelquor::BridgeServerID(1))->client_pings[libvelquor::NetworkInterfaceID(3)] =
      libvelquor::DualStackPing{12, true, 10, true};
  map->find_bs(libvelquor::BridgeServerID(2))->client_pings[libvelquor::NetworkInterfaceID(0)] =
      libvelquor::DualStackPing{10, true, 0, false};
  map->find_bs(libvelquor::BridgeServerID(2))->client_pings[libvelquor::NetworkInterfaceID(8)] =
      libvelquor::DualStackPing{1, true, 0, false};  // an interface the routes do not use
  host_with(map);
  auto connection =
      make_test_connection(1, "10.1.0.5", 27015, 4, 100, app_with({make_datacenter()}));
  connection->add_rtt_sample(80);

  const std::optional<Result> result = measure(connection, {0, 3});
  ASSERT_TRUE(result && result->direct);
  EXPECT_EQ(result->direct->method, QualityMeasurement::BsInDc);
  EXPECT_EQ(result->direct->min_rtt, 10);
  EXPECT_EQ(result->direct->max_rtt, 10);
  EXPECT_EQ(result->direct->avg_rtt, 10);
  EXPECT_EQ(result->fs_to_datacenter_latency, 5);
  EXPECT_EQ(result->improvement_rtt, 80 - 10 + 5);
  EXPECT_TRUE(environment.echo.requests().empty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[QualityMeasurement] Use BS #1 as the direct ping (10 ms)"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[QualityMeasurement] DS is within DC 7"));
}

TEST_F(QualityMeasurementTest, ProbesOfTheDestinationAndOfTheDatacenter) {
  struct Case {
    const char* name;
    std::string destination;
    std::vector<int> destinationAnswers;
    std::vector<int> datacenterAnswers;
    std::optional<Result::DirectPing> direct;
    std::optional<int> latency;
    std::optional<int> improvement;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"probes of 20, lost, 31",
       "198.51.100.7",
       {20, -1, 31},
       {},
       Result::DirectPing{1, 20, 31, 25},
       std::nullopt,
       std::nullopt,
       "[QualityMeasurement] Direct DS ping successful: 20 ms"},
      {"the mean is truncated",
       "198.51.100.7",
       {20, 21, 21},
       {},
       Result::DirectPing{1, 20, 21, 20},
       std::nullopt,
       std::nullopt,
       "[QualityMeasurement] DS is not within a DC, skipping latency calculation"},
      {"inside the datacenter",
       "10.1.0.5",
       {60, 61, 62},
       {},
       Result::DirectPing{1, 60, 62, 61},
       5,
       80 - 60 + 5,
       "[QualityMeasurement] Latency improvement: 25 ms"},
      {"the datacenter's address when the destination is silent",
       "10.1.0.5",
       {},
       {15, 16, 17},
       Result::DirectPing{2, 15, 17, 16},
       5,
       80 - 15 + 5,
       "[QualityMeasurement] IP latency ping successful: 15 ms"},
      {"nothing answers",
       "10.1.0.5",
       {},
       {},
       std::nullopt,
       5,
       std::nullopt,
       "[QualityMeasurement] Could not measure direct ping"},
      {"an IPv6 destination has no datacenter",
       "2001:db8::5",
       {30, 30, 30},
       {},
       Result::DirectPing{1, 30, 30, 30},
       std::nullopt,
       std::nullopt,
       "[QualityMeasurement] DS is not within a DC, skipping latency calculation"},
  };
  std::uint32_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    answers[c.destination] = c.destinationAnswers;
    answers["10.1.0.1"] = c.datacenterAnswers;
    auto connection =
        make_test_connection(++id, c.destination, 27015, 4, 100, app_with({make_datacenter()}));
    connection->add_rtt_sample(80);
    const std::optional<Result> result = measure(connection, {});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->direct.has_value(), c.direct.has_value());
    if (c.direct) {
      EXPECT_EQ(result->direct->method, c.direct->method);
      EXPECT_EQ(result->direct->min_rtt, c.direct->min_rtt);
      EXPECT_EQ(result->direct->max_rtt, c.direct->max_rtt);
      EXPECT_EQ(result->direct->avg_rtt, c.direct->avg_rtt);
    }
    EXPECT_EQ(result->fs_to_datacenter_latency, c.latency);
    EXPECT_EQ(result->improvement_rtt, c.improvement);
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug, c.line)) << c.line;
  }
}

TEST_F(QualityMeasurementTest, ATcpConnectionIsProbedOverTcpOnItsPort) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  auto connection =
      make_test_connection(20, "127.0.0.1", server.serverPort(), 2, 100, app_with({}));
  const std::optional<Result> result = measure(connection, {});
  ASSERT_TRUE(result && result->direct);
  EXPECT_EQ(result->direct->method, QualityMeasurement::DsPing);
  EXPECT_TRUE(environment.echo.requests().empty());
}

TEST_F(QualityMeasurementTest, AFinalServerMissingFromTheTableGivesNoLatency) {
  answers["10.1.0.5"] = {40, 40, 40};
  auto dc = make_datacenter();
  dc->replace_final_servers({{libvelquor::FinalServerID(90), 9},
                             {libvelquor::FinalServerID(100), Datacenter::kMissingLatency}});
  for (const std::uint32_t fs : {100u, 101u}) {
    auto connection = make_test_connection(30 + fs, "10.1.0.5", 27015, 4, fs, app_with({dc}));
    connection->add_rtt_sample(80);
    const std::optional<Result> result = measure(connection, {});
    ASSERT_TRUE(result && result->direct);
    EXPECT_FALSE(result->fs_to_datacenter_latency) << fs;
    EXPECT_FALSE(result->improvement_rtt) << fs;
    EXPECT_TRUE(log.writer->contains(
        LogLevel::Debug, "[QualityMeasurement] FS #" + std::to_string(fs) +
                             " to DC #7 latency is missing, skipping latency calculation"));
    answers["10.1.0.5"] = {40, 40, 40};
  }
}

TEST_F(QualityMeasurementTest, WithoutAProxiedRttThereIsNoImprovement) {
  answers["10.1.0.5"] = {40, 40, 40};
  auto connection =
      make_test_connection(40, "10.1.0.5", 27015, 4, 100, app_with({make_datacenter()}));
  const std::optional<Result> result = measure(connection, {});
  ASSERT_TRUE(result && result->direct);
  EXPECT_EQ(result->fs_to_datacenter_latency, 5);
  EXPECT_FALSE(result->improvement_rtt);
}

TEST_F(QualityMeasurementTest, TheBridgeMethodEndsWhenTheLibraryCannotAnswer) {
  auto connection =
      make_test_connection(50, "10.1.0.5", 27015, 4, 100, app_with({make_datacenter()}));
  {
    // No routing-library host.
    const std::optional<Result> result = measure(connection, {0});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->direct);
    EXPECT_EQ(result->fs_to_datacenter_latency, 5);
    EXPECT_TRUE(
        log.writer->contains(LogLevel::Error, "[QualityMeasurement] Client base undefined"));
  }
  {
    // A host without a network map.
    host_with(nullptr);
    const std::optional<Result> result = measure(connection, {0});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->direct);
    EXPECT_TRUE(
        log.writer->contains(LogLevel::Error, "[QualityMeasurement] Network map is undefined"));
  }
  {
    // A host that is stopping runs no query: the measurement still ends, with what it has.
    environment.host->run_and_wait(
        [&] { environment.host->api->network_map = std::make_shared<libvelquor::NetworkMap>(); });
    environment.host->stop();
    const std::optional<Result> result = measure(connection, {0});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->direct);
    EXPECT_EQ(result->fs_to_datacenter_latency, 5);
    EXPECT_TRUE(log.writer->contains(LogLevel::Warning,
                                     "[QualityMeasurement] The bridge pings could not be read"));
  }
}

TEST_F(QualityMeasurementTest, TheWindowsThreadGoesOnWhileTheLibrarysThreadIsBusy) {
  auto map = std::make_shared<libvelquor::NetworkMap>();
  auto bridge = std::make_shared<libvelquor::BridgeServer>();
  bridge->id = libvelquor::BridgeServerID(1);
  map->bridges[bridge->id] = bridge;
  bridge->client_pings[libvelquor::NetworkInterfaceID(0)] =
      libvelquor::DualStackPing{14, true, 0, false};
  host_with(map);
  auto connection =
      make_test_connection(70, "10.1.0.5", 27015, 4, 100, app_with({make_datacenter()}));
  // The library's thread is busy with a job of its own when the measurement starts.
  StallingCall busy;
  environment.host->post([&busy] { busy(); });
  QualityMeasurement measurement(connection.get(), &environment, nullptr, kProbeTimeoutMs);
  std::optional<Result> result;
  QObject::connect(&measurement, &QualityMeasurement::finished,
                   [&](const Result& r) { result = r; });

  EXPECT_TRUE(window_ticks_through(
      [&](std::chrono::milliseconds limit) { return busy.wait_until_called(1, limit); },
      [&] { busy.release(); }, [&] { measurement.start({0}); }))
      << "the start waited for the library's thread";
  ASSERT_TRUE(wait_for([&] { return result.has_value(); }));
  ASSERT_TRUE(result->direct);
  EXPECT_EQ(result->direct->method, QualityMeasurement::BsInDc);
  EXPECT_EQ(result->direct->min_rtt, 14);
}

TEST_F(QualityMeasurementTest, AMeasurementThatGoesBeforeItsReadHearsNothing) {
  auto map = std::make_shared<libvelquor::NetworkMap>();
  host_with(map);
  auto connection =
      make_test_connection(71, "10.1.0.5", 27015, 4, 100, app_with({make_datacenter()}));
  StallingCall busy;
  std::atomic<bool> busyEnded{false};
  environment.host->post([&busy] { busy(); });
  environment.host->post([&busyEnded] { busyEnded = true; });
  ASSERT_TRUE(busy.wait_until_called(1, std::chrono::seconds(10)));
  {
    QualityMeasurement measurement(connection.get(), &environment, nullptr, kProbeTimeoutMs);
    measurement.start({0});
  }
  EXPECT_FALSE(busyEnded.load()) << "the measurement waited for the library's thread";
  // The read runs once the library's thread is free, and its answer finds no one.
  busy.release();
  environment.host->run_and_wait([] {});
  drain_events();
  EXPECT_FALSE(log.writer->contains(LogLevel::Warning,
                                    "[QualityMeasurement] The bridge pings could not be read"));
}

TEST_F(QualityMeasurementTest, ASecondStartChangesNothing) {
  answers["198.51.100.7"] = {20, 20, 20};
  auto connection = make_test_connection(60, "198.51.100.7", 27015, 4, 100, app_with({}));
  QualityMeasurement measurement(connection.get(), &environment, nullptr, kProbeTimeoutMs);
  int emitted = 0;
  QObject::connect(&measurement, &QualityMeasurement::finished, [&] { ++emitted; });
  measurement.start({});
  measurement.start({});
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "[QualityMeasurement] Already started"));
  ASSERT_TRUE(wait_for([&] { return emitted == 1; }));
  measurement.start({});
  drain_events();
  EXPECT_EQ(emitted, 1);
  EXPECT_EQ(environment.echo.requests().size(), 3u);
}

TEST_F(QualityMeasurementTest, DeletedWhileProbingItEmitsNothing) {
  auto connection = make_test_connection(70, "198.51.100.7", 27015, 4, 100, app_with({}));
  int emitted = 0;
  {
    QualityMeasurement measurement(connection.get(), &environment, nullptr, kProbeTimeoutMs);
    QObject::connect(&measurement, &QualityMeasurement::finished, [&] { ++emitted; });
    measurement.start({});
    EXPECT_TRUE(measurement.is_running());
  }
  wait_for([] { return false; }, 400);
  EXPECT_EQ(emitted, 0);
}

TEST(QualityMeasurementDatacenter, TheFirstDatacenterWhoseSubnetHoldsTheAddress) {
  auto wide = std::make_shared<Datacenter>();
  wide->id = libvelquor::DatacenterID(1);
  wide->lowest_address = ip(10, 0, 0, 0);
  wide->highest_address = ip(10, 255, 255, 255);
  wide->ranges = {{0xFFFFFFFFu, 0}};  // a host mask with network 0 takes the whole range
  auto host = std::make_shared<Datacenter>();
  host->id = libvelquor::DatacenterID(2);
  host->lowest_address = ip(192, 0, 2, 9);
  host->highest_address = ip(192, 0, 2, 9);
  host->ranges = {{0xFFFFFFFFu, ip(192, 0, 2, 9)}};
  auto subnet = std::make_shared<Datacenter>();
  subnet->id = libvelquor::DatacenterID(3);
  subnet->lowest_address = ip(10, 1, 0, 0);
  subnet->highest_address = ip(10, 1, 255, 255);
  subnet->ranges = {{0xFFFF0000u, ip(10, 1, 0, 0)}};
  const std::vector<std::shared_ptr<Datacenter>> list = {nullptr, wide, host, subnet};
  struct Case {
    std::uint32_t address;
    int id;  // 0: none
  };
  for (const Case& c : std::vector<Case>{{ip(10, 1, 2, 3), 1},
                                         {ip(192, 0, 2, 9), 2},
                                         {ip(192, 0, 2, 10), 0},
                                         {ip(11, 0, 0, 1), 0}}) {
    const auto found = QualityMeasurement::datacenter_of(list, c.address);
    EXPECT_EQ(found ? static_cast<int>(found->id.value()) : 0, c.id) << c.address;
  }
  EXPECT_EQ(QualityMeasurement::datacenter_of({subnet, wide}, ip(10, 1, 2, 3))->id.value(), 3u);
}

}  // namespace
