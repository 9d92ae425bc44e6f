/*
 * Runs a NetworkInterfacesModel over simulated system tables and checks its lists, signals, log
 * lines and saved choice. Each fixture test fills the tables and the environment first, builds a
 * model on pointers to them and then starts monitoring; the first pass runs inside
 * startMonitoring(), so tracked interfaces can be read right after it, while probe verdicts, the
 * end of a pause and the end of the discovery need the event loop through wait_for(). Later edits
 * of the tables reach the model at rediscoverIfMonitoring() or at a connectivity check. The last
 * two tests use no fixture: one feeds records by hand, the other calls a static function.
 */
#include "client/netenv/network_interfaces_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <boost/program_options/variables_map.hpp>

#include "client/common/command_line_options.h"
#include "client/netenv/connectivity_probe.h"
#include "client/netenv/network_environment.h"
#include "client/platform/sim/sim_network_tables.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// Addresses here are held by no interface of this machine: probes and lookups bound to them fail
// at once, so the verdicts come from the system's report (or from a probe's failed bind).
SystemInterface nic(int index, const char* name, const char* mac,
                    std::initializer_list<const char*> addresses, bool up = true) {
  // Hardware address and flags are taken as given, so an empty hardware address or an index of 0
  // can be built on purpose. The loopback flag is not set here; a test that needs it sets it
  // afterwards.
  SystemInterface entry;
  entry.index = index;
  entry.name = QString::fromLatin1(name);
  entry.humanReadableName = entry.name;
  entry.hardwareAddress = QString::fromLatin1(mac);
  entry.up = up;
  entry.running = up;
  for (const char* text : addresses) {
    QString t = QString::fromLatin1(text);
    SystemAddress a;
    // A leading '~' marks a temporary address: "~2001:db8::99" becomes 2001:db8::99 with temporary
    // set. The mark has to go before the text is parsed, since QHostAddress yields a null address
    // for text it cannot read.
    if (t.startsWith(QLatin1Char('~'))) {
      a.temporary = true;
      t.remove(0, 1);
    }
    a.ip = QHostAddress(t);
    entry.addresses.push_back(a);
  }
  return entry;
}

SystemRoute route(int index, const char* destination, int length) {
  SystemRoute r;
  r.interfaceIndex = index;
  r.destination = QHostAddress(QString::fromLatin1(destination));
  r.prefixLength = length;
  return r;
}

// Holds the settings in plain members, so a test can set them before or between passes and read
// back the exact text the model saved.
class TestEnvironment : public NetworkEnvironment {
 public:
  bool isMultiInternetEnabled() const override { return multiInternet; }
  QString macAddressSelection() const override { return selection; }
  void setMacAddressSelection(const QString& text) override { selection = text; }
  bool multiInternet = false;
  QString selection;
};

// The log, the environment and the tables are members while the model is a local of each test
// body, so what the model points to outlives it. The log capture is in place before a model is
// constructed, which lets tests also assert that construction logs nothing.
class NetworkInterfacesModelTest : public ::testing::Test {
 protected:
  // Probes shortened for the test.
  const NetworkInterfacesModel::Timing timing{3000, 5000, {2000, 50, 400}};

  // Both families of both uplinks have internet by the system's report.
  void twoUplinks() {
    // eth0 has both families and eth1 has IPv4 only, so the IPv6 state depends on eth0 alone. The
    // pairs in the report are IPv4 first, then IPv6.
    tables.setInterfaces({nic(2, "eth0", "AA:00:00:00:00:02", {"198.51.100.2", "2001:db8::2"}),
                          nic(3, "eth1", "AA:00:00:00:00:03", {"203.0.113.3"})});
    tables.setRoutes({route(2, "0.0.0.0", 0), route(2, "::", 0), route(3, "0.0.0.0", 0)});
    tables.setInternetReport({{2, {true, true}}, {3, {true, false}}});
  }

  ScopedCapturedLog log;
  TestEnvironment environment;
  SimNetworkTables tables;
};

bool has_line(ScopedCapturedLog& log, LogLevel level, const std::string& text) {
  return log.writer->contains(level, text);
}

