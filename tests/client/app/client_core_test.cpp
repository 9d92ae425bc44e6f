// The client core's whole sequence, headless, with the real routing library against
// velquor-testbed and the simulated platform: start, login, network map, apps, proxy start and
// stop, logout with its restart, close; each failing step and the way back from it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "client/account/account.h"
#include "client/account/login_controller.h"
#include "client/app/client_core.h"
#include "client/app/core_routing.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/capture/divert_driver_detection.h"
#include "client/capture/proxy_conn_owner.h"
#include "client/host/client_base.h"
#include "client/http/tallyport.h"
#include "client/http/track_manager.h"
#include "client/http/track_reasons.h"
#include "client/netenv/game_page_network_interfaces_model.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_order_keeper.h"
#include "client/netmap/initial_data.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/linux_flow_divert.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "client/platform/sim/sim_software_updates.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_system_checks.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/proxy/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/proxy.h"
#include "client/quality/event_service.h"
#include "client/remote/alerts_receiver.h"
#include "client/remote/remote_banners.h"
#include "client/remote/remote_config.h"
#include "client/remote/remote_surveys.h"
#include "client/routing/community_servers_model.h"
#include "client/routing/network_map_controller.h"
#include "client/routing/ping_rule_monitor.h"
#include "client/routing/recent_apps.h"
#include "client/settings/disk_storage.h"
#include "client/ui/error_interface.h"
#include "tests/client/app/core_fixture.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/window_ticks.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/support/helper_stand_in.h"

namespace {

using namespace core_test;
using namespace std::chrono_literals;

TEST_F(ClientCoreTest, WholeSequenceFromStartToClose) {
  ClientCore& c = make_core();
  QSignalSpy started(&c, &ClientCore::started);
  QSignalSpy restarted(&c, &ClientCore::restarted);
  QSignalSpy statusChanged(&c, &ClientCore::statusChanged);
  QSignalSpy appsLoaded(&c, &ClientCore::appsLoaded);
  QSignalSpy proxyStarted(&c, &ClientCore::proxy_started);
  QSignalSpy proxyStopped(&c, &ClientCore::proxy_stopped);
  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  QSignalSpy stats(&c, &ClientCore::velquorStatsJsonChanged);
  QSignalSpy dialogs(&errors, &ErrorInterface::displayDialog);

  ASSERT_TRUE(c.start(true));
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(statusChanged.count(), 0) << "the first start leaves the status as it was made";
  EXPECT_EQ(c.status(), AppStatus::started);
  std::shared_ptr<ClientBase> firstHost = c.clientBase();
  ASSERT_TRUE(firstHost);

  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running()) << app_status_name(c.status());
  EXPECT_EQ(appsLoaded.count(), 1);
  ASSERT_NE(c.appsRegistry(), nullptr);
  EXPECT_NE(c.appsRegistry()->find_app(libvelquor::AppID(kPlainApp)), nullptr);
  EXPECT_NE(c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp)), nullptr);
  EXPECT_EQ(c.appsRegistry()->find_app(libvelquor::AppID(kBrokenRulesApp)), nullptr)
      << "an app whose rules do not parse is not built";
  EXPECT_EQ(c.communityServers()->rowCount(), 1) << "the data set's community server is listed";
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "Error parsing app #5002 rules: Allow only one default rule"));
  ASSERT_GE(dialogs.count(), 1);
  EXPECT_EQ(dialogs.at(0).at(0).toString(), QStringLiteral("app-not-constructed"));
  EXPECT_EQ(dialogs.at(0).at(1).toString(), QStringLiteral("Apps registry error"));
  EXPECT_NE(c.eventService(), nullptr);
  EXPECT_FALSE(c.webServiceEndpoints().empty());

  // The statistics of the login arrive with the stored headers.
  ASSERT_TRUE(settle([&] { return stats.count() == 1; }));
  EXPECT_NE(c.velquorStatsJson().indexOf(QLatin1String("optimized_hours")), -1);

  ASSERT_TRUE(c.startProxy());
  // The flow filter's start goes on off this thread, as the helper's does.
  EXPECT_FALSE(c.startProxy()) << "one proxy at a time, also while it starts";
  ASSERT_TRUE(settle([&] { return proxyStarted.count() == 1; }));
  // The simulated host has both drivers: the automatic choice is the flow filter.
  EXPECT_EQ(proxyStarted.at(0).at(0).value<DivertDriver>(), DivertDriver::NetFilterSdk);
  EXPECT_FALSE(c.startProxy()) << "one proxy at a time";
  c.stopProxy(false);
  ASSERT_TRUE(settle([&] { return proxyStopped.count() == 1; }));
  EXPECT_EQ(c.proxy(), nullptr);

  QPointer<AppsRegistry> firstRegistry = c.appsRegistry();
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1; }));
  EXPECT_EQ(restarted.count(), 1);
  EXPECT_EQ(c.status(), AppStatus::started);
  EXPECT_TRUE(c.isCoreStarted());
  EXPECT_NE(c.clientBase(), firstHost) << "every start has a host of its own";
  EXPECT_TRUE(firstHost->is_stopping());
  ASSERT_TRUE(settle([&] { return firstRegistry.isNull(); }))
      << "the logout releases the login's apps registry";

  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  EXPECT_EQ(appsLoaded.count(), 2);
  ASSERT_TRUE(c.startProxy());

  // A close with the proxy running stops it, logs out and quits instead of restarting.
  c.requestClose(true, false);
  ASSERT_TRUE(settle([&] { return quits == 1; }));
  EXPECT_TRUE(c.isClosing());
  EXPECT_FALSE(c.isCoreStarted());
  EXPECT_EQ(c.proxy(), nullptr);
  EXPECT_EQ(c.clientBase(), nullptr);
  EXPECT_EQ(restarted.count(), 1);

  const std::vector<std::string> recorded = testbed().recorded_requests();
  bool served = false;
  for (const auto& entry : recorded) {
    served |= entry.find("\"stats_served\":true") != std::string::npos;
  }
  EXPECT_TRUE(served);
}

