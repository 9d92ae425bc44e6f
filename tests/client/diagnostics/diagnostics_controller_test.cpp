// The monitored interfaces and their controller over simulated network tables, scripted probes
// and a gateway search the test answers.
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/diagnostics/diagnostics_controller.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/sim/sim_host_resolver.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "tests/client/diagnostics/monitor_test_support.h"
#include "tests/client/support/log_capture.h"

using namespace std::chrono_literals;

namespace {

// Makes a device that is up and running and has exactly one address. The tests look for that
// address again as the monitor's bind address and as the address its gateway search starts from,
// so devices listed together need different ones.
SystemInterface nic(int index, const char* name, const char* mac, const char* address) {
  SystemInterface entry;
  entry.index = index;
  entry.name = QString::fromLatin1(name);
  entry.humanReadableName = entry.name;
  entry.hardwareAddress = QString::fromLatin1(mac);
  entry.up = entry.running = true;
  SystemAddress a;
  a.ip = QHostAddress(QString::fromLatin1(address));
  entry.addresses.push_back(a);
  return entry;
}

SystemRoute default_route(int index) {
  SystemRoute r;
  r.interfaceIndex = index;
  r.destination = QHostAddress(QStringLiteral("0.0.0.0"));
  return r;
}

// Gateway searches the test answers.
struct Searches {
  // One recorded search: its arguments and the two callbacks a test may run whenever it likes. The
  // handle is a QPointer, which turns null when the object is destroyed, so a test can see that a
  // search was dropped without touching freed memory.
  struct Call {
    QString host;
    uint16_t port = 0;
    QHostAddress bind;
    QPointer<QObject> handle;
    std::function<void(const QString&)> found, failed;
  };
  // The returned function holds this object's address, so it must not be called after the Searches
  // object is gone. It answers nothing itself; a search stays open until a test runs found or
  // failed on its entry.
  GatewaySearch search() {
    return [this](const QString& host, uint16_t port, const QHostAddress& bind, QObject* parent,
                  std::function<void(const QString&)> found,
                  std::function<void(const QString&)> failed) -> QObject* {
      auto* handle = new QObject(parent);
      // Entries keep the order of the requests, which is how tests address them: with two
      // interfaces, calls[0] and calls[1] are their first searches and a repeated one lands in
      // calls[2].
      calls.push_back({host, port, bind, handle, std::move(found), std::move(failed)});
      return handle;
    };
  }
  std::vector<Call> calls;
};

// Joins a controller to simulated parts so that a test drives everything by hand: it emits the
// model's signals, ticks servers, and answers searches and pingers. Monitoring is still disabled
// when a test body starts.
class Monitoring : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    // A fatal failure here skips the test body, but TearDown still runs. It then resets two null
    // pointers, which does nothing.
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()));
    // The tables are filled before the model starts monitoring, so it knows both devices from the
    // outset. In tests that keep these tables, interfaces()[0] is index 2 and interfaces()[1] is
    // index 3.
    tables.setInterfaces({nic(2, "eth0", "AA:00:00:00:00:02", "198.51.100.2"),
                          nic(3, "eth1", "AA:00:00:00:00:03", "203.0.113.3")});
    tables.setRoutes({default_route(2), default_route(3)});
    tables.setInternetReport({{2, {true, false}}, {3, {true, false}}});
    model = std::make_unique<NetworkInterfacesModel>(&tables, &networkEnvironment);
    model->startMonitoring();
    environment.gatewaySearch = searches.search();
    environment.resolver = &resolver;
    // With automatic ticks off, a server probes when the test calls tick() or when its own start
    // does so, and its time comes from the fake clock. Without this the number of probes would
    // depend on real time.
    environment.prepareServer = [this](DiagnosticServer& server) {
      server.setAutoTick(false);
      server.setClock(clock.clock());
      server.setPingerFactory([this](Pinger::Protocol protocol, uint16_t port, QObject* parent) {
        // The pinger becomes a child of the parent it is given, which lets the tests find it with
        // findChild or findChildren on the server.
        auto* pinger = new ScriptedPinger(parent);
        // Keyed by the pinger's address, and entries are not removed when a pinger dies. Should a
        // later pinger get the same address, this assignment overwrites the old entry, so a lookup
        // for a living pinger gives its own protocol and port.
        made[pinger] = {protocol, port};
        return pinger;
      });
    };
    controller = std::make_unique<DiagnosticsController>(model.get(), &storage, environment);
  }
  void TearDown() override {
    // The controller goes first because it was built on a plain pointer to the model. The reverse
    // order would leave it with a dangling pointer while it shuts down.
    controller.reset();
    model.reset();
  }

  std::shared_ptr<NetworkInterface> iface(int index) const {
    return model->interfaceByIndex(index);
  }

  // Declared ahead of the model, which is given its address. Members are destroyed in reverse
  // order, so it outlives the model, as the tables do.
  NetworkEnvironment networkEnvironment;
  // Stands before the storage so that the storage is destroyed, and its files closed, before the
  // directory is deleted.
  QTemporaryDir dir;
  DiskStorage storage;
  SimNetworkTables tables;
  std::unique_ptr<NetworkInterfacesModel> model;
  FakeClock clock;
  // The search function in the environment points back to this member, so it has to be declared
  // before the environment and the controller.
  Searches searches;
  SimHostResolver resolver;
  // The protocol and port each pinger was made for.
  std::map<const Pinger*, std::pair<Pinger::Protocol, uint16_t>> made;
  MonitoringEnvironment environment;
  std::unique_ptr<DiagnosticsController> controller;
};

}  // namespace