// Construction alone starts no discovery. The online flags begin as true although the lists are
// empty, so a reader is not told "offline" before anything was checked, and firstActiveInterface()
// has to be tested for null.
TEST_F(NetworkInterfacesModelTest, BeforeTheFirstPassEverythingReadsOnlineAndEmpty) {
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  EXPECT_TRUE(model.hasInternetConnection());
  EXPECT_TRUE(model.ipv4Online());
  EXPECT_TRUE(model.ipv6Online());
  EXPECT_TRUE(model.activeInterfacesModel().isEmpty());
  EXPECT_TRUE(model.miInterfacesModel().isEmpty());
  EXPECT_TRUE(log.writer->lines.empty());
  EXPECT_EQ(model.firstActiveInterface(), nullptr);
}

// An interface is dropped from tracking for being loopback, for index 0 or for an empty hardware
// address. One that is merely down stays tracked with no addresses, which is why 4 is among the
// expected indexes.
TEST_F(NetworkInterfacesModelTest, WhichAdaptersAreTrackedAndWhichAddressesUsable) {
  SystemInterface loop = nic(1, "lo", "00:00:00:00:00:00", {"127.0.0.1", "::1"});
  loop.loopback = true;
  tables.setInterfaces({
      loop,
      nic(0, "zero", "AA:00:00:00:00:09", {"198.51.100.9"}),
      nic(5, "tun0", "", {"198.51.100.5"}),
      nic(2, "eth0", "AA:00:00:00:00:02",
          {"198.51.100.2", "169.254.1.1", "2001:db8::2", "~2001:db8::99", "fd00::1", "fe80::2"}),
      nic(4, "eth2", "AA:00:00:00:00:04", {"198.51.100.4"}, false),
      nic(6, "wlan0", "AA:00:00:00:00:06", {"198.51.100.6", "2001:db8::6"}),
  });
  // eth0: both families by default routes; wlan0: IPv4 by a split route that holds a resolver,
  // and an IPv6 route that holds none.
  tables.setRoutes({route(2, "0.0.0.0", 0), route(2, "::", 0), route(4, "0.0.0.0", 0),
                    route(6, "1.0.0.0", 8), route(6, "2001:db8:77::", 48),
                    route(6, "10.0.0.0", 8)});
  // The report also calls IPv6 of #6 online, yet 2001:db8::6 is ignored below: a verdict does not
  // make up for a missing internet route.
  tables.setInternetReport({{2, {true, true}}, {6, {true, true}}});
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  model.startMonitoring();

  std::vector<int> tracked;
  for (const auto& iface : model.interfaces()) tracked.push_back(iface->index);
  EXPECT_EQ(tracked, (std::vector<int>{2, 4, 6}));

  // Dereferences the lookup without a null check, so it may be called just for indexes that are
  // tracked.
  auto texts = [&](int index) {
    QStringList out;
    for (const InterfaceAddress& a : model.interfaceByIndex(index)->addresses) {
      out << a.address.toString();
    }
    return out;
  };
  EXPECT_EQ(texts(2), (QStringList{"198.51.100.2", "2001:db8::2"}));
  EXPECT_TRUE(texts(4).isEmpty());
  EXPECT_EQ(texts(6), (QStringList{"198.51.100.6"}));
  EXPECT_TRUE(
      has_line(log, LogLevel::Debug, "[NetworkInterfaces] Skip interface #4 because it's not up"));
  EXPECT_TRUE(has_line(log, LogLevel::Debug,
                       "[NetworkInterfaces] Ignore address 2001:db8::6 for network interface #6"));
  EXPECT_TRUE(has_line(log, LogLevel::Debug,
                       "[NetworkInterfaces] Ignore address fd00::1 for network interface #2"));
  // The space after the number keeps "#5 " from matching a longer index such as #50.
  EXPECT_FALSE(log.writer->countContaining(LogLevel::Debug, "New interface: #5 "));
  EXPECT_FALSE(log.writer->countContaining(LogLevel::Debug, "New interface: #1 "));
  // An interface tracked but not online is found by index, not by hardware address.
  EXPECT_NE(model.interfaceByIndex(4), nullptr);
  EXPECT_EQ(model.interfaceByMac("AA:00:00:00:00:04"), nullptr);
  EXPECT_EQ(model.interfaceByMac("AA:00:00:00:00:02"), model.interfaceByIndex(2));
  model.stopMonitoring();
}

