// The interfaces model over this system's real tables (rtnetlink) in network namespaces of the
// test's own: a veth uplink to a peer namespace, the gateway, behind which a listener stands for
// the public resolver.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSignalSpy>

#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "client/netenv/connectivity_monitor.h"
#include "client/netenv/connectivity_probe.h"
#include "client/netenv/gateway_finder.h"
#include "client/netenv/multi_internet_controller.h"
#include "client/netenv/network_environment.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/linux/rtnetlink_tables.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/netns_gtest.h"

namespace {

// Splits the command at single spaces and runs it without a shell: "link set up0 up" gives the
// program and four arguments. Quoting has no effect, and two spaces in a row would pass an empty
// argument.
bool ip(const testns::Namespace& ns, const std::string& command) {
  std::vector<std::string> argv{"/usr/sbin/ip"};
  std::size_t start = 0;
  while (start < command.size()) {
    std::size_t end = command.find(' ', start);
    // The last word has no space after it, so it ends at the end of the text; start then passes
    // the size and the loop stops.
    if (end == std::string::npos) end = command.size();
    argv.push_back(command.substr(start, end - start));
    start = end + 1;
  }
  return testns::run_command(ns, argv);
}

class NetworkInterfacesNetnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VQ_NEED_NETWORK_NAMESPACES();
    std::string error;
    client = testns::Namespace::create(error);
    ASSERT_TRUE(client) << error;
    peer = testns::Namespace::create(error);
    ASSERT_TRUE(peer) << error;
    ASSERT_TRUE(testns::add_veth_pair(*client, "up0", *peer, "peer0", error)) << error;
    ASSERT_TRUE(client->add_address("up0", "10.91.0.2/24", error)) << error;
    ASSERT_TRUE(peer->add_address("peer0", "10.91.0.1/24", error)) << error;
    // The "resolver" is beyond the gateway: only a default route leads there.
    ASSERT_TRUE(peer->add_address("lo", "198.51.100.1/32", error)) << error;
    ASSERT_TRUE(ip(*client, "route add default via 10.91.0.1 dev up0"));
    uint16_t port = 0;
    // port goes in as 0 and is read afterwards, so the targets below name the port the listener
    // really has.
    listener = testns::listen_tcp(*peer, "198.51.100.1", port);
    ASSERT_GE(listener, 0);

    saved = public_targets();
    // Starts from the current targets, so fields that are not set here keep their values.
    PublicTargets targets = saved;
    // Both resolver entries lead to the same listener, so it makes no difference which of them a
    // probe tries.
    targets.resolversV4 = {QHostAddress(QStringLiteral("198.51.100.1")),
                           QHostAddress(QStringLiteral("198.51.100.1"))};
    targets.resolverPort = port;
    // The public-address lookups are refused at once.
    targets.defaultServiceHost = QStringLiteral("198.51.100.1");
    // Nothing listens on port 1 of the peer, so a connection is refused instead of left to run
    // into a time limit.
    targets.defaultServicePort = 1;
    // The targets are shared by the whole process and are not handed to the model, so they must be
    // in place before a test starts monitoring.
    set_public_targets(targets);
  }
  void TearDown() override {
    // The descriptor stays at -1 until listen_tcp() has been called, so a setup that ended early
    // leaves nothing to close.
    if (listener >= 0) close(listener);
    set_public_targets(saved);
  }

  // Checks, probes and change events shortened for the test.
  const NetworkInterfacesModel::Timing timing{200, 1000, {2000, 50, 400}, 50};

  std::unique_ptr<testns::Namespace> client;
  std::unique_ptr<testns::Namespace> peer;
  int listener = -1;
  PublicTargets saved;
  ScopedCapturedLog log;
};