TEST_F(Monitoring, FreshSettingsAndTheHostTable) {
  EXPECT_EQ(controller->internetHost1(), "Google");
  EXPECT_EQ(controller->internetHost2(), "Cloudflare");
  EXPECT_EQ(controller->internetProtocol(), Pinger::Icmp);
  EXPECT_EQ(controller->gatewayProtocol(), Pinger::Icmp);
  EXPECT_EQ(controller->awsEndpoint(), QString());
  // The table is checked by its size and by its exceptions: of ten hosts, two are not anycast, in
  // table order.
  const QJsonArray hosts = controller->internetHosts();
  ASSERT_EQ(hosts.size(), 10);
  std::vector<QString> notAnycast;
  for (const auto& h : hosts) {
    // A missing "isAnyCast" key reads as false too, so a host that lost its flag would show up in
    // this list and fail the comparison.
    if (!h.toObject()["isAnyCast"].toBool()) notAnycast.push_back(h.toObject()["name"].toString());
  }
  EXPECT_EQ(notAnycast, (std::vector<QString>{"Comodo Secure", "Neustar"}));
}

TEST_F(Monitoring, EnablingMonitorsEveryInterfaceThroughItsAddress) {
  ASSERT_EQ(model->interfaces().size(), 2u);
  controller->setEnabled(true);
  drain_events();
  ASSERT_EQ(controller->interfaces().size(), 2);
  DiagnosticInterface* first = controller->interfaces()[0];
  EXPECT_TRUE(first->isStarted());
  EXPECT_EQ(first->bindAddress(), QHostAddress("198.51.100.2"));
  EXPECT_EQ(first->internetAggregate()->host(), "8.8.8.8");
  EXPECT_EQ(first->internetAggregate()->host2(), "1.1.1.1");
  EXPECT_TRUE(first->internetServer()->isMonitoring());
  // With no region chosen, no cloud host is probed.
  EXPECT_FALSE(first->awsServer()->isMonitoring());
  EXPECT_EQ(first->awsServer()->host(), QString());
  // The protocol is TCP even while there is no host, so choosing a region later needs to supply
  // just the host.
  EXPECT_EQ(first->awsServer()->pingProtocol(), Pinger::Tcp);
  // One gateway search per interface, from its address, to the built-in host's port 443.
  ASSERT_EQ(searches.calls.size(), 2u);
  EXPECT_EQ(searches.calls[0].port, 443);
  EXPECT_EQ(searches.calls[0].bind, QHostAddress("198.51.100.2"));
  EXPECT_EQ(searches.calls[1].bind, QHostAddress("203.0.113.3"));
}

