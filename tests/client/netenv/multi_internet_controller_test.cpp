#include "client/netenv/multi_internet_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "client/netenv/game_page_network_interfaces_model.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/netenv/network_order_keeper.h"
#include "client/platform/sim/sim_command_runner.h"
#include "client/platform/sim/sim_network_tables.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/stand_in_network_manager.h"

namespace {

// The application's switch as the controller sees it.
class Switch : public QObject, public NetworkEnvironment {
  Q_OBJECT

 public:
  bool isMultiInternetEnabled() const override { return on; }
  bool set(bool value) {
    ++writes;
    writerThreads.push_back(QThread::currentThread());
    if (value == on) return false;
    on = value;
    emit enableMultiInternetChanged(value);
    return true;
  }

  bool on = true;
  int writes = 0;
  std::vector<QThread*> writerThreads;

 signals:
  void enableMultiInternetChanged(bool value);
};

std::shared_ptr<NetworkInterface> iface(int index, const char* name, const char* mac, bool enabled,
                                        bool online) {
  auto record = std::make_shared<NetworkInterface>();
  record->index = index;
  record->name = QString::fromLatin1(name);
  record->macAddress = QString::fromLatin1(mac);
  record->setMiEnabled(enabled);
  record->addresses.push_back({QHostAddress(QStringLiteral("10.0.0.%1").arg(index)), online});
  return record;
}

class MultiInternetControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timing.discoveryDebounceMs = 100;
    timing.renewSettleMs = 100;
    timing.commandLimit = std::chrono::milliseconds(5000);
    model.setInterfaces({iface(2, "Ethernet", "AA:00:00:00:00:02", true, true),
                         iface(3, "Wi-Fi", "AA:00:00:00:00:03", true, false)});
    tables.setMetrics({{2, 100}, {3, 600}});
  }
  // Periods shortened for the test.
  MultiInternetController::Timing timing;

  MultiInternetController::Services services() {
    MultiInternetController::Services s;
    s.model = &model;
    s.gamePageModel = &gamePage;
    s.tables = &tables;
    s.runner = &runner;
    s.keeper = &keeper;
    s.isEnabled = [this] { return toggle.on; };
    s.setEnabled = [this](bool value) { return toggle.set(value); };
    s.switchSource = &toggle;
    return s;
  }

  // Sets the order and waits for the change's end: whether it was applied, with the reason of a
  // refusal; nothing when the controller refused the priorities at once.
  std::optional<bool> prioritize(MultiInternetController& controller, const QVariantMap& order,
                                 QString* reason = nullptr) {
    QSignalSpy ended(&controller, &MultiInternetController::networkInterfacesPrioritiesSet);
    if (!controller.setNetworkInterfacesPriorities(order)) return std::nullopt;
    if (!wait_for([&] { return !ended.isEmpty(); })) return std::nullopt;
    if (reason) *reason = ended.at(0).at(1).toString();
    return ended.at(0).at(0).toBool();
  }

  ScopedCapturedLog log;
  Switch toggle;
  SimNetworkTables tables;
  NetworkInterfacesModel model{&tables, &toggle};
  GamePageNetworkInterfacesModel gamePage{&model};
  SimCommandRunner runner;
  // NetworkManager's profiles, over a runner of their own (the renewal's is checked apart).
  SimCommandRunner profileRunner;
  StandInNetworkManager manager{profileRunner};
  NetworkOrderKeeper keeper{profileRunner, {}};
};