// The program's network-map controller over the core's routing environment, wired as the
// program wires them.
class RoutedCoreTest : public ClientCoreTest {
 protected:
  ~RoutedCoreTest() override {
    routing.attach(nullptr);
    // The core holds the controller: it goes first.
    login.reset();
    core.reset();
    drain_events();
  }

  ClientCore& make_routed_core() {
    routing.set_storage(&storage);
    controller = std::make_unique<NetworkMapController>(routing);
    CoreServices services{storage, platform, errors, nullptr};
    services.network_map = controller.get();
    core = std::make_unique<ClientCore>(options, services);
    login = make_login_controller(*core, options, services);
    routing.attach(core.get());
    connect_network_map_controller(*core, *controller);
    return *core;
  }

  CoreRoutingEnvironment routing{&errors, platform.icmp_echo.get()};
  std::unique_ptr<NetworkMapController> controller;
};

// The network-map controller between the login and the running state: the login's data goes
// through it, its first ping run starts once the games are loaded, and its end makes the core
// run. Game routing control reads the login's services through the core.
TEST_F(RoutedCoreTest, NetworkMapControllerRunsTheFirstPingRunOfEachLogin) {
  ClientCore& c = make_routed_core();
  NetworkMapController& controller = *this->controller;
  QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
  storage.state.recent_apps.set_value(QString::number(kPlainApp));

  ASSERT_TRUE(c.start(true));
  EXPECT_EQ(routing.ping_rule_monitor(), nullptr) << "no ping rule before a login";
  EXPECT_EQ(routing.account_location(), std::nullopt) << "no location before a login";
  ASSERT_TRUE(log_in());
  EXPECT_TRUE(controller.isNetworkMapStarted());
  ASSERT_TRUE(reach_running()) << app_status_name(c.status());
  EXPECT_EQ(completed.count(), 1);
  EXPECT_FALSE(controller.initial_map_pending());
  EXPECT_NE(routing.ping_rule_monitor(), nullptr);
  EXPECT_EQ(routing.client_base(), c.clientBase());
  EXPECT_EQ(routing.apps_registry(), c.appsRegistry());
  EXPECT_TRUE(routing.is_running());
  EXPECT_EQ(routing.account_location(),
            std::make_optional(std::pair{QStringLiteral("Berlin"), QStringLiteral("DE")}))
      << "the city and country code of the login's account";
  ASSERT_NE(routing.recent_apps(), nullptr);
  ASSERT_GE(routing.recent_apps()->size(), 1);
  EXPECT_EQ(routing.recent_apps()->at(0)->id().value(), kPlainApp)
      << "the stored recent games come back with the login's apps";

  QPointer<PingRuleMonitor> monitor = c.pingRuleMonitor();
  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1 && monitor.isNull(); }));
  EXPECT_EQ(routing.recent_apps()->size(), 0) << "no recent game outlives its registry";
  EXPECT_EQ(storage.state.recent_apps.value(), QString::number(kPlainApp))
      << "the stored list stays for the next login";

  // The next login goes through the controller again.
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  EXPECT_EQ(completed.count(), 2);
  routing.attach(nullptr);
  EXPECT_FALSE(routing.is_running());
}

// The game page's list of the interfaces a game's routes may leave from is the core's: row 0 is
// "All", and a row past the list's end is none. The page's IPv6 test stays on the stand-in of
// the service that the command line names.
TEST_F(RoutedCoreTest, GameRoutingReadsTheCoresInterfaceListAndService) {
  ClientCore& c = make_routed_core();
  ASSERT_TRUE(routing.has_interface_list());
  const auto all = routing.interface_list_item(0);
  ASSERT_TRUE(all);
  EXPECT_TRUE(all->all);
  EXPECT_FALSE(routing.interface_list_item(c.gamePageNetworkInterfaces()->rowCount()));

  const PublicTargets saved = public_targets();
  PublicTargets pointed = saved;
  pointed.defaultServiceHost = QStringLiteral("localhost");
  set_public_targets(pointed);
  EXPECT_EQ(routing.ipv6_test_host(), QStringLiteral("localhost"));
  set_public_targets(saved);
  EXPECT_EQ(routing.ipv6_test_host(), saved.defaultServiceHost);
  routing.attach(nullptr);
  EXPECT_FALSE(routing.has_interface_list());
}

// With login screens the core leaves the network map to them: a login's success starts
// nothing (so a password change can hold the start-up), and the screen's start with the
// login's data is the first, not a refused second one.
TEST_F(RoutedCoreTest, WithoutItsOwnStartTheCoreWaitsForTheLoginScreensStart) {
  options.start_network_map_at_login = false;
  ClientCore& c = make_routed_core();
  NetworkMapController& controller = *this->controller;
  QSignalSpy succeeded(login.get(), &LoginController::loginSuccessful);
  QSignalSpy afterLogin(&c, &ClientCore::startNetworkMapAfterLogin);

  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_EQ(succeeded.count(), 1);
  drain_events();
  EXPECT_FALSE(controller.isNetworkMapStarted());
  EXPECT_EQ(c.clientNetworkMap(), nullptr);
  EXPECT_EQ(afterLogin.count(), 0) << "nothing goes on before the screens start the map";

  const auto data = succeeded.at(0).at(0).value<QSharedPointer<InitialData>>();
  ASSERT_FALSE(data.isNull());
  EXPECT_TRUE(controller.startNetworkMap(true, data));
  ASSERT_TRUE(reach_running()) << app_status_name(c.status());
  EXPECT_EQ(afterLogin.count(), 1);
  EXPECT_EQ(log.writer->count(LogLevel::Error, "Network map already started"), 0u);
}