TEST_F(NetworkInterfacesModelTest, TheOnlineListIsOrderedByMetricThenIndex) {
  // order holds the expected interface indexes and shown the metrics the list reports, both in
  // list order.
  struct Case {
    const char* name;
    QHash<int, int> metrics;
    std::vector<int> order;
    std::vector<int> shown;
  };
  // The third row gives eth1 no metric at all: it counts as 25, which places it ahead of eth0 with
  // 30. In the second row both have 10, and the lower index comes first.
  const Case cases[] = {
      {"35 and 25", {{2, 35}, {3, 25}}, {3, 2}, {25, 35}},
      {"equal", {{2, 10}, {3, 10}}, {2, 3}, {10, 10}},
      {"unknown reads 25", {{2, 30}}, {3, 2}, {25, 30}},
  };
  for (const Case& c : cases) {
    // Fills the tables again and builds a new model in each round, so no order is carried over
    // from the row before.
    twoUplinks();
    tables.setMetrics(c.metrics);
    NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
    model.startMonitoring();
    std::vector<int> order, shown, priority;
    for (const QJsonValue& v : model.activeInterfacesModel()) {
      order.push_back(v.toObject().value("index").toInt());
      shown.push_back(v.toObject().value("metric").toInt());
      // The priority is the 1-based place in the sorted list, not the metric: with metrics 25 and
      // 35 it still reads 1 and 2.
      priority.push_back(v.toObject().value("priority").toInt());
    }
    EXPECT_EQ(order, c.order) << c.name;
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(priority, (std::vector<int>{1, 2})) << c.name;
    EXPECT_EQ(model.firstActiveInterface()->index, c.order.front()) << c.name;
    model.stopMonitoring();
  }
}

TEST_F(NetworkInterfacesModelTest, ChangesOfTheTablesReachTheSignals) {
  twoUplinks();
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  // The spies are connected before the start because the first pass already emits its signals
  // inside startMonitoring().
  QSignalSpy added(&model, &NetworkInterfacesModel::interfaceAdded);
  QSignalSpy changed(&model, &NetworkInterfacesModel::interfaceChanged);
  QSignalSpy removed(&model, &NetworkInterfacesModel::interfaceRemoved);
  QSignalSpy active(&model, &NetworkInterfacesModel::activeInterfacesModelChanged);
  QSignalSpy ipv6(&model, &NetworkInterfacesModel::ipv6OnlineChanged);
  model.startMonitoring();
  // Two interfaces were added but the list signal came once, so it stands for the pass and not for
  // each interface. IPv6 gives no signal, because its flag was already true before the pass.
  EXPECT_EQ(added.size(), 2);
  EXPECT_EQ(active.size(), 1);
  EXPECT_TRUE(ipv6.isEmpty());

  // A new address: found by the change check, the interface's object changes.
  tables.setInterfaces({nic(2, "eth0", "AA:00:00:00:00:02", {"198.51.100.2", "2001:db8::2"}),
                        nic(3, "eth1", "AA:00:00:00:00:03", {"203.0.113.7"})});
  // The pass runs within this call, so its log line and signals can be checked without waiting.
  model.rediscoverIfMonitoring();
  EXPECT_TRUE(has_line(log, LogLevel::Info,
                       "[NetworkInterfaces] Interface #3 changed, rebuilding addresses"));
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.front().front().value<std::shared_ptr<NetworkInterface>>()->index, 3);

  // The default route of eth0 goes: its addresses are no longer usable, it leaves the list.
  tables.setRoutes({route(3, "0.0.0.0", 0)});
  model.rediscoverIfMonitoring();
  // The assertion guards front() on the next line. The signal means that the interface left the
  // online list: eth0 is still in the system table at this point.
  ASSERT_EQ(removed.size(), 1);
  EXPECT_EQ(removed.front().front().toInt(), 2);
  // eth0 held the one IPv6 address, so losing its routes turns the IPv6 state off, with a single
  // signal. eth1 still carries IPv4.
  EXPECT_FALSE(model.ipv6Online());
  EXPECT_EQ(ipv6.size(), 1);

  // eth1 disappears: the record goes.
  tables.setInterfaces({nic(2, "eth0", "AA:00:00:00:00:02", {"198.51.100.2"})});
  model.rediscoverIfMonitoring();
  EXPECT_TRUE(has_line(log, LogLevel::Info, "[NetworkInterfaces] Interface removed: #3"));
  EXPECT_EQ(model.interfaceByIndex(3), nullptr);
  // eth0 is back to being the sole interface, but the route table still names just interface 3, so
  // nothing is online.
  EXPECT_FALSE(model.hasInternetConnection());
  model.stopMonitoring();
}