TEST_F(MultiInternetControllerTest, PrioritiesBecomeMetricsAndAskForARenew) {
  MultiInternetController controller(services(), nullptr, timing);
  QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
  EXPECT_EQ(prioritize(controller,
                       {{"AA:00:00:00:00:02", 1}, {"AA:00:00:00:00:03", QStringLiteral("2")}}),
            true);
  ASSERT_EQ(tables.metricChanges().size(), 2u);
  EXPECT_EQ(tables.metricChanges()[0].index, 2);
  EXPECT_EQ(tables.metricChanges()[0].metric, 10);
  EXPECT_EQ(tables.metricChanges()[1].index, 3);
  EXPECT_EQ(tables.metricChanges()[1].metric, 11);
  EXPECT_TRUE(controller.ipAddressRenewNeeded());
  ASSERT_EQ(renew.size(), 1);
  EXPECT_TRUE(renew.at(0).at(0).toBool());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Set interface Ethernet (#2) metric to 10"));

  // Equal priorities give equal metrics; an empty list and an empty map succeed too.
  tables.clearMetricChanges();
  EXPECT_EQ(prioritize(controller, {{"AA:00:00:00:00:02", 3}, {"AA:00:00:00:00:03", 3}}), true);
  ASSERT_EQ(tables.metricChanges().size(), 2u);
  EXPECT_EQ(tables.metricChanges()[0].metric, 12);
  EXPECT_EQ(tables.metricChanges()[1].metric, 12);
  toggle.on = false;
  model.setInterfaces(model.interfaces());
  EXPECT_EQ(prioritize(controller, {}), true);
}

// The order goes into the profile NetworkManager has active on each interface, which keeps it
// across restarts; where it cannot, the controller says why nothing keeps it, and whether the
// connections can be restarted.
TEST_F(MultiInternetControllerTest, NetworkManagersProfilesKeepTheOrderWhereTheyCan) {
  using State = StandInNetworkManager::State;
  struct Case {
    const char* name;
    std::function<void(State&)> change;
    const char* notKept;
    const char* restartMissing;
  };
  const std::vector<Case> cases = {
      {"both managed", [](State&) {}, "", ""},
      {"one not managed", [](State& s) { s.devices.remove("Wi-Fi"); },
       "Wi-Fi: NetworkManager does not manage Wi-Fi", ""},
      {"a session that may not change the profiles",
       [](State& s) {
         s.refuseModify = "Error: Failed to modify connection 'Wired': Insufficient privileges";
       },
       "Ethernet: NetworkManager did not keep it: Error: Failed to modify connection 'Wired': "
       "Insufficient privileges; Wi-Fi: NetworkManager did not keep it: Error: Failed to modify "
       "connection 'Wired': Insufficient privileges",
       ""},
      {"NetworkManager not running", [](State& s) { s.running = false; },
       "NetworkManager is not running", "NetworkManager is not running"},
      {"NetworkManager not installed", [](State& s) { s.installed = false; },
       "NetworkManager is not installed (nmcli was not found)",
       "NetworkManager is not installed (nmcli was not found)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State state;
    state.devices = {{"Ethernet", "5a1c07d2-0000-4000-8000-000000000002"},
                     {"Wi-Fi", "5a1c07d2-0000-4000-8000-000000000003"}};
    c.change(state);
    manager.set(state);
    // Each case from the list's first order.
    tables.setMetrics({{2, 100}, {3, 600}});
    model.refreshModels();
    const std::string persisted = "Cannot persist interface Wi-Fi (#3) priority across reboots";
    const std::size_t before = log.writer->count(LogLevel::Error, persisted);
    MultiInternetController controller(services(), nullptr, timing);
    QSignalSpy keeping(&controller, &MultiInternetController::prioritiesKeepingChanged);
    ASSERT_EQ(prioritize(controller, {{"AA:00:00:00:00:02", 2}, {"AA:00:00:00:00:03", 1}}), true);
    ASSERT_EQ(keeping.size(), 1);
    EXPECT_EQ(controller.prioritiesNotKept().toStdString(), std::string(c.notKept));
    EXPECT_EQ(controller.connectionsRestartMissing().toStdString(), std::string(c.restartMissing));
    const bool kept = std::string(c.notKept).empty();
    EXPECT_EQ(log.writer->count(LogLevel::Error, persisted) - before, kept ? 0u : 1u);
    if (kept) {
      EXPECT_EQ(manager.state().profiles.value("5a1c07d2-0000-4000-8000-000000000002").ipv4, "11");
      EXPECT_EQ(manager.state().profiles.value("5a1c07d2-0000-4000-8000-000000000003").ipv6, "10");
      EXPECT_TRUE(manager.ran().contains("device reapply Wi-Fi"));
    }
  }
}

TEST_F(MultiInternetControllerTest, FaultyPrioritiesChangeNothing) {
  struct Case {
    QVariantMap priorities;
    const char* line;
  };
  const std::vector<Case> cases = {
      {{}, "Not all the interfaces priorities have been specified"},
      {{{"AA:00:00:00:00:02", 1}}, "Not all the interfaces priorities have been specified"},
      {{{"aa:00:00:00:00:02", 1}, {"AA:00:00:00:00:03", 2}},
       "Interface with mac address aa:00:00:00:00:02 not found"},
      {{{"AA:00:00:00:00:02", "0"}, {"AA:00:00:00:00:03", 2}},
       "Invalid interface priority for AA:00:00:00:00:02: 0"},
      {{{"AA:00:00:00:00:02", "-3"}, {"AA:00:00:00:00:03", 2}},
       "Invalid interface priority for AA:00:00:00:00:02: -3"},
      {{{"AA:00:00:00:00:02", "abc"}, {"AA:00:00:00:00:03", 2}},
       "Invalid interface priority for AA:00:00:00:00:02: abc"},
  };
  MultiInternetController controller(services(), nullptr, timing);
  for (const Case& c : cases) {
    EXPECT_FALSE(controller.setNetworkInterfacesPriorities(c.priorities)) << c.line;
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.line)) << c.line;
  }
  EXPECT_TRUE(tables.metricChanges().empty());
  EXPECT_FALSE(controller.ipAddressRenewNeeded());
}