// Changes the client namespace with real commands and waits for the model to follow, without
// calling rediscoverIfMonitoring(). The steps build on each other: second address, link down, link
// up with its route, route removed.
TEST_F(NetworkInterfacesNetnsTest, AddressLinkAndRouteChangesReachTheModelsSignals) {
  // An ASSERT inside the lambda leaves the lambda alone, not the test. The flag is set on the last
  // line of the body, so the check at the end also catches a body that was left early or did not
  // run.
  bool ok = false;
  client->run([&] {
    // Creating the object gives the thread a Qt event dispatcher, which timers and socket
    // notifiers need. It comes first so that the tables and the model find one.
    QEventLoop event_dispatcher_for_this_thread;
    // Built inside run() because a socket belongs to the network namespace of the thread that
    // opens it; the sockets it opens here see the client's tables.
    RtnetlinkNetworkTables tables;
    // The model accepts a null environment and a null third argument; this test needs no
    // multi-internet choice.
    NetworkInterfacesModel model(&tables, nullptr, nullptr, timing);
    QSignalSpy added(&model, &NetworkInterfacesModel::interfaceAdded);
    QSignalSpy changed(&model, &NetworkInterfacesModel::interfaceChanged);
    QSignalSpy removed(&model, &NetworkInterfacesModel::interfaceRemoved);
    model.startMonitoring();

    // The uplink is found; its probe reaches the "resolver" and the interface goes online.
    ASSERT_TRUE(wait_for([&] { return added.size() == 1; }, 20000));
    // The record is kept for the rest of the test. The model updates this same object, so the
    // later waits see new addresses through up0 without another lookup.
    const auto up0 = added.front().front().value<std::shared_ptr<NetworkInterface>>();
    EXPECT_EQ(up0->name, QStringLiteral("up0"));
    EXPECT_FALSE(up0->macAddress.isEmpty());
    ASSERT_EQ(up0->addresses.size(), 1u);
    EXPECT_EQ(up0->addresses.front().address.toString(), QStringLiteral("10.91.0.2"));
    EXPECT_TRUE(model.hasInternetConnection());
    EXPECT_EQ(model.firstActiveInterface(), up0);
    EXPECT_EQ(model.interfaces().size(), 1u) << "loopback is not tracked";

    // A second address: the change event leads to a rebuild; its probes bring it back online.
    const auto online = [&] { return model.activeInterfaces().size() == 1; };
    // Changes to up0 are made from inside the running body, so the change events arrive while the
    // model is monitoring.
    ASSERT_TRUE(ip(*client, "addr add 10.91.0.3/24 dev up0"));
    // Both conditions have to hold at once: after the rebuild the addresses are there before their
    // probes have brought the interface back online.
    ASSERT_TRUE(wait_for([&] { return up0->addresses.size() == 2 && online(); }, 20000));
    EXPECT_TRUE(log.writer->countContaining(
        LogLevel::Info, "[NetworkInterfaces] IP change detected for interface"));

    // The link goes down: no addresses, out of the online list.
    std::size_t before = removed.size();
    // The signal counts are compared with the number taken just before, not with fixed values,
    // because the rebuild for the second address may have emitted some already.
    ASSERT_TRUE(ip(*client, "link set up0 down"));
    // The record outlives the loss of its addresses: up0 can still be read here, and its index
    // matches the one in the last removed signal.
    ASSERT_TRUE(wait_for([&] { return up0->addresses.empty() && !online(); }, 20000));
    EXPECT_GT(removed.size(), before);
    EXPECT_EQ(removed.back().front().toInt(), up0->index);
    EXPECT_FALSE(model.hasInternetConnection());

    // Up again with its default route: online again.
    before = static_cast<std::size_t>(added.size());
    // The link must be up before the route is added, or the gateway cannot be reached. The kernel
    // dropped the default route when the link went down and does not bring it back by itself,
    // hence the second command.
    ASSERT_TRUE(ip(*client, "link set up0 up"));
    ASSERT_TRUE(ip(*client, "route add default via 10.91.0.1 dev up0"));
    ASSERT_TRUE(wait_for(
        [&] { return online() && static_cast<std::size_t>(added.size()) > before; }, 20000));
    EXPECT_TRUE(model.hasInternetConnection());

    // The default route goes: no internet route, out of the list again.
    ASSERT_TRUE(ip(*client, "route del default"));
    // The link is up and still has its addresses, so the missing route is the sole reason for
    // going offline. The model then empties the address list of the record, just as it did for the
    // link that was down.
    ASSERT_TRUE(wait_for(
        [&] {
          return !online() && up0->addresses.empty() &&
                 log.writer->countContaining(LogLevel::Info, "because it has no Internet routes") >
                     0;
        },
        20000));
    model.stopMonitoring();
    // Runs what is still queued while the model, the tables and the event loop exist.
    drain_events();
    ok = true;
  });
  EXPECT_TRUE(ok);
}