// A device that is down (no way to the Internet) comes after the online ones, which keep the
// order of their routes: the monitored interface is the default route's.
TEST_F(Monitoring, TheOnlineInterfacesComeFirstInRouteOrder) {
  // nic() marks ifb0 as up and running like the others. What sets it apart is that no route and no
  // entry of the Internet report names it.
  tables.setInterfaces({nic(1, "ifb0", "AA:00:00:00:00:01", "192.0.2.9"),
                        nic(2, "eth0", "AA:00:00:00:00:02", "198.51.100.2"),
                        nic(3, "eth1", "AA:00:00:00:00:03", "203.0.113.3")});
  tables.setRoutes({default_route(2), default_route(3)});
  // The lower metric wins: eth1 with 100 comes before eth0 with 200, although both the index and
  // the place in the table say otherwise. With ifb0 last this gives 3, 2, 1, so an order by index
  // (1, 2, 3) would be noticed.
  tables.setMetrics({{2, 200}, {3, 100}});
  tables.setInternetReport({{2, {true, false}}, {3, {true, false}}});
  model = std::make_unique<NetworkInterfacesModel>(&tables, &networkEnvironment);
  model->startMonitoring();
  controller = std::make_unique<DiagnosticsController>(model.get(), &storage, environment);
  drain_events();
  controller->setEnabled(true);
  drain_events();
  std::vector<int> order;
  for (DiagnosticInterface* iface : controller->interfaces()) order.push_back(iface->index());
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

// Until the user chooses a region nothing is stored and no cloud host is probed or looked up;
// a choice is stored and handed to the monitors; a reset always goes back to none and says so.
TEST_F(Monitoring, NoCloudHostIsProbedUntilARegionIsChosen) {
  // The count is followed through the whole test: 0 after setting the empty endpoint over an empty
  // one, 1 after choosing the same region twice, 3 after two resets.
  QSignalSpy changed(controller.get(), &DiagnosticsController::awsEndpointChanged);
  controller->setEnabled(true);
  drain_events();
  ASSERT_EQ(controller->interfaces().size(), 2);
  for (DiagnosticInterface* monitored : controller->interfaces()) {
    DiagnosticServer* aws = monitored->awsServer();
    EXPECT_FALSE(aws->isMonitoring());
    // Automatic ticks are off, so the test asks for a probe itself. Without a host even that must
    // not create a pinger.
    aws->tick();
    EXPECT_TRUE(aws->findChildren<ScriptedPinger*>().isEmpty());
  }
  EXPECT_TRUE(resolver.asked().isEmpty());
  // Setting what is already in force is no change and stays silent, unlike a reset.
  controller->setAwsEndpoint(QString());
  EXPECT_EQ(changed.size(), 0);

  const QString chosen = QStringLiteral("ec2.eu-west-2.amazonaws.com");
  controller->setAwsEndpoint(chosen);
  controller->setAwsEndpoint(chosen);
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(storage.internet_diagnostic.aws_endpoint2.value(), chosen);
  EXPECT_EQ(controller->interfaces()[0]->awsServer()->host(), chosen);
  // Chosen while the monitoring runs, the region is probed at once.
  EXPECT_TRUE(controller->interfaces()[0]->awsServer()->isMonitoring());

  // Every reset hands the empty endpoint on and signals, also when nothing was stored.
  controller->resetAwsEndpoint();
  controller->resetAwsEndpoint();
  ASSERT_EQ(changed.size(), 3);
  // The first index picks the emission and the second its argument; changed[0] is the choice made
  // above.
  EXPECT_EQ(changed[1][0].toString(), QString());
  EXPECT_EQ(changed[2][0].toString(), QString());
  EXPECT_EQ(controller->awsEndpoint(), QString());
  EXPECT_EQ(storage.internet_diagnostic.aws_endpoint2.value(), QString());
  EXPECT_EQ(controller->interfaces()[0]->awsServer()->host(), QString());
}

TEST_F(Monitoring, TheCloudEndpointIsLookedUpThroughTheEnvironmentsResolver) {
  resolver.setAddresses(QStringLiteral("ec2.region-1.example.test"), {QHostAddress("127.0.0.8")});
  // Chosen before monitoring is enabled, so the monitors have to pick the endpoint up when they
  // are built, not through a later change.
  controller->setAwsEndpoint(QStringLiteral("ec2.region-1.example.test"));
  controller->setEnabled(true);
  drain_events();
  ASSERT_EQ(controller->interfaces().size(), 2);
  for (DiagnosticInterface* monitored : controller->interfaces()) {
    DiagnosticServer* aws = monitored->awsServer();
    ASSERT_TRUE(aws->isMonitoring());
    aws->tick();
    const QList<ScriptedPinger*> pingers = aws->findChildren<ScriptedPinger*>();
    ASSERT_EQ(pingers.size(), 1);
    EXPECT_EQ(pingers[0]->targets, std::vector<QHostAddress>{QHostAddress("127.0.0.8")});
  }
  // The name appears twice because each of the two interfaces' monitors makes its own lookup; the
  // answer is not shared between them.
  EXPECT_EQ(resolver.asked(), QStringList({QStringLiteral("ec2.region-1.example.test"),
                                           QStringLiteral("ec2.region-1.example.test")}));
}

// The command line's cloud host (host[:port], port 443 without one) is what the monitors probe,
// whichever region the page chooses or resets to; the page still shows the choice.
TEST_F(Monitoring, TheCommandLinesCloudHostStaysWhateverRegionIsChosen) {
  struct Case {
    // Allowed as a field name, since "override" is special to C++ just after a member function's
    // declarator.
    const char* override;
    const char* host;
    uint16_t port;
  };
  const Case cases[] = {{"127.0.0.9:8443", "127.0.0.9", 8443},
                        {"127.0.0.9", "127.0.0.9", 443},
                        {"cloud.test:8443", "cloud.test", 8443}};
  // Both names lead to the same address, so one check of the targets serves all the cases, and the
  // cases differ in what the port and the host have to be.
  resolver.setAddresses(QStringLiteral("127.0.0.9"), {QHostAddress("127.0.0.9")});
  resolver.setAddresses(QStringLiteral("cloud.test"), {QHostAddress("127.0.0.9")});
  const QString chosen = QStringLiteral("ec2.eu-west-2.amazonaws.com");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.override);
    // The storage lives through all rounds, so the choice is erased to start each case without a
    // stored region.
    storage.internet_diagnostic.aws_endpoint2.erase();
    controller = std::make_unique<DiagnosticsController>(model.get(), &storage, environment);
    // Given before monitoring is enabled, so the monitors start on the override and never on a
    // stored region.
    controller->setCloudEndpointOverride(QString::fromLatin1(c.override));
    controller->setEnabled(true);
    drain_events();
    ASSERT_FALSE(controller->interfaces().isEmpty());
    DiagnosticServer* aws = controller->interfaces()[0]->awsServer();
    EXPECT_EQ(aws->host(), c.host);
    controller->setAwsEndpoint(chosen);
    // The getter and the monitor part ways here on purpose: the getter gives the stored choice,
    // the server keeps the command line's host.
    EXPECT_EQ(controller->awsEndpoint(), chosen);
    EXPECT_EQ(aws->host(), c.host);
    controller->resetAwsEndpoint();
    EXPECT_EQ(aws->host(), c.host);
    drain_events();
    aws->tick();
    const QList<ScriptedPinger*> pingers = aws->findChildren<ScriptedPinger*>();
    ASSERT_EQ(pingers.size(), 1);
    EXPECT_EQ(pingers[0]->targets, std::vector<QHostAddress>{QHostAddress("127.0.0.9")});
    // Checked before the lookup below, because operator[] on a map would quietly insert an entry
    // with port 0 for an unknown pinger.
    ASSERT_EQ(made.count(pingers[0]), 1u);
    EXPECT_EQ(made[pingers[0]], std::make_pair(Pinger::Tcp, c.port));
    // Ends this round's monitors before the next case changes the storage. After the last case the
    // pointer stays null, which TearDown accepts.
    controller.reset();
  }
}