TEST_F(MultiInternetControllerTest, ARefusedMetricRollsBackTheEarlierOnes) {
  MultiInternetController controller(services(), nullptr, timing);
  // The first interface takes its metric, the second is refused: the first gets 100 back.
  tables.refuseMetrics(QStringLiteral("Operation not permitted"), 3);
  QString reason;
  EXPECT_EQ(prioritize(controller, {{"AA:00:00:00:00:02", 1}, {"AA:00:00:00:00:03", 2}}, &reason),
            false);
  // The refusal reaches the page with the system's reason.
  EXPECT_EQ(reason, QStringLiteral("Operation not permitted"));
  ASSERT_EQ(tables.metricChanges().size(), 3u);
  EXPECT_EQ(tables.metricChanges()[2].index, 2);
  EXPECT_EQ(tables.metricChanges()[2].metric, 100);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "Setting interface #3 metric to 11 failed: Operation not permitted"));
  EXPECT_FALSE(controller.ipAddressRenewNeeded());
}

// A refused order whose undo is refused too: the end names what of the order stays and why, so
// that the popup does not say the networks keep their order.
TEST_F(MultiInternetControllerTest, AnUndoThatFailsSaysWhatOfTheOrderStays) {
  MultiInternetController controller(services(), nullptr, timing);
  tables.refuseMetrics(QStringLiteral("Operation not permitted"), 3);
  tables.refuseRestores(QStringLiteral("the helper has gone"));
  QSignalSpy ended(&controller, &MultiInternetController::networkInterfacesPrioritiesSet);
  ASSERT_TRUE(controller.setNetworkInterfacesPriorities(
      {{"AA:00:00:00:00:02", 1}, {"AA:00:00:00:00:03", 2}}));
  ASSERT_TRUE(wait_for([&] { return !ended.isEmpty(); }));
  EXPECT_FALSE(ended.at(0).at(0).toBool());
  EXPECT_EQ(ended.at(0).at(1).toString(), QStringLiteral("Operation not permitted"));
  const QString left = ended.at(0).at(2).toString();
  EXPECT_TRUE(left.contains(QStringLiteral("keeps metric 10 (it had 100): the helper has gone")))
      << left.toStdString();
  tables.refuseRestores({});
  // An undo that went through leaves nothing to name.
  ended.clear();
  tables.setMetrics({{2, 100}, {3, 600}});
  ASSERT_TRUE(controller.setNetworkInterfacesPriorities(
      {{"AA:00:00:00:00:02", 1}, {"AA:00:00:00:00:03", 2}}));
  ASSERT_TRUE(wait_for([&] { return !ended.isEmpty(); }));
  EXPECT_EQ(ended.at(0).at(2).toString(), QString());
}

