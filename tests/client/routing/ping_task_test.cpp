// Ping runs of the routing library's network map driven by PingTask, and the network-map
// controller that schedules them, follows their progress and handles the service's rate limit.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/host/client_base.h"
#include "client/http/tls_trust.h"
#include "client/platform/sim/sim_network_information.h"
#include "client/routing/network_map_controller.h"
#include "client/routing/ping_protocols.h"
#include "client/routing/ping_task.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/routing/routing_testbed.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::LowerPingProtocols;
using libvelquor::UpperPingProtocols;

// Each case starts from the automatic protocols and leaves them so.
class ProtocolReset {
 public:
  ProtocolReset() { clear(); }
  ~ProtocolReset() { clear(); }
  static void use(UpperPingProtocols::Code upper) {
    UpperPingProtocols::m_user_protocols = upper;
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_only;
  }

 private:
  static void clear() {
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::not_set;
    UpperPingProtocols::m_remote_protocols = UpperPingProtocols::not_set;
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::not_set;
    LowerPingProtocols::m_remote_protocols = LowerPingProtocols::not_set;
  }
};

TEST(PingRunSize, ChainsFollowTheProtocolAndTheAccuracy) {
  struct Case {
    uint32_t protocol;
    QVariant accuracy;
    std::optional<int32_t> min;
    std::optional<int32_t> max;
    bool single;
    std::size_t threads;
    std::size_t experiments;
    std::size_t pings_per_connection;
  };
  const Case cases[] = {
      {1, 100, {}, {}, false, 30, 3, 0},
      {1, 0, {}, {}, false, 60, 3, 0},
      {1, 50, {}, {}, true, 45, 1, 0},
      {3, 100, {}, {}, false, 10, 1, 3},
      {3, 0, {}, {}, false, 20, 1, 3},
      {3, 50, {}, {}, false, 15, 1, 3},
      {2, 100, {}, {}, false, 20, 1, 3},
      {4, 0, {}, {}, false, 60, 1, 3},
      {2, 50, 5, 25, false, 15, 1, 3},
      {1, 50, 5, 25, false, 15, 3, 0},
      {2, 50, 5, {}, false, 40, 1, 3},
      {1, 250, {}, {}, false, 30, 3, 0},
      {1, QStringLiteral("fast"), {}, {}, false, 0, 3, 0},
      {9, QStringLiteral("fast"), {}, {}, false, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "protocol " << c.protocol << " accuracy "
                                    << c.accuracy.toString().toStdString());
    const auto size = ping_run_size(c.protocol, c.accuracy, c.min, c.max, c.single);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->threads, c.threads);
    EXPECT_EQ(size->experiments, c.experiments);
    EXPECT_EQ(size->pings_per_connection, c.pings_per_connection);
  }
}

// Whatever range it is handed, the run asks the library for no more chains than it runs.
TEST(PingRunSize, ChainsStayWithinWhatTheLibraryRuns) {
  struct Case {
    int32_t min;
    int32_t max;
    int accuracy;
    std::size_t threads;
  };
  const Case cases[] = {
      {0, -1, 50, 0},          {0, -1, 100, 0}, {5, 1000000000, 50, 256},
      {5, 1000000000, 100, 5}, {-3, 10, 0, 10}, {INT32_MIN, INT32_MAX, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " accuracy " << c.accuracy);
    const auto size = ping_run_size(1, c.accuracy, c.min, c.max, false);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->threads, c.threads);
  }
}

TEST(PingRunSize, AProtocolWithoutRangeCannotBeSized) {
  ScopedCapturedLog log;
  EXPECT_FALSE(ping_run_size(9, 50, {}, {}, false));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "Cannot compute streams number because protocol is undefined"));
}

TEST(PingTaskWithoutRules, ItFailsAtOnce) {
  ScopedCapturedLog log;
  TestRoutingEnvironment env;
  PingTask task(nullptr, false, false, env);
  QSignalSpy done(&task, &PingTask::done);
  EXPECT_FALSE(task.start());
  ASSERT_EQ(done.count(), 1);
  EXPECT_FALSE(done.at(0).at(0).toBool());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Remote rule updater is not created"));
}

// A rule keeper and a started host that has not logged in.
class PingTaskStart : public ::testing::Test {
 protected:
  void SetUp() override {
    env.monitor =
        std::make_unique<PingRuleMonitor>(std::nullopt, nullptr, PingRuleMonitor::Requests{});
    env.host = std::make_shared<ClientBase>(stop_events, priority);
    ASSERT_TRUE(env.host->init({}));
  }
  void TearDown() override { env.host->stop(); }