// A game left enabled with a fixed server comes back enabled at the next login and at the next
// start of the program: nothing judges its server before the login's first ping run has measured
// the routes to it, and that run finds them.
TEST_F(RoutedCoreTest, AGameWithAFixedServerStaysEnabledAcrossRestarts) {
  // The data set's game whose rules give its connections their routes.
  const libvelquor::AppID id(5003);
  const libvelquor::FinalServerID frankfurt(100);
  auto still_enabled = [&](const char* when) {
    App* app = core->appsRegistry() ? core->appsRegistry()->find_app(id) : nullptr;
    ASSERT_NE(app, nullptr) << when;
    EXPECT_TRUE(app->is_enabled()) << when;
    EXPECT_EQ(app->static_fs_id(), std::make_optional(frankfurt)) << when;
    // The same question the core asks after every ping run, answered from the measured map.
    std::optional<bool> unavailable;
    app->check_selected_fs_unavailable([&](bool answer) { unavailable = answer; });
    ASSERT_TRUE(settle([&] { return unavailable.has_value(); })) << when;
    EXPECT_FALSE(*unavailable) << when << ": the routes to the server were measured";
    EXPECT_TRUE(app->is_enabled()) << when;
  };

  // Loopback answers no ICMP here: the bridges are measured over TCP and UDP.
  storage.routes.upper_ping_protocols.set_value(QStringLiteral("tcp_udp"));
  storage.routes.lower_ping_protocols.set_value(QStringLiteral("ipv4"));
  ClientCore& c = make_routed_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  App* app = c.appsRegistry()->find_app(id);
  ASSERT_NE(app, nullptr);
  app->switch_to_static_fs(frankfurt);
  ASSERT_TRUE(app->enable());
  still_enabled("the first login");

  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1; }));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  still_enabled("the next login");

  c.requestClose(true, false);
  ASSERT_TRUE(settle([&] { return quits == 1; }));
  routing.attach(nullptr);
  login.reset();
  core.reset();
  controller.reset();
  drain_events();
  ClientCore& restarted = make_routed_core();
  ASSERT_TRUE(restarted.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  still_enabled("the next start of the program");

  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "because the selected FS is unavailable"),
            0u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "unavailable for app #5003"), 0u);
}

// Each failing step leaves the core where the next attempt works.
TEST_F(ClientCoreTest, RefusedLoginThenLoginAgain) {
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  QSignalSpy failed(login.get(), &LoginController::loginFailed);
  ASSERT_TRUE(log_in("not-the-password"));
  EXPECT_EQ(failed.count(), 1);
  // The program did not start again: no status says so.
  EXPECT_EQ(c.status(), AppStatus::login);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "App status: login"), 1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "App status: started"), 0u);
  EXPECT_EQ(c.account(), nullptr);
  ASSERT_TRUE(log_in());
  EXPECT_TRUE(reach_running());
}