// An interface without an IPv4 default route (offline, or an IPv6-only uplink) does not stop an
// order: the system sets what it has for it. Only tables that cannot be read refuse it.
TEST_F(MultiInternetControllerTest, AnInterfaceWithoutAnIpv4DefaultRouteTakesItsPlaceToo) {
  MultiInternetController controller(services(), nullptr, timing);
  QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
  const QVariantMap order{{"AA:00:00:00:00:02", 2}, {"AA:00:00:00:00:03", 1}};
  tables.setMetrics({{2, 100}});
  EXPECT_EQ(prioritize(controller, order), true);
  ASSERT_EQ(tables.metricChanges().size(), 2u);
  EXPECT_EQ(tables.metricChanges()[0].metric, 11);
  EXPECT_EQ(tables.metricChanges()[1].index, 3);
  EXPECT_EQ(tables.metricChanges()[1].metric, 10);
  EXPECT_TRUE(controller.ipAddressRenewNeeded());
  EXPECT_EQ(renew.size(), 1);

  tables.clearMetricChanges();
  tables.setMetrics({{2, 100}, {3, 600}});
  tables.setMetricsError(QStringLiteral("table busy"));
  QString reason;
  EXPECT_EQ(prioritize(controller, order, &reason), false);
  EXPECT_EQ(reason, QStringLiteral("table busy"));
  EXPECT_TRUE(tables.metricChanges().empty());
  EXPECT_EQ(renew.size(), 1);
}

// A change of the order may wait for the user (the system's helper asks for an administrator's
// password): the call returns at once, the controller says what it waits for and takes no second
// change meanwhile, and the change ends once the user has answered, and with it what it waited for.
TEST_F(MultiInternetControllerTest, AChangeThatWaitsForThePasswordHoldsNoCaller) {
  MultiInternetController controller(services(), nullptr, timing);
  QSignalSpy waiting(&controller, &MultiInternetController::prioritiesWaitingChanged);
  QSignalSpy applying(&controller, &MultiInternetController::prioritiesApplyingChanged);
  QSignalSpy ended(&controller, &MultiInternetController::networkInterfacesPrioritiesSet);
  tables.holdChanges(QStringLiteral("An administrator's password is asked for in /dev/pts/3"));
  const QVariantMap order{{"AA:00:00:00:00:02", 2}, {"AA:00:00:00:00:03", 1}};
  ASSERT_TRUE(controller.setNetworkInterfacesPriorities(order));
  EXPECT_TRUE(controller.prioritiesApplying());
  ASSERT_TRUE(wait_for([&] { return !waiting.isEmpty(); }));
  EXPECT_EQ(waiting.at(0).at(0).toString(),
            QStringLiteral("An administrator's password is asked for in /dev/pts/3"));
  EXPECT_FALSE(controller.setNetworkInterfacesPriorities(order));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "The interfaces priorities are being changed already"));
  EXPECT_TRUE(ended.isEmpty());
  EXPECT_FALSE(controller.ipAddressRenewNeeded());
  tables.releaseChanges();
  ASSERT_TRUE(wait_for([&] { return !ended.isEmpty(); }));
  EXPECT_TRUE(ended.at(0).at(0).toBool());
  EXPECT_TRUE(controller.ipAddressRenewNeeded());
  EXPECT_FALSE(controller.prioritiesApplying());
  EXPECT_EQ(controller.prioritiesWaitingFor(), QString());
  ASSERT_EQ(applying.size(), 2);
  EXPECT_EQ(tables.metricChanges().size(), 2u);
}