TEST_F(Monitoring, HostChoicesAreCheckedStoredAndPushed) {
  ScopedCapturedLog log;
  controller->setEnabled(true);
  QSignalSpy host2(controller.get(), &DiagnosticsController::internetInternetHost2Changed);
  // Names are matched with regard to case: "quad9" is refused with an error and no signal, while
  // "Quad9" below is accepted.
  controller->setInternetHost2("quad9");
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Unknown Internet host: quad9"));
  EXPECT_EQ(host2.size(), 0);
  controller->setInternetHost2("Quad9");
  EXPECT_EQ(host2.size(), 1);
  EXPECT_EQ(storage.internet_diagnostic.inet_host2.value(), "Quad9");
  // Looked up on the second interface, so a choice handed to the first one alone would fail.
  EXPECT_EQ(controller->interfaces()[1]->internetAggregate()->host2(), "9.9.9.9");
  controller->setInternetHost2("Quad9");
  EXPECT_EQ(host2.size(), 1);
  controller->resetInternetHost2();
  controller->resetInternetHost2();  // a reset always announces
  EXPECT_EQ(host2.size(), 3);
  EXPECT_EQ(controller->interfaces()[1]->internetAggregate()->host2(), "1.1.1.1");
  // The same host twice: the aggregate monitors one.
  controller->setInternetHost2("Google");
  EXPECT_FALSE(controller->interfaces()[0]->internetAggregate()->server2Available());
  // A stored name the table does not know is reset when read.
  storage.internet_diagnostic.inet_host1.set_value("Nowhere");
  EXPECT_EQ(controller->internetHost1(), "Google");
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "Unknown Internet host #1, resetting"));
}