// Asks a GatewayFinder for the gateway towards a host and expects exactly one signal in each case,
// either found with the peer's address or failed with a text that names the reason.
TEST_F(NetworkInterfacesNetnsTest, TheGatewayTowardsAHost) {
  const uint16_t listening = public_targets().resolverPort;
  // An empty found means that a failure is expected, and error_part is then a piece of its text.
  // An empty bind leaves the source address to the system.
  struct Case {
    const char* name;
    const char* host;
    uint16_t port;
    const char* bind;
    const char* found;
    const char* error_part;
  };
  const Case cases[] = {
      {"found", "198.51.100.1", listening, "", "10.91.0.1", ""},
      {"found from the uplink's address", "198.51.100.1", listening, "10.91.0.2", "10.91.0.1", ""},
      {"closed port", "198.51.100.1", 1, "", "", "refused"},
      {"failed bind", "198.51.100.1", listening, "192.0.2.77", "", "Cannot bind to 192.0.2.77"},
      // The peer holds no such address and forwards nothing: no answer at all.
      {"time-out", "198.51.100.9", 443, "", "", "time limit"},
  };
  client->run([&] {
    QEventLoop event_dispatcher_for_this_thread;
    RtnetlinkNetworkTables tables;
    for (const Case& c : cases) {
      // A new finder for each case keeps a late signal of one case out of the counts of the next.
      GatewayFinder finder(tables, nullptr, 3000);
      QSignalSpy found(&finder, &GatewayFinder::found);
      QSignalSpy failed(&finder, &GatewayFinder::failed);
      finder.find_default(QString::fromLatin1(c.host), c.port, GatewayFinder::AllowIPv6::No,
                          QHostAddress(QString::fromLatin1(c.bind)));
      // Waits for either signal, so an unexpected outcome shows up in the checks below and not as
      // a timed-out wait. The limit leaves room for the time-out case to end with its own failed
      // signal.
      ASSERT_TRUE(wait_for([&] { return found.size() + failed.size() > 0; }, 20000)) << c.name;
      // Lets queued events run before counting, so a second signal after the first would be
      // noticed.
      drain_events();
      if (*c.found) {
        ASSERT_EQ(found.size(), 1) << c.name;
        EXPECT_EQ(found.front().front().toString(), QString::fromLatin1(c.found)) << c.name;
        EXPECT_TRUE(failed.isEmpty()) << c.name;
      } else {
        ASSERT_EQ(failed.size(), 1) << c.name;
        EXPECT_TRUE(found.isEmpty()) << c.name;
        EXPECT_TRUE(failed.front().front().toString().contains(QString::fromLatin1(c.error_part),
                                                               Qt::CaseInsensitive))
            << c.name << ": " << failed.front().front().toString().toStdString();
      }
    }
  });
  // This line belongs to the "closed port" case, the one that asks for port 1.
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "GatewayFinder find_default: hostname=198.51.100.1, port=1, allow_ipv6=0"));
}