// An empty report is no verdict, not an "offline" one. The model then starts a probe for each
// usable address, here two on eth0 and one on eth1, and learns the state from their results.
TEST_F(NetworkInterfacesModelTest, WithoutAReportAProbeDecidesAndABindFailureMeansOffline) {
  twoUplinks();
  tables.setInternetReport({});
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  QSignalSpy internet(&model, &NetworkInterfacesModel::hasInternetConnectionChanged);
  model.startMonitoring();
  // Every usable address got a probe; bound to an address of no interface here, each fails its
  // first attempt and the model reads offline.
  for (const auto& iface : model.interfaces()) {
    // The event loop has not run since the start, so the probes are still in place and can be seen
    // here.
    for (const InterfaceAddress& a : iface->addresses) {
      ASSERT_TRUE(a.probe) << a.address.toString().toStdString();
      EXPECT_FALSE(a.ipInfo);
    }
  }
  // The flag starts as true, so its first change signal is the drop to offline once the probes
  // have failed.
  ASSERT_TRUE(wait_for([&] { return !internet.isEmpty(); }));
  EXPECT_FALSE(model.hasInternetConnection());
  EXPECT_TRUE(has_line(log, LogLevel::Debug,
                       "[NetworkInterfaces] Found IP for interface #3: 203.0.113.3 (online: 0)"));

  // The report comes back for eth1's IPv4: its probe goes and the address reads online.
  tables.setInternetReport({{3, {true, false}}});
  // No rediscoverIfMonitoring() is needed here: the connectivity check that follows the short
  // pause reads the report again by itself. One online address is enough for
  // hasInternetConnection(), although eth0 is missing from the new report.
  model.pauseConnectivityCheck(1);
  ASSERT_TRUE(wait_for([&] { return model.hasInternetConnection(); }));
  EXPECT_TRUE(has_line(log, LogLevel::Debug,
                       "[NetworkInterfaces] Interface #3 has internet via 203.0.113.3"));
  EXPECT_FALSE(model.interfaceByIndex(3)->addresses.front().probe);
  EXPECT_TRUE(has_line(log, LogLevel::Info,
                       "[NetworkInterfaces] Interface eth1 connectivity changed: ipv4=1, ipv6=0"));
  model.stopMonitoring();
}

TEST_F(NetworkInterfacesModelTest, PausesAndStopsLogOnlyWhereTheyAct) {
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  // Before the start both calls do nothing and log nothing, so a caller need not know whether
  // monitoring runs.
  model.pauseConnectivityCheck(10000);
  model.stopMonitoring();
  EXPECT_TRUE(log.writer->lines.empty());
  model.startMonitoring();
  // Zero and negative durations are ignored and do not start a pause.
  model.pauseConnectivityCheck(0);
  model.pauseConnectivityCheck(-5);
  EXPECT_FALSE(model.isConnectivityCheckPaused());
  model.pauseConnectivityCheck(10000);
  // A second pause during the first is accepted and logged as well, hence the count of 2.
  model.pauseConnectivityCheck(10000);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[NetworkInterfaces] Connectivity check paused"),
            2u);
  // Starting twice is harmless: the second call logs a line and leaves the running pause as it is.
  model.startMonitoring();
  EXPECT_TRUE(has_line(log, LogLevel::Debug, "[NetworkInterfaces] Already monitoring"));
  EXPECT_TRUE(model.isConnectivityCheckPaused());
  // A later call sets a new end for the pause, so the 1 replaces the 10000 still running and the
  // test need not sit that out.
  model.pauseConnectivityCheck(1);
  ASSERT_TRUE(wait_for([&] { return !model.isConnectivityCheckPaused(); }));
  // Waited for separately, since the flag can already read false before the resume has been
  // logged.
  ASSERT_TRUE(wait_for([&] {
    return log.writer->contains(LogLevel::Debug, "[NetworkInterfaces] Connectivity check resumed");
  }));
  model.stopMonitoring();
  EXPECT_TRUE(has_line(log, LogLevel::Info, "[NetworkInterfaces] Stop monitoring"));
}