TEST_F(ClientCoreTest, FailedCatalogueDownloadThenLoginAgain) {
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  testbed().add_fault(R"({"path":"/v2/client/initial-data/*","kind":"status","status":500})");
  QSignalSpy failed(login.get(), &LoginController::loginFailed);
  ASSERT_TRUE(log_in());
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(c.status(), AppStatus::login);
  EXPECT_EQ(c.clientNetworkMap(), nullptr);
  testbed().clear_faults();
  ASSERT_TRUE(log_in());
  EXPECT_TRUE(reach_running());
}

TEST_F(ClientCoreTest, FailedAppsDataLeavesTheSessionUsable) {
  auto failures = std::make_shared<std::atomic<int>>(1);
  options.apps_data_probe = [failures] {
    if (failures->fetch_sub(1) > 0) throw std::runtime_error("settings unreadable");
  };
  ClientCore& c = make_core();
  QSignalSpy loadFailed(&c, &ClientCore::appsLoadFailed);
  QSignalSpy appsLoaded(&c, &ClientCore::appsLoaded);
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running()) << app_status_name(c.status());
  ASSERT_EQ(loadFailed.count(), 1);
  EXPECT_EQ(loadFailed.at(0).at(0).toString(), QStringLiteral("settings unreadable"));
  EXPECT_EQ(appsLoaded.count(), 0);

  // The task's flag is clear, so the logout runs at once and the next login loads the apps.
  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1; }));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  EXPECT_EQ(appsLoaded.count(), 1);
  EXPECT_NE(c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp)), nullptr);
}

// A core that goes while its apps are being built waits for that task, which reads the core (the
// apps' environment) to its end; the task is still held when the core is told to go.
TEST_F(ClientCoreTest, ACoreThatGoesWhileItsAppsAreBuiltWaitsForTheTask) {
  struct Held {
    QSemaphore started;
    QSemaphore go;
    std::atomic<bool> returned{false};
  };
  auto held = std::make_shared<Held>();
  options.apps_data_probe = [held] {
    held->started.release();
    held->go.acquire();
    held->returned = true;
  };
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(
      login->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
  ASSERT_TRUE(settle([&] { return held->started.available() > 0; }));
  std::thread release([held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    held->go.release();
  });
  login.reset();
  core.reset();
  EXPECT_TRUE(held->returned) << "the core went while its apps' task still ran";
  release.join();
}

TEST_F(ClientCoreTest, ProxyThatCannotStartIsReleasedAtOnce) {
  // Both drivers are there, but the flow filter's cannot be reached, so a proxy on it cannot
  // start.
  probes().flow_filter_installed = true;
  static_cast<SimFlowDivert&>(*platform.flow_divert).fail_init(FlowStatus::io_error);
  storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());

  QSignalSpy proxyStarted(&c, &ClientCore::proxy_started);
  QSignalSpy starting(&c, &ClientCore::proxyStartingChanged);
  // The flow filter's start goes on off this thread and fails there.
  EXPECT_TRUE(c.startProxy());
  ASSERT_TRUE(settle([&] { return !c.proxyStarting() && c.proxy() == nullptr; }))
      << "nothing waits for a stop of a proxy that never ran";
  EXPECT_EQ(proxyStarted.count(), 0);
  ASSERT_EQ(starting.count(), 2) << "the start's end is told once";
  EXPECT_FALSE(starting.at(1).at(0).toBool());
  EXPECT_FALSE(c.proxyStartFailure().isEmpty()) << "the start says why it failed";

  storage.packet_redirection.method2.set_value(QStringLiteral("winpkf"));
  ASSERT_TRUE(c.startProxy());
  EXPECT_EQ(proxyStarted.count(), 1);

  // A quit waiting for the proxy ends, and the core is not started again.
  c.onAboutToQuit();
  EXPECT_EQ(c.proxy(), nullptr);
  EXPECT_FALSE(c.isCoreStarted());
}

// This system's flow-filter driver over a stand-in of its privileged helper, connected, on the
// simulated platform otherwise; routing is set to go through it. Where no stand-in can serve
// (the test does not run as root), `helper` stays null and `error` says why.
struct StandInRouting {
  // `connected`: the link has connected before routing starts; else routing's start connects.
  explicit StandInRouting(std::chrono::milliseconds callLimit = std::chrono::minutes(2),
                          bool connected = true) {
    helper = velquor_test::HelperStandIn::start(error);
    if (!helper) return;
    HelperLink::Options linkOptions;
    linkOptions.socket_path = helper->socket_path();
    linkOptions.call_limit = callLimit;
    link = std::make_shared<HelperLink>(linkOptions);
    if (connected) error = link->connect_to_running();
    if (!error.empty()) {
      helper.reset();
      return;
    }
    static_cast<SimDivertDriverProbes&>(*platform.divert_driver_probes).flow_filter_installed =
        true;
    platform.flow_divert = std::make_shared<LinuxFlowDivert>(link);
  }

  std::string error;
  std::unique_ptr<velquor_test::HelperStandIn> helper;
  std::shared_ptr<HelperLink> link;
  Platform platform = make_platform(PlatformKind::sim, {});
};

// Routing on this system's flow-filter driver, whose privileged helper (a stand-in) takes
// routing's start or the rules, or the first connection's hello, and does not answer: the proxy's
// start asks it off the window's
// thread (the window's timer ticks through the helper's silence, and the guard finds no wait
// there), the start is shown under way, and once the helper's answer is outwaited or the helper
// goes it is reported as failed with the reason, nothing left running; a helper that answers late
// starts routing then.
TEST_F(ClientCoreTest, AHelperThatDoesNotAnswerRoutingsStartHoldsNoWindowAndFailsTheStart) {
  namespace vh = velquor_helper;
  enum class End { helper_goes, outwaited, answered };
  struct Case {
    const char* name;
    vh::Command held;
    End end;
    // What the window says, beside the helper's reason.
    const char* said;
    // The link connected before routing's start; else the start connects (and says hello).
    bool connected = true;
  };
  for (const Case& kase : {
           Case{"routing's start, the helper goes", vh::Command::routing_start, End::helper_goes,
                "Games cannot be routed: "},
           Case{"routing's start, its answer outwaited", vh::Command::routing_start, End::outwaited,
                "Games cannot be routed: "},
           Case{"the rules, the helper goes", vh::Command::set_rules, End::helper_goes,
                "Cannot update filter rules: "},
           Case{"the rules, their answer outwaited", vh::Command::set_rules, End::outwaited,
                "Cannot update filter rules: "},
           Case{"routing's start, answered late", vh::Command::routing_start, End::answered, ""},
           Case{"the first connection's hello, its answer outwaited", vh::Command::hello,
                End::outwaited, "Games cannot be routed: The helper did not answer: ", false},
           Case{"the first connection's hello, answered late", vh::Command::hello, End::answered,
                "", false},
       }) {
    SCOPED_TRACE(kase.name);
    // The outwaited cases' limit: one that the helper's other answers never come near.
    StandInRouting routing(
        kase.end == End::outwaited ? std::chrono::milliseconds(1500) : std::chrono::minutes(2),
        kase.connected);
    if (!routing.helper) GTEST_SKIP() << routing.error;
    std::unique_ptr<velquor_test::HelperStandIn>& helper = routing.helper;
    // The core borrows the routing's platform: it goes before the routing however the case ends
    // (a failed assertion leaves the case with the core mid-start), the helper answering again
    // so that nothing the core's end waits for stays held.
    const auto ending = qScopeGuard([&] {
      if (helper) helper->release();
      login.reset();
      core.reset();
      drain_events();
    });
    storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
    ClientCore& c = make_core(nullptr, &routing.platform);
    ASSERT_TRUE(c.start(true));
    ASSERT_TRUE(log_in());
    ASSERT_TRUE(reach_running());
    clear_dialogs();
    QSignalSpy proxyStarted(&c, &ClientCore::proxy_started);
    QSignalSpy starting(&c, &ClientCore::proxyStartingChanged);
    QSignalSpy dialogs(&errors, &ErrorInterface::displayDialog);

    helper->stall(kase.held);
    bool started = false;
    bool shownStarting = false;
    EXPECT_TRUE(window_ticks_through(
        [&](std::chrono::milliseconds limit) { return helper->wait_until_held(1, limit); },
        [&] {
          if (kase.end == End::helper_goes) helper->hang_up();
          if (kase.end == End::answered) helper->release();
        },
        [&] {
          started = c.startProxy();
          shownStarting = c.proxyStarting();
        }))
        << "the window waited for the helper";
    EXPECT_TRUE(started);
    EXPECT_TRUE(shownStarting) << "the start under way was not shown";
    ASSERT_GE(starting.count(), 1);
    EXPECT_TRUE(starting.at(0).at(0).toBool());

    if (kase.end == End::answered) {
      ASSERT_TRUE(settle([&] { return proxyStarted.count() == 1; }));
      EXPECT_FALSE(c.proxyStarting());
      EXPECT_NE(c.proxy(), nullptr);
      c.stopProxy(false);
      EXPECT_TRUE(settle([&] { return c.proxy() == nullptr; }));
    } else {
      ASSERT_TRUE(settle([&] { return !c.proxyStarting() && c.proxy() == nullptr; }));
      EXPECT_EQ(proxyStarted.count(), 0) << "a start the helper never answered was told as done";
      HelperLink::Result silence;
      silence.detail = kase.end == End::outwaited ? ETIMEDOUT : EPIPE;
      const QString reason =
          QString::fromLatin1(kase.said) + QString::fromStdString(HelperLink::explain(silence));
      bool told = false;
      QStringList texts;
      for (const QList<QVariant>& dialog : dialogs) {
        texts << dialog.at(2).toString();
        told |= dialog.at(2).toString().contains(reason);
      }
      EXPECT_TRUE(told) << reason.toStdString() << " not in: " << texts.join(" | ").toStdString();
    }
  }
}

// The user calls routing's start off, or the program ends, while the helper has not answered
// routing's start: the start is over for the window at once, the quit waits only within its
// bound, and the helper's late answer starts nothing: routing is stopped again (the helper is
// told to), and no start is told.
TEST_F(ClientCoreTest, AStartCalledOffOrAQuitWhileTheHelperHasNotAnsweredStartsNothing) {
  namespace vh = velquor_helper;
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "the program ends" : "the user calls the start off");
    StandInRouting routing;
    if (!routing.helper) GTEST_SKIP() << routing.error;
    std::unique_ptr<velquor_test::HelperStandIn>& helper = routing.helper;
    storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
    options.quit_proxy_stop_wait = std::chrono::milliseconds(200);
    quits = 0;
    ClientCore& c = make_core(nullptr, &routing.platform);
    ASSERT_TRUE(c.start(true));
    ASSERT_TRUE(log_in());
    ASSERT_TRUE(reach_running());
    QSignalSpy proxyStarted(&c, &ClientCore::proxy_started);

    helper->stall(vh::Command::routing_start);
    ASSERT_TRUE(c.startProxy());
    ASSERT_TRUE(helper->wait_until_held(1, std::chrono::seconds(10)));
    EXPECT_TRUE(c.proxyStarting());
    if (quit) {
      c.onAboutToQuit();
    } else {
      c.cancelProxyStart();
    }
    EXPECT_FALSE(c.proxyStarting()) << "the start called off still showed as under way";
    helper->release();
    EXPECT_TRUE(settle([&] { return c.proxy() == nullptr; }));
    EXPECT_TRUE(settle([&] { return helper->received(vh::Command::routing_stop) == 1; }))
        << "routing the helper started late was left on";
    drain_events();
    EXPECT_EQ(proxyStarted.count(), 0);
    EXPECT_FALSE(c.proxyStarting());
    if (quit) EXPECT_TRUE(settle([&] { return quits == 1; }));
    login.reset();
    core.reset();
    drain_events();
  }
}

// The program ends while routing runs on the flow filter, whose driver does not let go at the
// proxy's stop, and while a look for NetworkManager waits for an nmcli that never answers: the
// end calls that wait off before it waits for the stop (the nmcli ends, and with it the driver's
// hold, so the stop reports within the end's wait); a stop that never comes is waited for only
// within the program's bound, and the program ends all the same. The window's close (the tray's
// Quit, a termination request) ends the program as the quit does, while the event loop runs.
TEST_F(ClientCoreTest,
       TheQuitAndTheCloseCallOffTheProgramsWaitsFirstAndWaitForTheStopWithinABound) {
  struct Case {
    const char* name;
    // The driver lets go once the nmcli has ended; else never (until the test lets it go).
    bool letGoAfterNmcli;
  };
  for (const bool close : {false, true}) {
    for (const Case& kase :
         {Case{"a stop that follows the call-off", true}, Case{"a stop that never comes", false}}) {
      SCOPED_TRACE(std::string(close ? "the window's close, " : "the quit, ") + kase.name);
      Platform own = make_platform(PlatformKind::sim, {});
      static_cast<SimDivertDriverProbes&>(*own.divert_driver_probes).flow_filter_installed = true;
      storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
      // The first case would pass this bound only with the call-off after the wait.
      options.quit_proxy_stop_wait = kase.letGoAfterNmcli ? std::chrono::milliseconds(20000)
                                                          : CoreOptions().quit_proxy_stop_wait;
      quits = 0;
      ClientCore& c = make_core(nullptr, &own);
      ASSERT_TRUE(c.start(true));
      ASSERT_TRUE(log_in());
      ASSERT_TRUE(reach_running());
      QSignalSpy proxyStarted(&c, &ClientCore::proxy_started);
      ASSERT_TRUE(c.startProxy());
      ASSERT_TRUE(settle([&] { return proxyStarted.count() == 1; }));

      auto& divert = static_cast<SimFlowDivert&>(*own.flow_divert);
      auto& runs = static_cast<SimCommandRunner&>(*own.command_runner);
      divert.hold_release(true);
      runs.hold(QStringLiteral("/usr/bin/nmcli"), true);
      NetworkOrderKeeper keeper(runs, QString());
      std::atomic<bool> looked{false};
      std::thread nmcli([&] {
        keeper.managerMissing();
        looked = true;
        if (kase.letGoAfterNmcli) divert.hold_release(false);
      });
      ASSERT_TRUE(settle([&] { return !runs.calls().empty(); }));

      const std::size_t outwaitedBefore =
          log.writer->countContaining(LogLevel::Warning, "The proxy did not stop within");
      if (close) {
        c.requestClose(true, false);
        // The close's stop is told while the event loop runs; its wait is the bound's.
        EXPECT_TRUE(settle([&] { return quits == 1; })) << "the close did not end the program";
      } else {
        const auto begun = std::chrono::steady_clock::now();
        c.onAboutToQuit();
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(2));
      }
      EXPECT_TRUE(looked) << "the nmcli still waited after the end's wait";
      const std::size_t outwaited =
          log.writer->countContaining(LogLevel::Warning, "The proxy did not stop within") -
          outwaitedBefore;
      if (kase.letGoAfterNmcli) {
        EXPECT_EQ(c.proxy(), nullptr) << "the proxy's stop was not waited for";
        EXPECT_EQ(outwaited, 0u);
      } else {
        EXPECT_NE(c.proxy(), nullptr);
        EXPECT_EQ(outwaited, 1u);
      }
      divert.hold_release(false);
      nmcli.join();
      // The stop goes on, and the logout after it quits (again, where the bound had quit).
      EXPECT_TRUE(settle([&] { return c.proxy() == nullptr && quits >= 1; }));
      login.reset();
      core.reset();
    }
  }
}

TEST_F(ClientCoreTest, HostThatCannotStartIsAReportedFailure) {
  auto& stopEvents = static_cast<SimStopEvents&>(*platform.stop_events);
  stopEvents.refuse = true;
  ClientCore& c = make_core();
  QSignalSpy startFailed(&c, &ClientCore::startFailed);
  EXPECT_FALSE(c.start(true));
  ASSERT_EQ(startFailed.count(), 1);
  // The system's words go with the failure, for the dialog the user reads.
  EXPECT_EQ(startFailed.at(0).at(0).toString().toStdString(),
            "Cannot initialize client base: Cannot create stop event: refused by simulation");
  EXPECT_FALSE(c.isCoreStarted());
  EXPECT_EQ(c.clientBase(), nullptr);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Cannot initialize client base"));
  EXPECT_FALSE(
      login->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false))
      << "no host, no login";

  // A close now ends at once: nothing runs.
  c.requestClose(true, false);
  EXPECT_EQ(quits, 1);

  stopEvents.refuse = false;
  EXPECT_TRUE(c.start(true));
  EXPECT_TRUE(c.isCoreStarted());
}

// The start-up update check: the core starts only once the check reports no update.
TEST_F(ClientCoreTest, UpdateCheckRunsBeforeTheStart) {
  ClientCore& c = make_core();
  QSignalSpy checkUpdates(&c, &ClientCore::checkUpdates);
  QSignalSpy started(&c, &ClientCore::started);
  c.check_updates_then_start();
  ASSERT_EQ(checkUpdates.count(), 1);
  EXPECT_FALSE(checkUpdates.at(0).at(0).toBool());
  EXPECT_EQ(started.count(), 0) << "nothing starts before the check has answered";
  EXPECT_FALSE(c.isCoreStarted());
  ASSERT_TRUE(settle([&] { return started.count() == 1; }));
  ASSERT_EQ(checkUpdates.count(), 2);
  EXPECT_TRUE(checkUpdates.at(1).at(0).toBool());
  EXPECT_NE(c.updater(), nullptr);
  bool asked = false;
  for (const auto& entry : testbed().recorded_requests()) {
    asked |= entry.find("check_update") != std::string::npos;
  }
  EXPECT_TRUE(asked) << "the check asked the web service";
}

TEST_F(ClientCoreTest, CloseDuringTheUpdateCheckStartsNothing) {
  ClientCore& c = make_core();
  QSignalSpy checkUpdates(&c, &ClientCore::checkUpdates);
  c.check_updates_then_start();
  c.requestClose(true, false);
  EXPECT_EQ(quits, 1);
  ASSERT_TRUE(settle([&] { return checkUpdates.count() == 2; }));
  EXPECT_GE(quits, 2) << "the check's answer quits again";
  EXPECT_FALSE(c.isCoreStarted());
  EXPECT_EQ(c.clientBase(), nullptr);
}

// An offered update whose installer fails its signature check is abandoned: the program starts
// as if none had been offered.
TEST_F(ClientCoreTest, AbandonedUpdateStillStartsTheCore) {
  options.update_key =
      QByteArray::fromStdString(testbed().request("GET", "/testbed/update-key").body);
  options.update_folder = folder.filePath(QStringLiteral("updates"));
  const std::string url = "https://localhost:" + std::to_string(testbed().https_ports().front()) +
                          "/testbed/update/setup.bin";
  ASSERT_EQ(testbed()
                .request("POST", "/testbed/update",
                         R"({"version":"99.0.0","url":")" + url +
                             R"(","file":"setup.bin","size":4096,"tamper":true})")
                .status,
            200);
  ClientCore& c = make_core();
  QSignalSpy started(&c, &ClientCore::started);
  QSignalSpy dialogs(&errors, &ErrorInterface::displayDialog);
  c.check_updates_then_start();
  const bool startedInTheEnd = settle([&] { return started.count() == 1; });
  testbed().request("POST", "/testbed/update", R"({"version":"","url":""})");
  ASSERT_TRUE(startedInTheEnd);
  ASSERT_GE(dialogs.count(), 1) << "the failed update is told";
  EXPECT_TRUE(static_cast<SimSoftwareUpdates&>(*platform.software_updates).launched.isEmpty());
}

// Where the system installs the program's updates itself, an offered version is only shown: the
// core starts once, nothing is downloaded, handed over or closed.
TEST_F(ClientCoreTest, AnUpdateTheSystemInstallsItselfIsShownAndTheStartGoesOn) {
  static_cast<SimSoftwareUpdates&>(*platform.software_updates).takes_installers = false;
  options.update_folder = folder.filePath(QStringLiteral("updates"));
  const std::string url = "https://localhost:" + std::to_string(testbed().https_ports().front()) +
                          "/testbed/update/setup.bin";
  ASSERT_EQ(
      testbed()
          .request("POST", "/testbed/update",
                   R"({"version":"99.0.0","url":")" + url + R"(","file":"setup.bin","size":4096})")
          .status,
      200);
  ClientCore& c = make_core();
  QSignalSpy started(&c, &ClientCore::started);
  QSignalSpy dialogs(&errors, &ErrorInterface::displayDialog);
  QSignalSpy notices(&errors, &ErrorInterface::displayNotification);
  c.check_updates_then_start();
  const bool startedInTheEnd = settle([&] { return started.count() == 1; });
  testbed().request("POST", "/testbed/update", R"({"version":"","url":""})");
  ASSERT_TRUE(startedInTheEnd);
  ASSERT_EQ(notices.count(), 1);
  EXPECT_EQ(notices.at(0).at(0).toString(), "Velquor 99.0.0 is available");
  EXPECT_EQ(notices.at(0).at(2).toString(), severity_to_string(kDialogSeverityInfo));
  EXPECT_EQ(dialogs.count(), 0);
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(QDir(options.update_folder).exists());
  EXPECT_TRUE(static_cast<SimSoftwareUpdates&>(*platform.software_updates).launched.isEmpty());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "[AppUpdater] Version 99.0.0"), 1u);
}

// The window's close quits the event loop without a close request: the core stops once on the
// way out and is not started again.
TEST_F(ClientCoreTest, ClosingTheWindowStopsTheCoreOnceAndStartsNothing) {
  ClientCore& c = make_core();
  QSignalSpy started(&c, &ClientCore::started);
  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  c.start_without_update_check();
  ASSERT_TRUE(settle([&] { return started.count() == 1; }));
  c.onAboutToQuit();
  drain_events();
  EXPECT_EQ(loggedOut.count(), 1);
  EXPECT_EQ(started.count(), 1);
  EXPECT_FALSE(c.isCoreStarted());
  EXPECT_EQ(c.clientBase(), nullptr);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "Logout"), 1u);
}

// The login's remote-content and telemetry clients live from login to logout; the usage events
// reach the analytics client of the login.
TEST_F(ClientCoreTest, LoginClientsOfContentAndTelemetry) {
  options.eventservice = QStringLiteral("localhost:%1").arg(testbed().https_ports().front());
  ClientCore& c = make_core();
  QSignalSpy surveysReady(&c, &ClientCore::remoteSurveysReady);
  QSignalSpy bannersReady(&c, &ClientCore::remoteBannersReady);
  ASSERT_TRUE(c.start(true));
  EXPECT_EQ(c.analytics(), nullptr);
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  QPointer<Tallyport> analytics = c.analytics();
  QPointer<AlertsReceiver> alerts = c.alertsReceiver();
  QPointer<RemoteBanners> banners = c.remoteBanners();
  QPointer<RemoteSurveys> surveys = c.remoteSurveys();
  ASSERT_TRUE(analytics && alerts && banners && surveys);
  EXPECT_EQ(TrackManager::sender(), analytics.data());
  ASSERT_TRUE(settle([&] { return surveysReady.count() >= 1; }));
  ASSERT_TRUE(settle([&] { return banners->fetchDone(); }));
  EXPECT_EQ(storage.state.remote_banners.value(), banners->bannersJson);
  EXPECT_EQ(bannersReady.count(), 1) << "the login's fetch is announced";

  // Alerts wait for the main screen.
  c.onMainScreenShown();
  EXPECT_TRUE(alerts->mainScreenShown());

  // The logout's usage event goes to the login's analytics client, which sends it at once.
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] {
    return analytics.isNull() && alerts.isNull() && banners.isNull() && surveys.isNull();
  }));
  EXPECT_EQ(TrackManager::sender(), nullptr);
  EXPECT_EQ(c.analytics(), nullptr);
  bool logoutSent = false;
  ASSERT_TRUE(settle([&] {
    for (const auto& entry : testbed().recorded_requests()) {
      logoutSent |= entry.find("\"analytics\"") != std::string::npos &&
                    entry.find("logout") != std::string::npos;
    }
    return logoutSent;
  }));
  // Every request of the account's went with the account's API token, and the events name the
  // account: its client id (not the user id), plan label and country code.
  std::vector<QJsonObject> props;
  QStringList asked;
  for (const auto& line : testbed().recorded_requests()) {
    const QJsonObject entry = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    const QString target = entry.value("target").toString();
    for (const char* path :
         {"/v2/content/desktop/home-banners", "/v2/content/desktop/surveys", "/analytics/"}) {
      if (!target.startsWith(QLatin1String(path))) continue;
      asked << QLatin1String(path);
      EXPECT_EQ(entry.value("status").toInt(), 200) << line;
    }
    for (const QJsonValue event : entry.value("analytics").toArray()) {
      props.push_back(event.toObject().value("props").toObject());
    }
  }
  asked.removeDuplicates();
  EXPECT_EQ(asked.size(), 3) << asked.join(", ").toStdString();
  ASSERT_FALSE(props.empty());
  for (const QJsonObject& p : props) {
    EXPECT_EQ(p.value("client_id").toInt(), 90042);
    EXPECT_EQ(p.value("subscription_state").toString(), QStringLiteral("Free Account"));
    EXPECT_EQ(p.value("user_country").toString(), QStringLiteral("DE"));
  }
}

// The system checks of the core: the diagnostics record's findings, and the switch-off of the
// peer-to-peer delivery of updates after the games have loaded.
// The alerts' script runner counts as given only where its path names an executable file: a
// login whose runner is missing, is a folder or cannot run names it as a hook the alerts lack.
TEST_F(ClientCoreTest, TheAlertRunnerCountsAsGivenOnlyAsAnExecutableFile) {
  const QString plain = folder.filePath(QStringLiteral("plain-runner"));
  const QString runnable = folder.filePath(QStringLiteral("runnable-runner"));
  for (const QString& path : {plain, runnable}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
  }
  ASSERT_TRUE(QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner));
  ASSERT_TRUE(
      QFile::setPermissions(runnable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const struct {
    QString path;
    bool missed;
  } cases[] = {{QString(), true},
               {folder.filePath(QStringLiteral("no-such-runner")), true},
               {folder.path(), true},
               {plain, true},
               {runnable, false}};
  const std::string missing = "[Wiring] AlertsReceiver lacks its hooks: scriptRunner";
  for (const auto& [path, missed] : cases) {
    SCOPED_TRACE(path.toStdString());
    const std::size_t before = log.writer->count(LogLevel::Warning, missing);
    options.alert_script_runner = path;
    ClientCore& c = make_core();
    ASSERT_TRUE(c.start(true));
    ASSERT_TRUE(log_in());
    ASSERT_NE(c.alertsReceiver(), nullptr);
    EXPECT_EQ(log.writer->count(LogLevel::Warning, missing), before + (missed ? 1 : 0));
    QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
    c.requestLogout(false);
    ASSERT_TRUE(settle([&] { return loggedOut.count() == 1; }));
    login.reset();
    core.reset();
    drain_events();
  }
}

TEST_F(ClientCoreTest, UpdatePeeringIsSwitchedOffOnceTheGamesLoaded) {
  auto& checks = static_cast<SimSystemChecks&>(*platform.system_checks);
  checks.peering_on = true;
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  EXPECT_EQ(checks.peering_switch_offs.load(), 0);
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  EXPECT_EQ(checks.peering_switch_offs.load(), 1);
  EXPECT_FALSE(checks.peering_on);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "Info: Windows Update Settings - "), 1u)
      << "the user is told before the change";
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "Windows Update Delivery Optimization: Disabled"));

  // Next login: already off, nothing to do.
  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1; }));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  EXPECT_EQ(checks.peering_switch_offs.load(), 1);
}

TEST_F(ClientCoreTest, RefusedPeeringSwitchOffIsLoggedAndTheSessionGoesOn) {
  auto& checks = static_cast<SimSystemChecks&>(*platform.system_checks);
  checks.peering_on = true;
  checks.fail_switch_off = true;
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  EXPECT_EQ(
      log.writer->countContaining(
          LogLevel::Error, "Failed to change registry key to Windows Update Delivery Optimization"),
      1u);
}

// A close waits for the analytics client's queued events (bounded by its deadline) before the
// logout goes on and the program quits.
TEST_F(ClientCoreTest, CloseWaitsForTheQueuedAnalytics) {
  options.eventservice = QStringLiteral("localhost:%1").arg(testbed().https_ports().front());
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  TrackManager::trackEvent(TrackReasons::LOGOUT_SUCCESS, {});
  ASSERT_TRUE(c.analytics()->has_pending_work());
  c.requestClose(true, false);
  ASSERT_TRUE(settle([&] { return quits == 1; }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Waiting for pending analytics send..."));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[Tallyport] events send completed..."));
}

// A close waits once for event reports still on their way: an event service that takes the
// connection and never answers holds the close for that one wait, not for a new wait after
// every earlier one ran out.
TEST_F(ClientCoreTest, CloseWaitsOnceForAnEventServiceThatNeverAnswers) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  options.event_api = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
  options.event_send_wait = 300ms;
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  ASSERT_NE(c.eventService(), nullptr);
  c.eventService()->sendError(QStringLiteral("never answered"));
  ASSERT_TRUE(settle([&] { return silent.hasPendingConnections(); }));
  ASSERT_EQ(c.eventService()->pending(), 1);

  c.requestClose(true, false);
  ASSERT_TRUE(settle([&] { return quits == 1; }));
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "Waiting for pending event-service send..."), 1u);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[EventService] pending-send deadline reached"), 1u);
  EXPECT_EQ(c.clientBase(), nullptr);
}

}  // namespace