// Reads the tables directly, with no model and no event loop, as these calls return their result
// at once.
TEST_F(NetworkInterfacesNetnsTest, TheTablesOfTheNamespace) {
  client->run([&] {
    RtnetlinkNetworkTables tables;
    bool lo = false;
    bool up0 = false;
    int index = 0;
    for (const SystemInterface& system : tables.interfaces()) {
      if (system.name == QStringLiteral("lo")) lo = system.loopback && system.up;
      if (system.name == QStringLiteral("up0")) {
        // Equal to its own upper-case form means no lower-case letters. This matters because the
        // saved multi-internet choice is matched against the hardware address case-sensitively.
        up0 = system.up && !system.hardwareAddress.isEmpty() &&
              system.hardwareAddress == system.hardwareAddress.toUpper();
        // Kept for the route and metric checks below, which know interfaces by index and not by
        // name.
        index = system.index;
        bool address = false;
        for (const SystemAddress& a : system.addresses) {
          // Collects over the whole list, because the interface may also hold an IPv6 link-local
          // address that the kernel gave it.
          address = address || a.ip == QHostAddress(QStringLiteral("10.91.0.2"));
        }
        EXPECT_TRUE(address);
      }
    }
    EXPECT_TRUE(lo);
    EXPECT_TRUE(up0);
    std::vector<SystemRoute> routes;
    QString error;
    ASSERT_TRUE(tables.routes(routes, error)) << error.toStdString();
    bool defaultRoute = false;
    for (const SystemRoute& r : routes) {
      defaultRoute = defaultRoute || (r.interfaceIndex == index && r.prefixLength == 0 &&
                                      r.gateway == QHostAddress(QStringLiteral("10.91.0.1")));
    }
    EXPECT_TRUE(defaultRoute);
    QHash<int, int> metrics;
    ASSERT_TRUE(tables.interfaceMetrics(metrics, error));
    EXPECT_TRUE(metrics.contains(index));
    EXPECT_TRUE(tables.internetReport().isEmpty()) << "no connection manager in a test namespace";
    ASSERT_TRUE(ip(*client, "link set up0 down"));
    // Asks the tables again instead of reusing the first result, so this also shows that a read
    // reflects the current state.
    for (const SystemInterface& system : tables.interfaces()) {
      if (system.name == QStringLiteral("up0")) EXPECT_FALSE(system.up);
    }
    // The vector still holds the first result, so routes() has to replace the content: an old up0
    // entry left in it would fail the check below.
    ASSERT_TRUE(tables.routes(routes, error));
    for (const SystemRoute& r : routes) {
      EXPECT_NE(r.interfaceIndex, index) << r.destination.toString().toStdString();
    }
  });
}