  ScopedCapturedLog log;
  TestRoutingEnvironment env;
  SimStopEvents stop_events;
  SimThreadPriority priority;
};

TEST_F(PingTaskStart, WithoutALibraryMapTheRunEndsUnsuccessfully) {
  PingTask task(env.host, false, false, env);
  QSignalSpy done(&task, &PingTask::done);
  EXPECT_TRUE(task.start()) << "handed over without waiting for the I/O thread";
  ASSERT_TRUE(wait_for([&] { return done.count() == 1; }));
  EXPECT_FALSE(done.at(0).at(0).toBool());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Pointer to the network map is undefined"));
}

TEST_F(PingTaskStart, AStoppedHostEndsTheRunWithoutWaiting) {
  env.host->stop();
  PingTask task(env.host, false, false, env);
  QSignalSpy done(&task, &PingTask::done);
  EXPECT_FALSE(task.start());
  EXPECT_EQ(done.count(), 1);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Posted function failed"));
}

class PingTaskTestbed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(login.login_error(), "");
    env.host = login.host;
    env.monitor =
        std::make_unique<PingRuleMonitor>(std::nullopt, nullptr, PingRuleMonitor::Requests{});
    // Reports go to the testbed's event intake.
    trust_ssl_cert_file_from_environment();
    EventService::Options intake;
    intake.baseAddress = QStringLiteral("localhost:%1").arg(login.testbed.https_ports().front());
    events = std::make_unique<EventService>(std::nullopt, QStringLiteral("session"), intake);
    env.events = events.get();
  }

  // The bodies of the user ping reports the testbed received, oldest first.
  std::vector<QJsonObject> ping_reports() const {
    std::vector<QJsonObject> bodies;
    for (const std::string& line : login.testbed.recorded_requests()) {
      const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
      if (record.value("target").toString() == "/event.v1.EventService/UserPingsReport") {
        bodies.push_back(record.value("event").toObject());
      }
    }
    return bodies;
  }

  ProtocolReset protocols;
  ScopedCapturedLog log;
  TestbedLogin login;
  TestRoutingEnvironment env;
  std::unique_ptr<EventService> events;
};

TEST_F(PingTaskTestbed, ARunOverTcpAndUdpReportsItsProgressAndSendsItsReport) {
  for (auto protocol : {UpperPingProtocols::tcp, UpperPingProtocols::udp}) {
    SCOPED_TRACE(upper_ping_protocol_to_string(protocol).toStdString());
    const std::size_t sent_before = ping_reports().size();
    ProtocolReset::use(protocol);
    auto* task = new PingTask(env.host, false, true, env);
    QSignalSpy ranges(task, &PingTask::ranges_defined);
    QSignalSpy continents(task, &PingTask::continent_defined);
    QSignalSpy routes(task, &PingTask::route_analyzed);
    QSignalSpy done(task, &PingTask::done);
    ASSERT_TRUE(task->start());
    ASSERT_TRUE(wait_for([&] { return done.count() == 1; }, 60000));
    EXPECT_TRUE(done.at(0).at(0).toBool());
    ASSERT_EQ(ranges.count(), 1);
    EXPECT_EQ(ranges.at(0).at(0).toInt(), 3) << "the three bridges of the catalogue";
    EXPECT_EQ(ranges.at(0).at(1).toInt(), 1) << "one experiment per bridge over TCP or UDP";
    EXPECT_EQ(continents.count(), 1);
    EXPECT_EQ(routes.count(), 3);
    ASSERT_TRUE(wait_for([&] { return ping_reports().size() > sent_before; }, 20000));
    const QJsonObject report = ping_reports().back();
    EXPECT_EQ(report.value("ping_attempts__total").toInt(), 3);
    EXPECT_EQ(report.value("pings_per_bridge").toInt(), 1);
    EXPECT_FALSE(report.value("smart_optimization").toBool());
    EXPECT_FALSE(report.value("items").toArray().isEmpty());
    delete task;
  }
}