// The saved choice is a comma-separated text of hardware addresses that the model reads at the
// start and writes back on each change. Parts it cannot match are kept, so the choice for an
// absent adapter is not lost.
TEST_F(NetworkInterfacesModelTest, MultiInternetChoiceIsReadSavedAndEnabledForAll) {
  twoUplinks();
  environment.multiInternet = true;
  // Two texts with an empty part between them, one of another adapter, one differing in case.
  environment.selection = "AA:00:00:00:00:02,,BB:00:00:00:00:01,aa:00:00:00:00:03";
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  QSignalSpy applied(&model, &NetworkInterfacesModel::miInterfacesApplied);
  model.startMonitoring();
  // The choice is handed over when the discovery ends: at once where the public-address lookups
  // cannot start, once they have ended where they can.
  ASSERT_TRUE(wait_for([&] { return !model.isDiscoveryRunning(); }));
  // Matching is case-sensitive: "aa:00:00:00:00:03" does not select eth1, whose address is
  // "AA:00:00:00:00:03". The list holds both interfaces all the same, as it shows the enabled and
  // the disabled ones.
  EXPECT_TRUE(model.interfaceByIndex(2)->miEnabled());
  EXPECT_FALSE(model.interfaceByIndex(3)->miEnabled());
  ASSERT_EQ(model.miInterfacesModel().size(), 2);
  // Without a routing-library host nothing is handed over.
  EXPECT_TRUE(has_line(
      log, LogLevel::Error,
      "[NetworkInterfaces] Multi-internet: cannot copy interfaces, client base undefined"));
  EXPECT_TRUE(applied.isEmpty());

  // Enabling appends the address in the interface's own spelling. The empty part between the two
  // commas is gone after the rewrite, while the unknown address and the lower-case one stay in
  // place.
  EXPECT_TRUE(model.setMultiInternetInterfaceEnabled(3, true));
  EXPECT_EQ(environment.selection,
            "AA:00:00:00:00:02,BB:00:00:00:00:01,aa:00:00:00:00:03,AA:00:00:00:00:03");
  EXPECT_TRUE(model.setMultiInternetInterfaceEnabled(2, false));
  EXPECT_EQ(environment.selection, "BB:00:00:00:00:01,aa:00:00:00:00:03,AA:00:00:00:00:03");
  // Disabling what is already disabled still returns true; false is for an index the model does
  // not know.
  EXPECT_TRUE(model.setMultiInternetInterfaceEnabled(2, false));
  EXPECT_FALSE(model.setMultiInternetInterfaceEnabled(42, true));
  EXPECT_TRUE(
      has_line(log, LogLevel::Debug, "[NetworkInterfaces] Unknown multi-internet interface: 42"));
  model.stopMonitoring();

  // A fresh start with nothing chosen enables every online interface.
  environment.selection.clear();
  NetworkInterfacesModel fresh(&tables, &environment, nullptr, timing);
  fresh.startMonitoring();
  ASSERT_TRUE(wait_for([&] { return !fresh.isDiscoveryRunning(); }));
  EXPECT_TRUE(
      has_line(log, LogLevel::Info,
               "[NetworkInterfaces] No multi-internet interface was enabled, enabling all"));
  // The automatic choice is saved like a manual one, in the order of the list, so the next start
  // finds it as an ordinary selection.
  EXPECT_EQ(environment.selection, "AA:00:00:00:00:02,AA:00:00:00:00:03");
  for (const QJsonValue& v : fresh.miInterfacesModel()) {
    EXPECT_TRUE(v.toObject().value("miEnabled").toBool());
  }
  // Switching multi-internet off empties its list.
  QSignalSpy mi(&fresh, &NetworkInterfacesModel::miInterfacesModelChanged);
  // The setting is read again on each pass. The spy is connected after the start, so the one
  // signal it counts comes from the switch-off.
  environment.multiInternet = false;
  fresh.rediscoverIfMonitoring();
  EXPECT_EQ(mi.size(), 1);
  EXPECT_TRUE(fresh.miInterfacesModel().isEmpty());
  fresh.stopMonitoring();
}