// The same default route is written in four ways, and the table is expected to give one entry per
// path, each with its own interface and gateway. The ways differ in whether the metric can then be
// changed for one interface.
TEST_F(NetworkInterfacesNetnsTest, DefaultRoutesOverSeveralPathsOrNexthopObjects) {
  // A second uplink; the default route then leaves by both, as a multipath route, over a
  // nexthop object, and over a nexthop group, the last two as the kernel reports them when its
  // nexthop compatibility mode is off (no interface in the route itself).
  std::string error;
  ASSERT_TRUE(testns::add_veth_pair(*client, "up1", *peer, "peer1", error)) << error;
  ASSERT_TRUE(client->add_address("up1", "10.92.0.2/24", error)) << error;
  ASSERT_TRUE(peer->add_address("peer1", "10.92.0.1/24", error)) << error;
  ASSERT_TRUE(testns::run_command(
      *client, {"/usr/sbin/sysctl", "-q", "-w", "net.ipv4.nexthop_compat_mode=0"}));
  // The objects need the addresses and links from above, and the group 1/2 needs both objects, so
  // the order of these commands matters.
  ASSERT_TRUE(ip(*client, "nexthop add id 1 via 10.91.0.1 dev up0"));
  ASSERT_TRUE(ip(*client, "nexthop add id 2 via 10.92.0.1 dev up1"));
  ASSERT_TRUE(ip(*client, "nexthop add id 10 group 1/2"));
  // shared is true where the route is not a plain route of one interface. That includes the
  // nexthop object with a single path, so the number of paths alone does not decide it.
  struct Case {
    const char* name;
    const char* route;
    std::vector<std::pair<const char*, const char*>> paths;  // interface, gateway
    bool shared;
  };
  const Case cases[] = {
      {"one interface", "route add default via 10.91.0.1 dev up0", {{"up0", "10.91.0.1"}}, false},
      {"multipath",
       "route add default nexthop via 10.91.0.1 dev up0 nexthop via 10.92.0.1 dev up1",
       {{"up0", "10.91.0.1"}, {"up1", "10.92.0.1"}},
       true},
      {"nexthop object", "route add default nhid 2", {{"up1", "10.92.0.1"}}, true},
      {"nexthop group",
       "route add default nhid 10",
       {{"up0", "10.91.0.1"}, {"up1", "10.92.0.1"}},
       true},
  };
  client->run([&] {
    RtnetlinkNetworkTables tables;
    // The kernel hands out the indexes, so names are translated at run time.
    QHash<QString, int> indexes;
    for (const SystemInterface& system : tables.interfaces()) indexes[system.name] = system.index;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Removes just the IPv4 default routes, in the first round the one from SetUp(). The
      // connected routes stay, as the next command needs them to reach its gateway.
      ASSERT_TRUE(ip(*client, "-4 route flush exact 0/0"));
      ASSERT_TRUE(ip(*client, c.route));
      std::vector<SystemRoute> routes;
      QString error;
      ASSERT_TRUE(tables.routes(routes, error)) << error.toStdString();
      // Sets are compared because the order in which the paths are reported does not matter.
      std::set<std::pair<int, std::string>> found;
      for (const SystemRoute& r : routes) {
        if (r.prefixLength == 0 && r.destination.protocol() == QAbstractSocket::IPv4Protocol) {
          found.insert({r.interfaceIndex, r.gateway.toString().toStdString()});
        }
      }
      std::set<std::pair<int, std::string>> wanted;
      for (const auto& [name, gateway] : c.paths) {
        wanted.insert({indexes.value(QString::fromLatin1(name)), gateway});
      }
      EXPECT_EQ(found, wanted);
      QHash<int, int> metrics;
      ASSERT_TRUE(tables.interfaceMetrics(metrics, error));
      for (const auto& [name, gateway] : c.paths) {
        EXPECT_TRUE(metrics.contains(indexes.value(QString::fromLatin1(name)))) << name;
      }
      // A path of a shared route is not turned into a plain route of its interface.
      const int first = indexes.value(QString::fromLatin1(c.paths.front().first));
      // Tried on the first path of each row. For "one interface" the metric changes to 77; for the
      // other three the call returns false with an error that contains "shared", since the change
      // would also touch what the route shares.
      const bool changed = tables.setInterfaceMetric(first, 77, error);
      EXPECT_EQ(changed, !c.shared) << error.toStdString();
      if (c.shared) {
        EXPECT_TRUE(error.contains(QStringLiteral("shared"))) << error.toStdString();
      }
    }
  });
}