// The user calls off their own change of the order while it waits for their password: the wait
// ends at once, nothing of the order is set, the change ends refused and says it was called off,
// and the controller takes a new change.
TEST_F(MultiInternetControllerTest, TheUsersCallOffEndsTheirChangeWhileItWaitsForThePassword) {
  MultiInternetController controller(services(), nullptr, timing);
  QSignalSpy ended(&controller, &MultiInternetController::networkInterfacesPrioritiesSet);
  QSignalSpy calledOff(&controller, &MultiInternetController::prioritiesChangeCalledOff);
  tables.holdChanges(QStringLiteral("An administrator's password is asked for in /dev/pts/3"));
  const QVariantMap order{{"AA:00:00:00:00:02", 2}, {"AA:00:00:00:00:03", 1}};
  ASSERT_TRUE(controller.setNetworkInterfacesPriorities(order));
  ASSERT_TRUE(wait_for([&] { return !controller.prioritiesWaitingFor().isEmpty(); }));
  controller.callOffPrioritiesWait();
  EXPECT_EQ(controller.prioritiesWaitingFor(), QString());
  ASSERT_TRUE(wait_for([&] { return !ended.isEmpty(); }));
  EXPECT_FALSE(ended.at(0).at(0).toBool());
  EXPECT_EQ(ended.at(0).at(1).toString(),
            QStringLiteral("the wait for the helper's start was called off"));
  ASSERT_EQ(calledOff.size(), 1);
  EXPECT_EQ(calledOff.at(0).at(0).toString(), QString());
  EXPECT_TRUE(tables.metricChanges().empty());
  EXPECT_FALSE(controller.prioritiesApplying());
  EXPECT_FALSE(controller.ipAddressRenewNeeded());

  // The next change is the user's again, and one that was not called off says nothing of it.
  tables.releaseChanges();
  ended.clear();
  EXPECT_EQ(prioritize(controller, order), true);
  EXPECT_EQ(calledOff.size(), 1);
  EXPECT_EQ(tables.metricChanges().size(), 2u);
}

// The controller goes (the program ends) while a change of the order waits for NetworkManager,
// whose nmcli does not answer: its runs are called off, and the end does not wait for them; the
// metrics themselves were set.
TEST_F(MultiInternetControllerTest, TheControllersEndCallsOffTheNetworkManagerStepsOfAChange) {
  const QString nmcli = QStringLiteral("/usr/bin/nmcli");
  profileRunner.hold(nmcli, true);
  auto controller = std::make_unique<MultiInternetController>(services(), nullptr, timing);
  ASSERT_TRUE(controller->setNetworkInterfacesPriorities(
      {{"AA:00:00:00:00:02", 2}, {"AA:00:00:00:00:03", 1}}));
  ASSERT_TRUE(wait_for([&] { return !profileRunner.calls().empty(); }));
  std::atomic<bool> ended{false};
  std::atomic<bool> letGo{false};
  // A hang guard: an end that waits for nmcli is let go after ten seconds, and fails.
  std::thread guard([&] {
    for (int i = 0; i < 500 && !ended; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended) return;
    letGo = true;
    profileRunner.hold(nmcli, false);
  });
  controller.reset();
  ended = true;
  guard.join();
  EXPECT_FALSE(letGo) << "the end waited for nmcli";
  EXPECT_EQ(tables.metricChanges().size(), 2u);
}

TEST_F(MultiInternetControllerTest, RenewRunsTheCommandsAndDefersADiscovery) {
  MultiInternetController controller(services(), nullptr, timing);
  controller.setIpAddressRenewNeeded(true);
  QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
  QSignalSpy failed(&controller, &MultiInternetController::ipRenewFailed);
  model.startMonitoring();
  controller.renewIpAddresses();
  controller.renewIpAddresses();  // ignored
  EXPECT_TRUE(model.isConnectivityCheckPaused());
  ASSERT_EQ(renew.size(), 1);
  EXPECT_FALSE(renew.at(0).at(0).toBool());
  for (int i = 0; i < 3; ++i) controller.restartInterfacesDiscovery();
  EXPECT_EQ(log.writer->count(LogLevel::Debug,
                              "Discovery requested during IP renew \u2014 scheduling deferred "
                              "restart."),
            3u);
  ASSERT_TRUE(wait_for([&] { return !controller.ipRenewInProgress(); }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Running deferred discovery after IP renew."));
  // One restart: monitoring stopped and started again.
  EXPECT_EQ(log.writer->count(LogLevel::Info, "[NetworkInterfaces] Monitoring started"), 2u);
  EXPECT_TRUE(model.isMonitoring());
  EXPECT_TRUE(failed.isEmpty());
  const std::vector<SimCommandRunner::Call> calls = runner.calls();
  ASSERT_EQ(calls.size(), MultiInternetController::renewCommands().size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].program, MultiInternetController::renewCommands()[i].program);
    EXPECT_TRUE(calls[i].program.startsWith(QLatin1Char('/')));
    EXPECT_EQ(calls[i].time_limit, std::chrono::milliseconds(5000));
  }
  model.stopMonitoring();
}