TEST_F(PingTaskTestbed, AGamePageRunOfChosenBridgesSendsNoReport) {
  ProtocolReset::use(UpperPingProtocols::tcp);
  PingTask task(env.host, false, false, env);
  task.set_bridges({libvelquor::BridgeServerID(demo::kBerlinBridge)});
  QSignalSpy ranges(&task, &PingTask::ranges_defined);
  QSignalSpy done(&task, &PingTask::done);
  ASSERT_TRUE(task.start());
  ASSERT_TRUE(wait_for([&] { return done.count() == 1; }, 60000));
  EXPECT_TRUE(done.at(0).at(0).toBool());
  EXPECT_EQ(ranges.at(0).at(0).toInt(), 1);
  drain_events();
  EXPECT_TRUE(ping_reports().empty());
}

// A controller over a host without login: its runs are handed over and end unsuccessfully from
// the event loop, so a test can play the library's progress on the run's task before that.
class NetworkMapControllerTest : public PingTaskStart {
 protected:
  void SetUp() override {
    PingTaskStart::SetUp();
    ASSERT_TRUE(env.storage_ok);
  }

  PingTask* schedule(
      RoutesOptimizationReason reason = RoutesOptimizationReason::ExplicitOptimization,
      uint64_t attempt = 1) {
    libvelquor::Continents europe{};
    europe[2] = true;
    const auto before = controller.findChildren<PingTask*>();
    controller.schedule_ping_for_explicit_optimization(reason, europe, attempt);
    for (PingTask* task : controller.findChildren<PingTask*>()) {
      if (!before.contains(task)) return task;
    }
    return nullptr;
  }

  ProtocolReset protocols;
  NetworkMapController controller{env};
};

TEST_F(NetworkMapControllerTest, ProgressAndStatusFollowTheRoundsOfARun) {
  PingTask* task = schedule();
  ASSERT_TRUE(task);
  QSignalSpy progress(&controller, &NetworkMapController::progressChanged);
  emit task->ranges_defined(40, 3);
  EXPECT_EQ(controller.status(), "1 / 3  (Routes:  0 / 40)");
  EXPECT_EQ(controller.progress(), 0);
  struct Step {
    int routes;
    int progress;
    const char* status;
  };
  const Step steps[] = {{40, 33, "2 / 3  (Routes:  0 / 40)"},
                        {5, 37, "2 / 3  (Routes:  5 / 40)"},
                        {75, 100, "3 / 3  (Routes:  0 / 40)"},
                        {10, 100, "3 / 3  (Routes:  10 / 40)"}};
  for (const Step& step : steps) {
    for (int i = 0; i < step.routes; ++i) emit task->route_analyzed(4);
    EXPECT_EQ(controller.progress(), step.progress);
    EXPECT_EQ(controller.status(), step.status);
  }
}

// The loading screen's figure over passes of known totals: 0 % before the first route, 99 %
// while the last route is still out, 100 % only once every route of every round is in.
TEST_F(NetworkMapControllerTest, APassShowsZeroThenNinetyNineThenOneHundred) {
  const struct {
    int routes;
    int experiments;
    int before_the_last;
  } passes[] = {{100, 1, 99}, {50, 2, 99}, {250, 4, 99}, {3, 7, 95}, {1, 1, 0}};
  for (const auto& pass : passes) {
    SCOPED_TRACE(std::to_string(pass.routes) + " x " + std::to_string(pass.experiments));
    PingTask* task = schedule();
    ASSERT_TRUE(task);
    emit task->ranges_defined(pass.routes, pass.experiments);
    EXPECT_EQ(controller.progress(), 0);
    const int total = pass.routes * pass.experiments;
    for (int i = 1; i < total; ++i) emit task->route_analyzed(4);
    EXPECT_EQ(controller.progress(), pass.before_the_last) << "the last route is still out";
    emit task->route_analyzed(4);
    EXPECT_EQ(controller.progress(), 100);
  }
}

TEST_F(NetworkMapControllerTest, RoutesBeforeAnyRangeNeverDivideByZero) {
  PingTask* task = schedule();
  ASSERT_TRUE(task);
  emit task->route_analyzed(4);
  EXPECT_EQ(controller.progress(), 0);
  emit task->ranges_defined(0, 0);
  emit task->route_analyzed(4);
  EXPECT_EQ(controller.progress(), 0);
}