// The multi-internet order on this system's tables: an uplink with an IPv4 default route, one
// that has only an IPv6 default route and one that is offline (no default route) all take part;
// each default route takes the metric of its interface's place, and the offline one has nothing
// to set.
TEST_F(NetworkInterfacesNetnsTest, PrioritiesSetWhatEachInterfaceHas) {
  std::string error;
  ASSERT_TRUE(testns::add_veth_pair(*client, "up1", *peer, "peer1", error)) << error;
  ASSERT_TRUE(testns::add_veth_pair(*client, "up2", *peer, "peer2", error)) << error;
  // nodad skips duplicate address detection, so the address is usable at once and the default
  // route added below does not depend on waiting for it.
  ASSERT_TRUE(ip(*client, "-6 addr add 2001:db8:71::2/64 dev up1 nodad"));
  ASSERT_TRUE(ip(*peer, "-6 addr add 2001:db8:71::1/64 dev peer1 nodad"));
  ASSERT_TRUE(ip(*client, "-6 route add default via 2001:db8:71::1 dev up1"));
  ASSERT_TRUE(client->add_address("up2", "10.93.0.2/24", error)) << error;
  // Switches multi-internet on for the model; the controller has a switch of its own in its
  // services.
  struct MultiInternetOn : NetworkEnvironment {
    bool isMultiInternetEnabled() const override { return true; }
  } environment;
  bool ok = false;
  std::map<std::string, std::map<int, int>> metrics;  // interface -> family -> metric
  client->run([&] {
    QEventLoop event_dispatcher_for_this_thread;
    RtnetlinkNetworkTables tables;
    NetworkInterfacesModel model(&tables, &environment, nullptr, timing);
    QHash<QString, int> indexes;
    for (const SystemInterface& system : tables.interfaces()) indexes[system.name] = system.index;
    // The records are made by hand and monitoring is not started, so no probe or change event
    // interferes with the order being set.
    std::vector<std::shared_ptr<NetworkInterface>> records;
    for (const char* name : {"up0", "up1", "up2"}) {
      auto record = std::make_shared<NetworkInterface>();
      record->index = indexes.value(QString::fromLatin1(name));
      record->name = QString::fromLatin1(name);
      // An invented address: index 2 gives "02:00:00:00:00:2". It serves as the key of the order
      // below, so it has to differ between the records but need not be the real one.
      record->macAddress = QStringLiteral("02:00:00:00:00:%1").arg(record->index);
      record->setMiEnabled(true);
      records.push_back(record);
    }
    model.setInterfaces(records);
    MultiInternetController::Services services;
    services.model = &model;
    services.tables = &tables;
    services.isEnabled = [] { return true; };
    MultiInternetController controller(services);
    // Interfaces without an online address are included too, as none of these records has any
    // address.
    ASSERT_EQ(model.miInterfaces().size(), 3u);
    QVariantMap order;
    // The values are places, with 1 as the first. The metrics checked at the end follow from them:
    // place 1 gives 10 and place 3 gives 12. Place 2 belongs to up2, which has no default route,
    // so 11 is not used.
    order[records[0]->macAddress] = 3;
    order[records[1]->macAddress] = 1;
    order[records[2]->macAddress] = 2;
    QSignalSpy ended(&controller, &MultiInternetController::networkInterfacesPrioritiesSet);
    ASSERT_TRUE(controller.setNetworkInterfacesPriorities(order));
    // wait() returns true only for a signal that arrives while it waits, so the result has to come
    // after setNetworkInterfacesPriorities() has returned.
    ASSERT_TRUE(ended.wait(10000));
    ok = ended.at(0).at(0).toBool();
    std::vector<SystemRoute> routes;
    QString failure;
    ASSERT_TRUE(tables.routes(routes, failure)) << failure.toStdString();
    // Reads the routes back from the system, so the check is on what the kernel holds and not on
    // what the controller reports.
    for (const SystemRoute& route : routes) {
      if (route.prefixLength != 0) continue;
      metrics[indexes.key(route.interfaceIndex).toStdString()]
             [route.destination.protocol() == QAbstractSocket::IPv4Protocol ? 4 : 6] = route.metric;
    }
  });
  EXPECT_TRUE(ok);
  // A missing entry would be created here with metric 0 and fail the comparison.
  EXPECT_EQ(metrics["up0"][4], 12);
  EXPECT_EQ(metrics["up1"][6], 10);
  // count() is used because operator[] would add the entry it is meant to find absent.
  EXPECT_EQ(metrics.count("up2"), 0u);
  // Having no route to set for up2 is not an error: the result is still true and no error about a
  // metric is logged.
  EXPECT_FALSE(log.writer->countContaining(LogLevel::Error, "metric"));
}

}  // namespace