// Restarting the connections has the connection manager rebuild their routes with its own
// metrics: once each interface's default route is back, the order chosen last is set on it again.
// An interface that does not come back within the wait is named.
TEST_F(MultiInternetControllerTest, TheChosenOrderSurvivesTheRestartOfTheConnections) {
  timing.reorderPollMs = 20;
  timing.reorderLimitMs = 60000;
  MultiInternetController controller(services(), nullptr, timing);
  ASSERT_EQ(prioritize(controller, {{"AA:00:00:00:00:02", 2}, {"AA:00:00:00:00:03", 1}}), true);
  // The networking is off: no interface has its route.
  tables.setMetrics({});
  controller.renewIpAddresses();
  ASSERT_TRUE(wait_for([&] { return runner.calls().size() == 2; }));
  wait_for([] { return false; }, 200);
  tables.clearMetricChanges();
  // NetworkManager brings the links back with the metrics of its own.
  tables.setMetrics({{2, 100}, {3, 600}});
  ASSERT_TRUE(wait_for([&] { return tables.metricChanges().size() == 2; }));
  QHash<int, int> metrics;
  QString error;
  ASSERT_TRUE(tables.interfaceMetrics(metrics, error));
  EXPECT_EQ(metrics.value(2), 11);
  EXPECT_EQ(metrics.value(3), 10);
  // The look that set the metric says so once it has set it, on its worker.
  EXPECT_TRUE(wait_for([&] {
    return log.writer->contains(LogLevel::Info, "Interface #3 is back: its metric is 10 again");
  }));
  wait_for([] { return false; }, 200);
  EXPECT_EQ(tables.metricChanges().size(), 2u) << "set once";

  // Only the first comes back this time.
  MultiInternetController::Timing shortWait = timing;
  shortWait.reorderLimitMs = 200;
  MultiInternetController later(services(), nullptr, shortWait);
  ASSERT_EQ(prioritize(later, {{"AA:00:00:00:00:02", 1}, {"AA:00:00:00:00:03", 2}}), true);
  tables.setMetrics({{2, 100}});
  tables.clearMetricChanges();
  later.renewIpAddresses();
  ASSERT_TRUE(wait_for([&] {
    return log.writer->contains(LogLevel::Warning,
                                "Interface #3 did not come back after the connections restarted: "
                                "its priority is not set again");
  }));
  ASSERT_EQ(tables.metricChanges().size(), 1u);
  EXPECT_EQ(tables.metricChanges()[0].index, 2);
  EXPECT_EQ(tables.metricChanges()[0].metric, 10);
}