TEST_F(NetworkMapControllerTest, OverlappingRunsKeepTheirOwnProgress) {
  PingTask* first = schedule();
  emit first->ranges_defined(10, 1);
  for (int i = 0; i < 5; ++i) emit first->route_analyzed(4);
  EXPECT_EQ(controller.progress(), 50);
  PingTask* second = schedule();
  emit second->ranges_defined(4, 1);
  emit first->route_analyzed(4);  // counted for the first run only
  EXPECT_EQ(controller.progress(), 0) << "the newest run is shown";
  emit second->route_analyzed(4);
  EXPECT_EQ(controller.progress(), 25);
  EXPECT_EQ(controller.status(), "1 / 1  (Routes:  1 / 4)");
}

TEST_F(NetworkMapControllerTest, AllContinentsAnalysedWithOrWithoutOceania) {
  struct Case {
    uint8_t analysed;
    bool all;
  };
  const Case cases[] = {{15, false}, {31, true}, {63, true}, {47, false}};
  for (const Case& c : cases) {
    NetworkMapController fresh(env);
    PingTask* task = nullptr;
    fresh.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::ExplicitOptimization,
                                                  libvelquor::Continents{true}, 1);
    task = fresh.findChild<PingTask*>();
    ASSERT_TRUE(task);
    for (uint8_t bit = 1; bit < 64; bit <<= 1) {
      if (c.analysed & bit) emit task->route_analyzed(bit);
    }
    EXPECT_EQ(fresh.analyzed_continents(), c.analysed);
    EXPECT_EQ(fresh.all_continents_analyzed(), c.all) << int(c.analysed);
  }
}

TEST_F(NetworkMapControllerTest, NothingToPingCompletesFromTheEventLoop) {
  QSignalSpy started(&controller, &NetworkMapController::networkMapStarted);
  QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
  controller.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::GameSettingsChanged,
                                                     {}, 1);
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(completed.count(), 0) << "after the caller has returned";
  EXPECT_TRUE(controller.findChildren<PingTask*>().isEmpty());
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }));
  EXPECT_TRUE(completed.at(0).at(0).toBool());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "NetworkMap: nothing to ping"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "NetworkMap completed: success = 1"));
  EXPECT_EQ(env.unavailable_checks, 1);
}

// Route answers are judged against the runs: a run under way names the continents it measures
// until it ends, and every end moves the count of ended runs on, also one with nothing to ping.
TEST_F(NetworkMapControllerTest, RunsUnderWayNameTheirContinentsAndEveryEndIsCounted) {
  struct Case {
    const char* name;
    bool smart;
    libvelquor::Continents requested;
    uint8_t measured;
  };
  const Case cases[] = {
      {"Europe", true, {false, false, true, false, false, false}, 4},
      {"Europe and Asia", true, {false, false, true, true, false, false}, 12},
      {"without smart optimisation", false, {false, false, true, false, false, false}, 63},
      {"nothing to ping", true, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.disk.routes.smart_optimization2.set_value(c.smart);
    QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
    const uint64_t ended = controller.completed_runs();
    controller.schedule_ping_for_explicit_optimization(
        RoutesOptimizationReason::GameSettingsChanged, c.requested, 1);
    EXPECT_EQ(controller.continents_in_measurement(), c.measured);
    EXPECT_EQ(controller.completed_runs(), ended);
    ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }));
    EXPECT_EQ(controller.continents_in_measurement(), 0);
    EXPECT_EQ(controller.completed_runs(), ended + 1);
  }
}

TEST_F(NetworkMapControllerTest, AfterLoginWithoutGamesLoadedIsDroppedSilently) {
  QSignalSpy started(&controller, &NetworkMapController::networkMapStarted);
  controller.schedule_after_login();
  drain_events();
  EXPECT_EQ(started.count(), 0);
  EXPECT_TRUE(controller.findChildren<PingTask*>().isEmpty());
}

TEST_F(NetworkMapControllerTest, WithoutSmartOptimisationEveryRequestPingsEverything) {
  env.disk.routes.smart_optimization2.set_value(false);
  QSignalSpy started(&controller, &NetworkMapController::networkMapStarted);
  controller.schedule_after_login();
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(controller.findChildren<PingTask*>().size(), 1);
  QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }));
  EXPECT_FALSE(completed.at(0).at(0).toBool()) << "the host has no library map";
}