TEST_F(Monitoring, ProtocolsAreStoredAsTheirNames) {
  controller->setEnabled(true);
  controller->setGatewayProtocol(Pinger::Udp);
  // The stored form is the protocol's text, so the setting does not depend on the enum's numeric
  // values.
  EXPECT_EQ(storage.internet_diagnostic.gw_proto.value(), "udp");
  EXPECT_EQ(controller->interfaces()[0]->gatewayServer()->pingProtocol(), Pinger::Udp);
  controller->setInternetProtocol(Pinger::Tcp);
  EXPECT_EQ(controller->interfaces()[0]->internetServer()->pingProtocol(), Pinger::Tcp);
}

// A choice the settings refuse to save is not applied: no change is told (the page's "Settings
// updated!" follows that), the monitors keep what they probe, and the refusal says why.
TEST_F(Monitoring, AChoiceTheSettingsRefuseIsNotAppliedAndSaysWhy) {
  ScopedCapturedLog log;
  controller->setEnabled(true);
  {
    // The block matters: the query is destroyed before the lock, and the lock is released before
    // the controller needs the database to try its write.
    auto database = storage.database.lock();
    QSqlQuery query(*database);
    // SQLite then refuses writes on this connection while reads still work, so the getters used
    // below go on answering.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA query_only = ON")));
  }
  QSignalSpy refused(controller.get(), &DiagnosticsController::settingRefused);
  DiagnosticInterface* first = controller->interfaces()[0];
  const struct Case {
    const char* name;
    std::function<void()> choose;
    std::function<bool()> applied;
  } cases[] = {
      {"the first host", [&] { controller->setInternetHost1("Quad9"); },
       [&] { return controller->internetHost1() == "Quad9"; }},
      {"the second host", [&] { controller->setInternetHost2("Quad9"); },
       [&] { return first->internetAggregate()->host2() == "9.9.9.9"; }},
      {"the internet's protocol", [&] { controller->setInternetProtocol(Pinger::Tcp); },
       [&] { return first->internetServer()->pingProtocol() == Pinger::Tcp; }},
      {"the gateway's protocol", [&] { controller->setGatewayProtocol(Pinger::Udp); },
       [&] { return first->gatewayServer()->pingProtocol() == Pinger::Udp; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These spies are new in each round and so count that round alone. The spy for refusals lives
    // across the rounds, which is why its size is compared with the one taken before the choice.
    QSignalSpy told(controller.get(), &DiagnosticsController::internetProtocolChanged);
    QSignalSpy gateway(controller.get(), &DiagnosticsController::gatewayProtocolChanged);
    QSignalSpy host1(controller.get(), &DiagnosticsController::internetInternetHost1Changed);
    QSignalSpy host2(controller.get(), &DiagnosticsController::internetInternetHost2Changed);
    const qsizetype before = refused.size();
    c.choose();
    EXPECT_EQ(told.size() + gateway.size() + host1.size() + host2.size(), 0)
        << "a change was told that the settings did not take";
    // The first case asks the controller's getter; the other three ask the running monitors, so a
    // value pushed before the failed save would be caught.
    EXPECT_FALSE(c.applied());
    ASSERT_EQ(refused.size(), before + 1);
    // The refusal carries its text as the signal's first argument, ready to be shown.
    EXPECT_TRUE(refused.back().at(0).toString().contains("could not save its settings"));
  }
}

TEST_F(Monitoring, AGatewayFoundIsMonitoredAndAFailedSearchIsRepeated) {
  controller->setEnabled(true);
  DiagnosticInterface* first = controller->interfaces()[0];
  QSignalSpy gateway(first, &DiagnosticInterface::gatewayIpAddressChanged);
  // Answers the first interface's search by hand. The found address has to become the gateway
  // server's host and start its monitoring within this call, as no events are run before the
  // checks.
  searches.calls[0].found("198.51.100.1");
  EXPECT_EQ(first->gatewayIpAddress(), "198.51.100.1");
  EXPECT_TRUE(first->gatewayServer()->isMonitoring());
  EXPECT_EQ(first->gatewayServer()->host(), "198.51.100.1");
  ASSERT_FALSE(first->gatewayServer()->allLog().isEmpty());
  EXPECT_EQ(first->gatewayServer()->allLog()[0]->message(), "Gateway: 198.51.100.1");
  EXPECT_EQ(gateway.size(), 1);

  DiagnosticInterface* second = controller->interfaces()[1];
  searches.calls[1].failed("no route");
  EXPECT_TRUE(second->gatewayRetryPending());
  EXPECT_EQ(second->gatewayServer()->allLog().back()->message(), "Cannot find gateway: no route");
  // Two entries come from the first searches, so a third one is the repeat. The test really waits
  // for it, since the fake clock is not advanced here.
  ASSERT_TRUE(wait_for([&] { return searches.calls.size() == 3; }, 15000));
  // Stops while the repeated search is still unanswered; that search must be dropped, not left to
  // answer a stopped monitor.
  second->stop();
  EXPECT_FALSE(second->gatewaySearchRunning());
  // Lets a deferred deletion of the handle happen before the QPointer is checked.
  drain_events();
  EXPECT_TRUE(searches.calls[2].handle.isNull());
}

TEST_F(Monitoring, EveryTenthLostGatewayProbeSearchesAgain) {
  controller->setEnabled(true);
  DiagnosticInterface* first = controller->interfaces()[0];
  searches.calls[0].found("198.51.100.1");
  drain_events();
  auto* pinger = first->gatewayServer()->findChild<ScriptedPinger*>();
  ASSERT_TRUE(pinger);
  // One answer comes first, so the losses are counted on a gateway that has responded.
  pinger->answer(5);
  // Nine losses must not yet start a retry; the tenth, below, does. An off-by-one in the count
  // fails one of the two checks.
  for (int i = 0; i < 9; ++i) pinger->lose();
  EXPECT_FALSE(first->gatewayRetryPending());
  pinger->lose();
  EXPECT_TRUE(first->gatewayRetryPending());
}

TEST_F(Monitoring, ASelectedInterfaceThatGoesAwayStaysUntilReplacedOrLeft) {
  controller->setEnabled(true);
  DiagnosticInterface* a = controller->interfaces()[0];
  DiagnosticInterface* b = controller->interfaces()[1];
  controller->setSelectedInterface(a);
  QSignalSpy removed(controller.get(), &DiagnosticsController::interfaceRemoved);
  // Emitted by the test, so the model itself still holds the device. That is why iface(2) can hand
  // it back for the interfaceAdded signal below.
  emit model->interfaceRemoved(2);
  EXPECT_EQ(controller->interfaces().size(), 2);
  EXPECT_EQ(removed.size(), 0);
  // It comes back: a new object takes its place and the selection.
  emit model->interfaceAdded(iface(2));
  ASSERT_EQ(controller->interfaces().size(), 2);
  DiagnosticInterface* again = controller->interfaces()[0];
  // Compares addresses and does not dereference the old object, which may be gone by now.
  EXPECT_NE(again, a);
  EXPECT_EQ(controller->selectedInterface(), again);
  // It goes away again and the user picks another one: it leaves the list.
  emit model->interfaceRemoved(2);
  // Moving the selection away is what finally removes the vanished interface: one is left in the
  // list, and the removal is signalled once with index 2.
  controller->setSelectedInterface(b);
  ASSERT_EQ(controller->interfaces().size(), 1);
  EXPECT_EQ(controller->interfaces()[0], b);
  ASSERT_EQ(removed.size(), 1);
  EXPECT_EQ(removed[0][0].toInt(), 2);
  // A known index added again is ignored; a change of an unknown one too.
  emit model->interfaceAdded(iface(3));
  EXPECT_EQ(controller->interfaces().size(), 1);
}

TEST_F(Monitoring, DisablingStopsAndEnablingRebuilds) {
  controller->setEnabled(true);
  DiagnosticInterface* a = controller->interfaces()[0];
  controller->setSelectedInterface(a);
  controller->setEnabled(false);
  // Disabling stops the objects but keeps them in the list, so this pointer can still be used.
  // Enabling again replaces them, and the selection is cleared because it pointed to an old one.
  EXPECT_FALSE(a->isStarted());
  EXPECT_EQ(controller->interfaces().size(), 2);
  controller->setEnabled(true);
  EXPECT_EQ(controller->selectedInterface(), nullptr);
  EXPECT_NE(controller->interfaces()[0], a);
  controller->resetEnabled();
  EXPECT_FALSE(controller->enabled());
}

TEST_F(Monitoring, StartingTwiceKeepsTheSession) {
  // Built without the controller and with default settings. The local name hides the fixture's
  // iface(), so the model is asked directly.
  DiagnosticInterface iface(model->interfaceByIndex(2), MonitoringSettings{}, environment);
  iface.start();
  const qlonglong session = iface.sessionTimestamp();
  EXPECT_GT(session, 0);
  iface.start();
  EXPECT_EQ(iface.sessionTimestamp(), session);
  iface.stop();
  iface.stop();
  EXPECT_FALSE(iface.isStarted());
}

// The gateway search of the program looks its probe host up through the platform's resolver:
// a name the resolver cannot answer (or answers without an IPv4 address) fails without any
// connection, and an answered one is searched from its address.
TEST(GatewaySearchOverResolver, TheProbeHostIsLookedUpFirst) {
  struct Case {
    const char* name;
    std::optional<QList<QHostAddress>> addresses;  // none: unknown to the resolver
    const char* failure;                           // the start of the reported failure
  };
  const Case cases[] = {
      {"gateway-probe.unknown.test", std::nullopt,
       "Cannot resolve gateway-probe.unknown.test: Host not found"},
      {"gateway-probe.v6.test", QList<QHostAddress>{QHostAddress("::1")},
       "Cannot resolve gateway-probe.v6.test"},
      {"gateway-probe.empty.test", QList<QHostAddress>{},
       "Cannot resolve gateway-probe.empty.test"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimNetworkTables tables;
    SimHostResolver resolver;
    // An unset optional leaves the name unknown to the resolver, whereas an empty list registers
    // an answer with no addresses. These are two different failures.
    if (c.addresses) resolver.setAddresses(QString::fromLatin1(c.name), *c.addresses);
    const GatewaySearch search = gateway_search_over(tables, &resolver);
    // Resolver, tables and parent are new for each case, so the list of names asked below holds
    // this case's lookup alone.
    QObject parent;
    QStringList found, failed;
    QObject* handle = search(
        QString::fromLatin1(c.name), 443, QHostAddress(), &parent,
        [&](const QString& address) { found.append(address); },
        [&](const QString& error) { failed.append(error); });
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(failed.isEmpty()) << "answers come later, never during the call";
    // Waits for either outcome, so a wrong "found" ends the wait at once and is reported by the
    // next check instead of a timeout.
    EXPECT_TRUE(wait_for([&] { return !failed.isEmpty() || !found.isEmpty(); }));
    EXPECT_TRUE(found.isEmpty());
    ASSERT_EQ(failed.size(), 1);
    // The whole text is compared. An unknown name carries the lookup's reason after the colon; an
    // answer without an IPv4 address ends at the name.
    EXPECT_EQ(failed[0], QString::fromLatin1(c.failure));
    EXPECT_EQ(resolver.asked(), QStringList{QString::fromLatin1(c.name)});
  }
}

TEST(GatewaySearchOverResolver, AnAnsweredNameIsSearchedFromItsAddressAndADroppedSearchIsSilent) {
  SimNetworkTables tables;
  SimHostResolver resolver;
  // Nothing listens on 127.0.0.1:443 here (or the search finds no table entry): either way the
  // failure is the search's own, not the lookup's.
  resolver.setAddresses(QStringLiteral("gateway-probe.test"), {QHostAddress("127.0.0.1")});
  const GatewaySearch search = gateway_search_over(tables, &resolver);
  QObject parent;
  QStringList answers;
  // The handle is not kept: the parent owns the search and keeps it alive while the test waits.
  search(
      QStringLiteral("gateway-probe.test"), 443, QHostAddress(), &parent,
      [&](const QString& address) { answers.append("found " + address); },
      [&](const QString& error) { answers.append(error); });
  EXPECT_TRUE(wait_for([&] { return !answers.isEmpty(); }));
  ASSERT_EQ(answers.size(), 1);
  EXPECT_FALSE(answers[0].startsWith(QStringLiteral("Cannot resolve"))) << answers[0].toStdString();

  // Deleted before the lookup answers: no callback at all.
  QStringList late;
  QObject* dropped = search(
      QStringLiteral("gateway-probe.unknown.test"), 443, QHostAddress(), &parent,
      [&](const QString& address) { late.append(address); },
      [&](const QString& error) { late.append(error); });
  // No events run between the start and this deletion, so the lookup's failure, which would
  // otherwise be reported for this unknown name, has not been delivered yet. Running the events
  // afterwards gives a stray callback its chance to show up.
  delete dropped;
  drain_events();
  EXPECT_TRUE(late.isEmpty());
}