// The restart of the connections always ends with NetworkManager's networking on where it can:
// after a switch off, whatever became of it, the networking is switched on, once more when that
// fails; a failure names the step and its reason, and networking that stays off is said plainly.
TEST_F(MultiInternetControllerTest, TheRestartSwitchesTheNetworkingBackOnOrSaysItStaysOff) {
  using State = StandInNetworkManager::State;
  CommandResult hang;
  hang.started = true;
  hang.finished = false;
  CommandResult crash = StandInNetworkManager::done();
  crash.error = QStringLiteral("crashed");
  struct Case {
    const char* name;
    std::function<void(State&)> change;
    // Empty: the restart succeeds.
    const char* reason;
    QStringList ran;
    bool networkingOff;
  };
  const QStringList restarted{"networking off", "networking on"};
  const QStringList onTwice{"networking off", "networking on", "networking on", "networking"};
  const std::vector<Case> cases = {
      {"both steps do their work", [](State&) {}, "", restarted, false},
      {"nmcli is missing",
       [](State& s) { s.installed = false; },
       "nmcli networking off: not available on this system (No such file or "
       "directory)",
       {"networking off"},
       false},
      {"NetworkManager is not running", [](State& s) { s.running = false; },
       "nmcli networking off: exit code 8: Error: NetworkManager is not "
       "running.",
       onTwice, false},
      {"the session may not switch the networking",
       [](State& s) { s.refuseNetworking = "Error: Not authorized to control networking."; },
       "nmcli networking off: exit code 1: Error: Not authorized to control "
       "networking.",
       onTwice, false},
      {"the switch off hangs", [&](State& s) { s.switchOff = hang; },
       "nmcli networking off: no answer within the time limit", restarted, false},
      {"the switch off crashes", [&](State& s) { s.switchOff = crash; },
       "nmcli networking off: crashed", restarted, false},
      {"the switch on works the second time",
       [](State& s) { s.refusedSwitchesOn = 1; },
       "",
       {"networking off", "networking on", "networking on"},
       false},
      {"the networking stays off", [](State& s) { s.refusedSwitchesOn = 2; },
       "Switch it on in your network settings, or with \u201cnmcli networking on\u201d.", onTwice,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimCommandRunner commands;
    StandInNetworkManager manager(commands);
    State state;
    c.change(state);
    manager.set(state);
    MultiInternetController::Services s = services();
    s.runner = &commands;
    MultiInternetController controller(s, nullptr, timing);
    QSignalSpy failed(&controller, &MultiInternetController::ipRenewFailed);
    controller.renewIpAddresses();
    ASSERT_TRUE(wait_for([&] { return !controller.ipRenewInProgress(); }));
    EXPECT_EQ(manager.ran(), c.ran);
    if (std::string(c.reason).empty()) {
      EXPECT_TRUE(failed.isEmpty());
      EXPECT_FALSE(controller.ipAddressRenewNeeded());
      EXPECT_TRUE(manager.state().networkingOn);
      continue;
    }
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), std::string(c.reason));
    EXPECT_EQ(failed.at(0).at(1).toBool(), c.networkingOff);
    EXPECT_EQ(manager.state().networkingOn, !c.networkingOff);
    EXPECT_TRUE(controller.ipAddressRenewNeeded()) << "the user may still ask for it";
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, "IP renew failed: " + std::string(c.reason)));
    EXPECT_EQ(log.writer->contains(LogLevel::Error, "NetworkManager's networking stays off"),
              c.networkingOff);
  }
}

TEST_F(MultiInternetControllerTest, DiscoveryRunningEndsASecondAfterTheLastDiscovery) {
  MultiInternetController controller(services(), nullptr, timing);
  QSignalSpy running(&controller, &MultiInternetController::interfacesDiscoveryRunningChanged);
  QSignalSpy finished(&controller, &MultiInternetController::finished);
  emit model.discoveryStarted();
  emit model.discoveryFinished();
  emit model.discoveryStarted();  // a new start within the debounce keeps it running
  EXPECT_TRUE(controller.interfacesDiscoveryRunning());
  emit model.discoveryFinished();
  ASSERT_TRUE(wait_for([&] { return finished.size() == 1; }));
  EXPECT_FALSE(controller.interfacesDiscoveryRunning());
  ASSERT_EQ(running.size(), 2);
  EXPECT_TRUE(running.at(0).at(0).toBool());
  EXPECT_FALSE(running.at(1).at(0).toBool());

  // With the switch off a discovery neither runs for QML nor finishes for it.
  toggle.on = false;
  emit model.discoveryStarted();
  emit model.discoveryFinished();
  wait_for([] { return false; }, 300);
  EXPECT_EQ(running.size(), 2);
  EXPECT_EQ(finished.size(), 1);
}