TEST_F(NetworkMapControllerTest, TheFirstCompletionHandsTheInitialMapOver) {
  auto data = QSharedPointer<InitialData>::create();
  EXPECT_TRUE(controller.startNetworkMap(true, data));
  EXPECT_EQ(controller.status(), "Initialization");
  EXPECT_TRUE(controller.isNetworkMapStarted());
  EXPECT_FALSE(controller.startNetworkMap(false, data));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Network map already started"));
  QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
  schedule();
  ASSERT_TRUE(wait_for([&] { return completed.count() == 1; }));
  EXPECT_FALSE(completed.at(0).at(0).toBool());
  EXPECT_EQ(env.initial_done, 1) << "also after an unsuccessful run";
  schedule();
  ASSERT_TRUE(wait_for([&] { return completed.count() == 2; }));
  EXPECT_EQ(env.initial_done, 1);
}

TEST_F(NetworkMapControllerTest, RateLimitAsksForTheNextProtocolAndYesRunsAgain) {
  QSignalSpy dialogs(&env.dialogs, &ErrorInterface::displayDialog);
  QSignalSpy errors(&controller, &NetworkMapController::rateLimitError);
  PingTask* task = schedule(RoutesOptimizationReason::GameSettingsChanged, 1);
  emit task->ping_limit_reached();
  ASSERT_EQ(dialogs.count(), 1);
  EXPECT_EQ(dialogs.at(0).at(0).toString(), "ping-rate-limited");
  EXPECT_EQ(dialogs.at(0).at(1).toString(), "Rate Limit");
  EXPECT_EQ(dialogs.at(0).at(2).toString(),
            "Could not discover network by using ICMP because your ISP limits number of "
            "request.\n\nChange the method to TCP and try again?");
  const int tasks = controller.findChildren<PingTask*>().size();
  env.dialogs.leftButtonClicked();
  env.dialogs.dismissed();
  EXPECT_EQ(env.disk.routes.upper_ping_protocols.value(), "tcp");
  EXPECT_EQ(UpperPingProtocols::m_user_protocols.load(), UpperPingProtocols::tcp);
  EXPECT_EQ(controller.findChildren<PingTask*>().size(), tasks + 1) << "attempt 2 runs";
  EXPECT_EQ(errors.count(), 0);
}

TEST_F(NetworkMapControllerTest, RateLimitNoOrACloseIsAnError) {
  QSignalSpy errors(&controller, &NetworkMapController::rateLimitError);
  struct Answer {
    const char* name;
    bool click_no;
  };
  for (const Answer& answer : {Answer{"No", true}, Answer{"closed", false}}) {
    SCOPED_TRACE(answer.name);
    errors.clear();
    emit schedule()->ping_limit_reached();
    ASSERT_TRUE(env.dialogs.isDialogShown());
    if (answer.click_no) env.dialogs.rightButtonClicked();
    env.dialogs.dismissed();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(UpperPingProtocols::m_user_protocols.load(), UpperPingProtocols::not_set);
  }
}

TEST_F(NetworkMapControllerTest, TheFourthRunOfARequestEndsWithoutAQuestion) {
  QSignalSpy dialogs(&env.dialogs, &ErrorInterface::displayDialog);
  QSignalSpy errors(&controller, &NetworkMapController::rateLimitError);
  emit schedule(RoutesOptimizationReason::ExplicitOptimization, 4)->ping_limit_reached();
  EXPECT_EQ(dialogs.count(), 0);
  EXPECT_EQ(errors.count(), 1);
}

TEST_F(NetworkMapControllerTest, EachQuestionOffersTheNextProtocolOfTheCycle) {
  struct Case {
    UpperPingProtocols::Code current;
    const char* current_name;
    const char* next_name;
  };
  const Case cases[] = {{UpperPingProtocols::tcp, "TCP", "UDP"},
                        {UpperPingProtocols::udp, "UDP", "TCP/UDP"},
                        {UpperPingProtocols::tcp_and_udp, "TCP/UDP", "ICMP"}};
  for (const Case& c : cases) {
    UpperPingProtocols::m_remote_protocols = c.current;
    QSignalSpy dialogs(&env.dialogs, &ErrorInterface::displayDialog);
    emit schedule()->ping_limit_reached();
    ASSERT_EQ(dialogs.count(), 1);
    const QString text = dialogs.at(0).at(2).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("using %1 because").arg(c.current_name)))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("method to %1 and try again?").arg(c.next_name)))
        << text.toStdString();
    env.dialogs.rightButtonClicked();
    env.dialogs.dismissed();
  }
}

}  // namespace