TEST_F(NetworkInterfacesModelTest, WithoutSystemReportsTheOptionLeavesEverythingToProbes) {
  // A reference to the shared option values, not a copy: what is inserted here is seen by the
  // model's constructor and would be seen by later tests too.
  boost::program_options::variables_map& values = command_line_values();
  values.insert({"no-nlm", boost::program_options::variable_value(true, false)});
  twoUplinks();
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  // The constructor has already read the option, so it can be removed at once; left in place, it
  // would turn the report off for the tests that follow.
  values.erase("no-nlm");
  EXPECT_EQ(log.writer->count(LogLevel::Info,
                              "[NetworkInterfaces] NLM disabled, relying only on fallback probes"),
            1u);
  model.startMonitoring();
  // With the option set the tables are not watched either, and the report from twoUplinks() is
  // ignored: each address has a probe although the report calls it online.
  EXPECT_FALSE(tables.isWatching());
  for (const auto& iface : model.interfaces()) {
    for (const InterfaceAddress& a : iface->addresses) EXPECT_TRUE(a.probe);
  }
  model.stopMonitoring();
}

// A failed read does not stop the pass: the metrics are still asked for after the routes failed.
// Without routes no interface counts as having internet, so the state goes to offline instead of
// keeping its initial true.
TEST_F(NetworkInterfacesModelTest, RouteAndMetricTablesThatCannotBeRead) {
  twoUplinks();
  tables.setRoutesError("refused");
  tables.setMetricsError("refused");
  NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
  model.startMonitoring();
  EXPECT_TRUE(has_line(log, LogLevel::Error,
                       "[NetworkInterfaces] Getting the routes failed: error refused"));
  EXPECT_TRUE(has_line(log, LogLevel::Error, "Getting interfaces metrics failed: refused"));
  EXPECT_TRUE(has_line(log, LogLevel::Info,
                       "[NetworkInterfaces] Skip interface #2 because it has no Internet routes"));
  EXPECT_FALSE(model.hasInternetConnection());
  model.stopMonitoring();
}

TEST(NetworkInterfacesModelFeed, RecordsFedByTheCallerMakeTheOnlineList) {
  // Has neither tables nor an environment; the records come from setInterfaces() alone and
  // startMonitoring() is not called.
  NetworkInterfacesModel model;
  EXPECT_EQ(model.firstActiveInterface(), nullptr);
  auto offline = std::make_shared<NetworkInterface>();
  offline->index = 1;
  // The second value is the online state of the address, and one online address puts its interface
  // on the list.
  offline->addresses.push_back({QHostAddress(QStringLiteral("10.0.0.2")), false});
  auto online = std::make_shared<NetworkInterface>();
  online->index = 2;
  online->addresses.push_back({QHostAddress(QStringLiteral("10.0.0.3")), true});
  model.setInterfaces({offline, online});
  // Compares pointers: the model hands back the caller's own record and not a copy.
  EXPECT_EQ(model.firstActiveInterface(), online);
  EXPECT_EQ(model.interfaces().size(), 2u);
  EXPECT_EQ(model.activeInterfacesModel().size(), 1);
}

// Whether a change of a public address asks for the routes to be pinged again. A pass that
// completed while the discovery still looked its public address up measured from the network
// that lookup then finds: the address it finds is recorded, not taken as a move (after a login
// that would run the whole pass a second time, under its cover, a moment after the first).
TEST(NetworkInterfacesModelPublicAddress, OnlyAMoveAsksForThePassAgain) {
  // recorded is the text passed in and recordedAfter the same variable after the call, as the
  // function may write to it.
  struct Case {
    const char* name;
    const char* recorded;
    const char* now;
    bool lookupEnded;
    bool moved;
    const char* recordedAfter;
  };
  const Case cases[] = {
      {"unchanged", "198.51.100.2", "198.51.100.2", false, false, "198.51.100.2"},
      {"moved", "198.51.100.2", "203.0.113.9", false, true, "198.51.100.2"},
      {"moved while the pass's lookup ran", "198.51.100.2", "203.0.113.9", true, true,
       "198.51.100.2"},
      {"found by the lookup the pass completed during", "", "198.51.100.2", true, false,
       "198.51.100.2"},
      {"found by a later look", "", "198.51.100.2", false, true, ""},
      {"lost", "198.51.100.2", "", true, true, "198.51.100.2"},
      {"never known", "", "", true, false, ""},
  };
  for (const Case& c : cases) {
    // Has to be a named variable, because the function takes it by reference and the check below
    // reads what was left in it.
    QString recorded = QString::fromLatin1(c.recorded);
    EXPECT_EQ(NetworkInterfacesModel::publicAddressMoved(recorded, QString::fromLatin1(c.now),
                                                         c.lookupEnded),
              c.moved)
        << c.name;
    EXPECT_EQ(recorded, QString::fromLatin1(c.recordedAfter)) << c.name;
  }
}

}  // namespace