// A refresh whose discovery has nothing to look up ends inside the model's start, without a
// signal of the model's own: the controller still gives the refresh its end. Where the routes
// table cannot be read, the end is the refusal with the system's words, not the success.
TEST_F(MultiInternetControllerTest, ARefreshAlwaysEndsWithItsAnswer) {
  struct Case {
    const char* name;
    QString routesError;
    bool succeeds;
  };
  const std::vector<Case> cases{
      {"nothing to look up", {}, true},
      {"the routes table refused", QStringLiteral("No buffer space available"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables.setRoutesError(c.routesError);
    MultiInternetController controller(services(), nullptr, timing);
    QSignalSpy finished(&controller, &MultiInternetController::finished);
    QSignalSpy failed(&controller, &MultiInternetController::discoveryFailed);
    controller.restartInterfacesDiscovery();
    ASSERT_TRUE(wait_for([&] { return !finished.isEmpty() || !failed.isEmpty(); }));
    EXPECT_FALSE(controller.interfacesDiscoveryRunning());
    EXPECT_EQ(!finished.isEmpty(), c.succeeds);
    if (!c.succeeds) {
      ASSERT_FALSE(failed.isEmpty());
      EXPECT_EQ(failed.at(0).at(0).toString(), c.routesError);
    } else {
      EXPECT_TRUE(failed.isEmpty());
    }
    model.stopMonitoring();
  }
  tables.setRoutesError({});
}

TEST_F(MultiInternetControllerTest, TheSwitchIsChangedOnTheGuiThreadAndRelayed) {
  toggle.on = false;
  MultiInternetController controller(services(), nullptr, timing);
  QSignalSpy relayed(&controller, &MultiInternetController::enableMultiInternetChanged);
  // A property write from a worker, as the asynchronous setter makes it.
  QtConcurrent::run([&] { controller.setProperty("enableMultiInternet", true); }).waitForFinished();
  ASSERT_TRUE(wait_for([&] { return relayed.size() == 1; }));
  EXPECT_TRUE(controller.enableMultiInternet());
  ASSERT_EQ(toggle.writerThreads.size(), 1u);
  EXPECT_EQ(toggle.writerThreads[0], QThread::currentThread());

  controller.resetEnableMultiInternet();
  EXPECT_FALSE(toggle.on);
  EXPECT_EQ(relayed.size(), 2);
  controller.resetEnableMultiInternet();  // off already: nothing
  EXPECT_EQ(toggle.writes, 2);
  EXPECT_EQ(relayed.size(), 2);
}

TEST_F(MultiInternetControllerTest, CountsListAndEnabledNames) {
  MultiInternetController controller(services(), nullptr, timing);
  QSignalSpy list(&controller, &MultiInternetController::networkInterfacesModelChanged);
  QSignalSpy enabled(&controller, &MultiInternetController::numEnabledInterfacesChanged);
  QSignalSpy active(&controller, &MultiInternetController::numActiveInterfacesChanged);
  EXPECT_EQ(controller.gamePageNetworkInterfacesModel(), &gamePage);
  EXPECT_EQ(controller.networkInterfacesModel().size(), 2);
  model.setInterfaces({iface(2, "Ethernet", "AA:00:00:00:00:02", true, true),
                       iface(3, "Wi-Fi", "AA:00:00:00:00:03", true, true),
                       iface(4, "Spare", "AA:00:00:00:00:04", false, true)});
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(controller.numEnabledInterfaces(), 2);
  EXPECT_EQ(controller.numActiveInterfaces(), 2);
  EXPECT_EQ(enabled.size(), 1);
  EXPECT_EQ(active.size(), 1);
  EXPECT_EQ(controller.getEnabledInterfaces(), (QStringList{"Ethernet", "Wi-Fi"}));
  controller.enableNetworkInterface(3, false);
  EXPECT_EQ(controller.numEnabledInterfaces(), 1);
  toggle.on = false;
  EXPECT_TRUE(controller.getEnabledInterfaces().isEmpty());
}

}  // namespace

#include "multi_internet_controller_test.moc"