namespace {

// velquor-testbed with the demo catalogue plus `extra` bridges, written to a temporary file:
// enough bridges for the library to judge a rate limit (it needs more than 24 attempts).
std::string data_set_with_bridges(const QTemporaryDir& dir, int extra) {
  QFile demo(QString::fromStdString(velquor_test::TestbedProcess::default_data_path()));
  if (!demo.open(QIODevice::ReadOnly)) return {};
  QJsonObject root = QJsonDocument::fromJson(demo.readAll()).object();
  QJsonObject catalogue = root.value("catalogue").toObject();
  QJsonArray bridges = catalogue.value("sorted_bridges").toArray();
  for (int i = 0; i < extra; ++i) {
    bridges.append(QJsonObject{{"id", 400 + i},
                               {"name", QStringLiteral("Extra bridge %1").arg(i)},
                               {"ipv4", "127.0.0.1"},
                               {"tcp_port", 7100 + i},
                               {"udp_port", 7100 + i},
                               {"country_code", "DE"}});
  }
  catalogue.insert("sorted_bridges", bridges);
  root.insert("catalogue", catalogue);
  const QString path = dir.filePath("many-bridges.json");
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return {};
  out.write(QJsonDocument(root).toJson());
  return path.toStdString();
}

velquor_test::TestbedProcess::Options many_bridges(const QTemporaryDir& dir) {
  velquor_test::TestbedProcess::Options options;
  options.data_path = data_set_with_bridges(dir, 26);
  return options;
}

// Silent bridges of the testbed, a TCP ping rule with a rate limit, and the question offered
// after every limited run.
class RateLimitTestbed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(login.login_error(), "");
    ASSERT_GE(login.initial_data.bridges.size(), 29u);
    ASSERT_EQ(login.testbed.bridge_control("silent", R"({"on":true})").status, 200);
    env.host = login.host;
    SimNetworkInformation network;
    PingRule rule;
    rule.use_tcp = true;
    rule.rate_limit = 50;
    env.monitor = std::make_unique<PingRuleMonitor>(rule, &network, PingRuleMonitor::Requests{});
    env.disk.routes.smart_optimization2.set_value(false);
  }

  ProtocolReset protocols;
  ScopedCapturedLog log;
  QTemporaryDir dir;
  TestbedLogin login{many_bridges(dir)};
  TestRoutingEnvironment env;
  NetworkMapController controller{env};
};

TEST_F(RateLimitTestbed, EachLimitedRunOffersTheNextProtocolAndYesRunsAgain) {
  QSignalSpy dialogs(&env.dialogs, &ErrorInterface::displayDialog);
  QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
  QSignalSpy errors(&controller, &NetworkMapController::rateLimitError);
  controller.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::ExplicitOptimization,
                                                     {}, 1);
  struct Round {
    const char* current;
    const char* next;
    const char* stored;
  };
  const Round rounds[] = {{"TCP", "UDP", "udp"}, {"UDP", "TCP/UDP", "tcp_udp"}};
  for (std::size_t i = 0; i < std::size(rounds); ++i) {
    SCOPED_TRACE(rounds[i].current);
    ASSERT_TRUE(wait_for([&] { return dialogs.count() == static_cast<int>(i) + 1; }, 120000));
    EXPECT_TRUE(dialogs.last().at(2).toString().contains(
        QStringLiteral("using %1 because").arg(rounds[i].current)));
    EXPECT_TRUE(dialogs.last().at(2).toString().endsWith(
        QStringLiteral("method to %1 and try again?").arg(rounds[i].next)));
    ASSERT_TRUE(wait_for([&] { return completed.count() == static_cast<int>(i) + 1; }, 120000));
    EXPECT_FALSE(completed.last().at(0).toBool()) << "a limited run is unsuccessful";
    env.dialogs.leftButtonClicked();
    env.dialogs.dismissed();
    EXPECT_EQ(env.disk.routes.upper_ping_protocols.value(), rounds[i].stored);
  }
  // The third run, over TCP and UDP, is limited too; No ends the request.
  ASSERT_TRUE(wait_for([&] { return dialogs.count() == 3; }, 120000));
  EXPECT_TRUE(dialogs.last().at(2).toString().endsWith("method to ICMP and try again?"));
  env.dialogs.rightButtonClicked();
  env.dialogs.dismissed();
  EXPECT_EQ(errors.count(), 1);
  EXPECT_EQ(UpperPingProtocols::m_user_protocols.load(), UpperPingProtocols::tcp_and_udp);
}

}  // namespace
