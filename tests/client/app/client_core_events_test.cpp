// The client core's reactions: the local server's connection notices and the reports they lead
// to, the driver choice and the proxy's driver errors, the close paths, the service's ends of a
// login, and the memory-usage lines.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/account/account.h"
#include "client/app/app_status.h"
#include "client/app/memory_usage.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/capture/proxy_conn_owner.h"
#include "client/dns/dns_override.h"
#include "client/dns/domain_name_server.h"
#include "client/host/client_base.h"
#include "client/icons/icon_cache.h"
#include "client/netenv/network_interface.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/linux/gnome_key_repeat.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/sim/sim_adapter_dns.h"
#include "client/platform/sim/sim_dns_cache.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_process_memory.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/platform/sim/sim_system_restart.h"
#include "client/proxy/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/quality/event_service.h"
#include "client/remote/remote_config.h"
#include "client/routing/recent_apps.h"
#include "client/shaper/traffic_shaper.h"
#include "client/tweaks/fast_keys.h"
#include "libvelquor/api/api.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/process_information.h"
#include "tests/client/app/core_fixture.h"
#include "tests/client/support/stalling_call.h"
#include "tests/client/support/window_ticks.h"

namespace {

using namespace core_test;

constexpr char kOfflineMarker[] = "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}";

// A connection record over a bridge pool of the logged-in library; the pool never starts.
std::shared_ptr<Connection> make_connection(ClientCore& core, App* app, uint32_t pid,
                                            std::optional<uint64_t> lifetime,
                                            uint8_t protocol = 4) {
  std::shared_ptr<Connection> connection;
  core.clientBase()->run_and_wait([&] {
    libvelquor::CreateConnectionArgs args;
    args.target = app->id();
    args.protocol = protocol;
    args.tcp_routes = 1;
    args.udp_routes = 1;
    args.final_server = libvelquor::FinalServerID(100);
    address_to_host_address(boost::asio::ip::make_address("127.0.0.1"), args.destination);
    args.port = 27015;
    args.process = std::make_shared<libvelquor::ProcessInformation>("game.exe", pid);
    auto result = core.api()->create_bridge_pool(args);
    auto* pool = std::get_if<std::shared_ptr<libvelquor::BridgePool>>(&result);
    if (!pool) return;
    auto owner = std::make_shared<ProxyConnOwner>();
    owner->pid = pid;
    connection = std::make_shared<Connection>(args, *pool, app, owner, false, false, lifetime);
  });
  return connection;
}

// The connection reports of one connection the testbed's event intake received.
// The start (or end) reports of `connection` that reached the testbed's event intake.
std::vector<QJsonObject> sent_reports(bool end, const std::shared_ptr<Connection>& connection) {
  std::vector<QJsonObject> reports;
  for (const std::string& line : testbed().recorded_requests()) {
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    if (record.value("target").toString() != "/event.v1.EventService/AppConnReport") continue;
    const QJsonObject event = record.value("event").toObject();
    if (event.value("connection_id").toString() == connection->uuid &&
        event.value("is_conn_end").toBool() == end) {
      reports.push_back(event);
    }
  }
  return reports;
}

std::size_t count_sent(bool end, const std::shared_ptr<Connection>& connection) {
  return sent_reports(end, connection).size();
}

class ClientCoreEventsTest : public ClientCoreTest {
 protected:
  // A logged-in core with its proxy running; the local server the proxy made.
  void run_proxy() {
    ClientCore& c = make_core();
    QObject::connect(&c, &ClientCore::local_server_is_about_to_start,
                     [this](std::shared_ptr<LocalServer> server) { local_server = server; });
    ASSERT_TRUE(c.start(true));
    ASSERT_TRUE(log_in());
    ASSERT_TRUE(reach_running());
    ASSERT_TRUE(c.startProxy());
    ASSERT_TRUE(local_server);
    // The app with rules runs sessions: it is enabled with an automatic final server.
    App* app = c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp));
    ASSERT_NE(app, nullptr);
    app->switch_to_dynamic_fs_continent(0);
    ASSERT_TRUE(app->enable());
  }

  // Fires a local-server notice where the local server fires them: on the I/O thread.
  template <typename Notice>
  void on_io_thread(Notice notice) {
    core->clientBase()->post(std::move(notice));
  }

  std::shared_ptr<LocalServer> local_server;
};

TEST_F(ClientCoreEventsTest, ConnectionsReportsAndProcessCounts) {
  run_proxy();
  ClientCore& c = *core;
  App* app = c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp));
  ASSERT_NE(app, nullptr);
  QSignalSpy created(&c, &ClientCore::connection_created);
  QSignalSpy closed(&c, &ClientCore::connection_closed);
  QSignalSpy firstOfProcess(&c, &ClientCore::first_app_connection_created);
  QSignalSpy lastOfProcess(&c, &ClientCore::last_app_connection_closed);
  QSignalSpy usage(&c, &ClientCore::usageEvent);

  // Two connections of one process; the second would report only after a long life.
  auto reported = make_connection(c, app, 4242, 5);
  auto shortLived = make_connection(c, app, 4242, 3600000);
  ASSERT_TRUE(reported && shortLived);
  const uint32_t reportedId = reported->id.value();
  const uint32_t shortLivedId = shortLived->id.value();
  on_io_thread([server = local_server, reported, shortLived] {
    server->notify_connection_created(reported);
    server->notify_connection_created(shortLived);
  });
  ASSERT_TRUE(settle([&] { return created.count() == 2; }));
  EXPECT_EQ(firstOfProcess.count(), 1);
  EXPECT_EQ(c.recentApps()->at(0), app) << "a game with a new connection is the most recent";
  EXPECT_EQ(c.findConnection(reportedId), reported);
  EXPECT_EQ(c.connections().size(), 2u);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[Connection #" + std::to_string(reportedId) +
                                                "] Required lifetime to send report is 5 seconds"));
  // One session of the app: one start event.
  ASSERT_EQ(usage.count(), 1);
  EXPECT_EQ(usage.at(0).at(0).toString(), QStringLiteral("OPTIMIZATION_CONNECTION_START_USED"));
  const QVariantMap properties = usage.at(0).at(1).toMap();
  EXPECT_EQ(properties.value(QStringLiteral("app_id")).toUInt(), 5001u);
  EXPECT_EQ(properties.value(QStringLiteral("app_name")).toString(), QStringLiteral("Rule Arena"));
  EXPECT_TRUE(properties.value(QStringLiteral("is_first_connection")).toBool());
  EXPECT_EQ(properties.value(QStringLiteral("screen_name")).toString(), QStringLiteral("unknown"));
  EXPECT_EQ(properties.value(QStringLiteral("network_type")).toString(), QStringLiteral("unknown"))
      << "no interface is active";
  EXPECT_FALSE(c.isFirstConnection()) << "the first start event marks the account's first use";

  ASSERT_TRUE(settle([&] { return count_sent(false, reported) == 1; }));
  EXPECT_TRUE(reported->start_report_sent);
  // The report names the signed-in account's country.
  const std::vector<QJsonObject> starts = sent_reports(false, reported);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts.front().value("user_country_name").toString(), QStringLiteral("Germany"))
      << QJsonDocument(starts.front()).toJson().toStdString();

  on_io_thread([server = local_server, reported, shortLived] {
    server->notify_connection_closing(reported);
    server->notify_connection_closing(shortLived);
    server->notify_connection_closed(reported);
  });
  ASSERT_TRUE(settle([&] { return closed.count() == 1; }));
  ASSERT_TRUE(settle([&] { return count_sent(true, reported) == 1; }));
  EXPECT_EQ(count_sent(true, shortLived), 0u) << "no end report without a start report";
  EXPECT_EQ(lastOfProcess.count(), 0) << "the process still has a connection";
  EXPECT_TRUE(reported->closed_at.has_value());

  shortLived->closed = true;
  on_io_thread(
      [server = local_server, shortLived] { server->notify_connection_closed(shortLived); });
  ASSERT_TRUE(settle([&] { return lastOfProcess.count() == 1; }));
  EXPECT_EQ(lastOfProcess.at(0).at(0).toUInt(), 4242u);
  EXPECT_TRUE(c.connections().empty());
  EXPECT_EQ(count_sent(false, shortLived), 0u);

  // A close for a connection that is not listed changes nothing.
  c.on_connection_closed(shortLived);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Warning,
      "[Connections] Closed connection " + std::to_string(shortLivedId) + " not found"));
  EXPECT_EQ(lastOfProcess.count(), 1);
}

// The usage events tell what carries the traffic of the first interface that reaches the
// internet, as the system tells it: "ethernet", "wifi", or "unknown" for any other medium.
TEST_F(ClientCoreEventsTest, UsageEventsTellTheMediumOfTheInterfaceInUse) {
  auto& tables = static_cast<SimNetworkTables&>(*platform.network_tables);
  SystemInterface uplink;
  uplink.index = 2;
  uplink.name = uplink.humanReadableName = QStringLiteral("wlan0");
  uplink.hardwareAddress = QStringLiteral("AA:00:00:00:00:02");
  uplink.up = uplink.running = true;
  uplink.medium = InterfaceMedium::wireless;
  SystemAddress address;
  address.ip = QHostAddress(QStringLiteral("198.51.100.2"));
  address.prefixLength = 24;
  uplink.addresses.push_back(address);
  SystemRoute internet;
  internet.interfaceIndex = 2;
  internet.destination = QHostAddress(QStringLiteral("0.0.0.0"));
  tables.setInterfaces({uplink});
  tables.setRoutes({internet});
  tables.setInternetReport({{2, {true, false}}});
  run_proxy();
  ClientCore& c = *core;
  ASSERT_TRUE(settle([&] { return c.networkInterfaces()->firstActiveInterface() != nullptr; }));

  App* app = c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp));
  QSignalSpy usage(&c, &ClientCore::usageEvent);
  auto connection = make_connection(c, app, 4242, 3600000);
  ASSERT_TRUE(connection);
  on_io_thread(
      [server = local_server, connection] { server->notify_connection_created(connection); });
  ASSERT_TRUE(settle([&] { return usage.count() == 1; }));
  EXPECT_EQ(usage.at(0).at(1).toMap().value(QStringLiteral("network_type")).toString(),
            QStringLiteral("wifi"));

  // The uplink replaced by one of another medium, as the system tells it.
  const std::vector<std::pair<InterfaceMedium, const char*>> media = {
      {InterfaceMedium::wired, "ethernet"},
      {InterfaceMedium::mobile, "unknown"},
      {InterfaceMedium::virtual_link, "unknown"},
      {InterfaceMedium::unknown, "unknown"},
      {InterfaceMedium::wireless, "wifi"}};
  for (const auto& [medium, type] : media) {
    ++uplink.index;
    uplink.hardwareAddress =
        QStringLiteral("AA:00:00:00:00:%1").arg(uplink.index, 2, 10, QChar('0'));
    uplink.medium = medium;
    internet.interfaceIndex = uplink.index;
    tables.setInterfaces({uplink});
    tables.setRoutes({internet});
    tables.setInternetReport({{uplink.index, {true, false}}});
    c.networkInterfaces()->rediscoverIfMonitoring();
    ASSERT_TRUE(settle([&] {
      const auto first = c.networkInterfaces()->firstActiveInterface();
      return first && first->index == uplink.index;
    })) << type;
    EXPECT_EQ(c.networkType(), QLatin1String(type));
  }
  // No interface that reaches the internet.
  tables.setInternetReport({});
  tables.setRoutes({});
  c.networkInterfaces()->rediscoverIfMonitoring();
  ASSERT_TRUE(settle([&] { return c.networkInterfaces()->firstActiveInterface() == nullptr; }));
  EXPECT_EQ(c.networkType(), QStringLiteral("unknown"));
}

TEST_F(ClientCoreEventsTest, RejectionsAndHighRoundTrips) {
  run_proxy();
  QSignalSpy notifications(&errors, &ErrorInterface::displayNotification);
  on_io_thread([server = local_server] {
    server->notify_connection_rejected(nullptr, kOfflineMarker);
    server->notify_connection_rejected(nullptr, "Refused");
    server->notify_high_rtt();
  });
  // The I/O thread may still be between the notices when the first ones arrive: wait for both
  // kinds to have come.
  ASSERT_TRUE(
      settle([&] { return core->trafficShaper()->hasPingSpikes() && notifications.count() >= 1; }));
  drain_events();
  ASSERT_EQ(notifications.count(), 1) << "an offline final server shows nothing";
  EXPECT_EQ(notifications.at(0).at(0).toString(), QStringLiteral("Connected rejected"));
  EXPECT_EQ(notifications.at(0).at(1).toString(), QStringLiteral("Refused"));
  EXPECT_EQ(notifications.at(0).at(2).toString(), QStringLiteral("error"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "BS notified that used FS is offline"));
}

TEST_F(ClientCoreEventsTest, StoppingTheProxyClosesItsConnectionsAndEndsTheSessions) {
  run_proxy();
  ClientCore& c = *core;
  App* app = c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp));
  QSignalSpy usage(&c, &ClientCore::usageEvent);
  QSignalSpy lastOfProcess(&c, &ClientCore::last_app_connection_closed);
  auto connection = make_connection(c, app, 77, std::nullopt);
  ASSERT_TRUE(connection);
  on_io_thread(
      [server = local_server, connection] { server->notify_connection_created(connection); });
  ASSERT_TRUE(settle([&] { return c.connections().size() == 1; }));

  QSignalSpy stopped(&c, &ClientCore::proxy_stopped);
  clear_dialogs();
  c.stopProxy(true);  // no live connection object but this test's: the question is asked
  EXPECT_TRUE(errors.isDialogShown());
  errors.rightButtonClicked();
  ASSERT_TRUE(settle([&] { return stopped.count() == 1; }));
  EXPECT_TRUE(c.connections().empty());
  EXPECT_EQ(lastOfProcess.count(), 1);
  ASSERT_GE(usage.count(), 2);
  EXPECT_EQ(usage.last().at(0).toString(), QStringLiteral("OPTIMIZATION_CONNECTION_FINISH_USED"));
  EXPECT_EQ(usage.last().at(1).toMap().value(QStringLiteral("duration_in_minutes")).toUInt(), 0u);
}

// Whether the library has closed the connection's bridge pool (asked on its I/O thread).
bool pool_closed(ClientCore& core, const std::shared_ptr<Connection>& connection) {
  bool closed = false;
  core.clientBase()->run_and_wait([&] { closed = connection->bridge_pool->is_closed(); });
  return closed;
}

TEST_F(ClientCoreEventsTest, TheProxyRunGetsTheLoginsDnsServicesAndEnvironment) {
  // The run starts on the packet filter alone; the flow filter comes later.
  probes().flow_filter_installed = false;
  probes().flow_filter_running = false;
  run_proxy();
  ClientCore& c = *core;
  ASSERT_TRUE(c.dnsTracker());
  EXPECT_GE(static_cast<SimDnsCache&>(*platform.dns_cache).flushes.load(), 1)
      << "the tracker clears the system's DNS cache as it is made";
  EXPECT_NE(c.dnsOverride(), nullptr) << "made once the remote configuration settled";

  // The local server's environment follows the core: the shaper of this start, multi-internet.
  ASSERT_TRUE(local_server->high_rtt_detection_active && local_server->multi_internet_enabled);
  EXPECT_FALSE(local_server->high_rtt_detection_active());
  EXPECT_FALSE(c.trafficShaper()->set_enabled(true)) << "no shaping on the packet-filter driver";
  EXPECT_FALSE(local_server->high_rtt_detection_active());
  // The flow filter becomes the method: the shaper of this start switches on.
  forget_divert_driver_detection_for_testing();
  probes().flow_filter_installed = true;
  detect_divert_drivers(*platform.divert_driver_probes, {});
  storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
  ASSERT_TRUE(c.trafficShaper()->set_enabled(true));
  // Spikes are looked for only while the shaper shapes on a slow connection alone: one that
  // always shapes has no spike to show.
  c.trafficShaper()->set_only_on_slow(false);
  EXPECT_FALSE(local_server->high_rtt_detection_active());
  c.trafficShaper()->set_only_on_slow(true);
  EXPECT_TRUE(local_server->high_rtt_detection_active());
  EXPECT_FALSE(local_server->multi_internet_enabled());
}

TEST_F(ClientCoreEventsTest, ZombieCloserGetsTheAnnouncedTcpConnections) {
  options.zombie_pass_interval = std::chrono::hours(1);  // passes run when the test says
  run_proxy();
  ClientCore& c = *core;
  ZombieConnCloser* closer = c.zombieConnCloser();
  ASSERT_NE(closer, nullptr);
  App* app = c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp));
  const auto loopback = boost::asio::ip::make_address("127.0.0.1");
  auto& tables = static_cast<SimSocketTables&>(*platform.socket_tables);

  // Two TCP flows of one process: the game still holds the first, the second is gone.
  auto alive = make_connection(c, app, 4242, std::nullopt, 2);
  auto gone = make_connection(c, app, 4242, std::nullopt, 2);
  ASSERT_TRUE(alive && gone);
  alive->set_source(loopback, 50001);
  gone->set_source(loopback, 50002);
  tables.add_tcp({loopback, 50001, loopback, 27015, TcpRowState::established, 4242});
  QSignalSpy created(&c, &ClientCore::connection_created);
  on_io_thread([server = local_server, alive, gone] {
    server->notify_connection_created(alive);
    server->notify_connection_created(gone);
  });
  ASSERT_TRUE(settle([&] { return created.count() == 2; }));

  closer->close_zombie_connections(SocketIpVersion::v4);
  ASSERT_TRUE(settle([&] { return pool_closed(c, gone); }));
  EXPECT_FALSE(pool_closed(c, alive));

  // The closer goes with the proxy.
  QPointer<ZombieConnCloser> watched(closer);
  QSignalSpy stopped(&c, &ClientCore::proxy_stopped);
  c.stopProxy(false);
  ASSERT_TRUE(settle([&] { return stopped.count() == 1 && watched.isNull(); }));
  EXPECT_EQ(c.zombieConnCloser(), nullptr);
}

TEST_F(ClientCoreTest, TheDnsOverrideAsksAboutTheProvidersThePageOffers) {
  // The command line's resolvers stand in for the built-in providers, as on the DNS page.
  options.dns_providers = {{"Google", "127.0.0.53", "127.0.0.54", true}};
  auto& adapters = static_cast<SimAdapterDns&>(*platform.adapter_dns);
  ASSERT_FALSE(adapters.adapters.empty());
  adapters.adapters.front().settings = {false, "127.0.0.53,127.0.0.54", {}};
  ClientCore& c = make_core();
  // Asked off the window's thread, as the override asks it: the adapters answer over the bus.
  const auto in_use = [&c] {
    return std::async(std::launch::async, [&c] { return c.dnsOptimizerServerInUse(); }).get();
  };
  EXPECT_TRUE(in_use());
  adapters.adapters.front().settings = {false, "8.8.8.8,8.8.4.4", {}};
  EXPECT_FALSE(in_use()) << "the built-in table's servers are not offered here";
}

TEST_F(ClientCoreTest, DnsTrackerAndOverrideLiveFromLoginToLogout) {
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  EXPECT_FALSE(c.dnsTracker()) << "no tracker before a login";
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  std::weak_ptr<DomainNameServer> tracker = c.dnsTracker();
  ASSERT_FALSE(tracker.expired());
  EXPECT_EQ(c.domain_names(), c.dnsTracker()) << "the apps read the login's tracker";
  QPointer<DnsOverride> override = c.dnsOverride();
  ASSERT_FALSE(override.isNull());
  EXPECT_FALSE(override->enabled()) << "without the account's country no override server applies";

  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1 && override.isNull(); }));
  // Stopped off the window's thread: released once its resolver has ended.
  EXPECT_TRUE(settle([&] { return tracker.expired(); }))
      << "the logout stops and releases the tracker";
  EXPECT_EQ(c.dnsOverride(), nullptr);

  // The next login has its own.
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  EXPECT_TRUE(c.dnsTracker());
  EXPECT_NE(c.dnsOverride(), nullptr);
}

// A logout while the routing library's I/O thread or the DNS tracker's resolver is busy (a name
// resolution that has not answered): the window's timer ticks on through the logout, which
// stops them on a thread of its own, and the next session starts as it did.
TEST_F(ClientCoreTest, ALogoutNeverWaitsForTheLibrarysOrTheResolversThread) {
  for (const bool resolver : {false, true}) {
    SCOPED_TRACE(resolver ? "the resolver" : "the library's thread");
    StallingCall resolution;
    options.dns_resolver = nullptr;
    if (resolver) {
      options.dns_resolver = [&](const std::string&) -> std::optional<std::string> {
        resolution();
        return std::nullopt;
      };
    }
    ClientCore& c = make_core();
    ASSERT_TRUE(c.start(true));
    ASSERT_TRUE(log_in());
    ASSERT_TRUE(reach_running());
    // The tracker resolves a name as long as its record is held.
    std::shared_ptr<domain_name_server::SimpleRecord> record;
    if (resolver) {
      record = c.dnsTracker()->resolve_domain_name("game.example");
    } else {
      c.clientBase()->post([&] { resolution(); });
    }
    // Busy before the logout begins: a logout that came first would stop the thread before it
    // took the call (under load the resolver's thread had not begun when the stop ended it).
    ASSERT_TRUE(resolution.wait_until_called(1, std::chrono::seconds(30)))
        << "the thread never took the call";
    QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
    EXPECT_TRUE(window_ticks_through(
        [&](std::chrono::milliseconds limit) { return resolution.wait_until_called(1, limit); },
        [&] { resolution.release(); }, [&] { c.requestLogout(false); }))
        << "the logout waited for the busy thread";
    EXPECT_EQ(loggedOut.count(), 1);
    EXPECT_TRUE(settle([&] { return c.isCoreStarted(); }))
        << "the core did not start again after the logout";
    login.reset();
    core.reset();
    drain_events();
  }
  options.dns_resolver = nullptr;
}

// A logout while a read of the login's waits for the library's busy thread (the start's progress,
// read on a worker): the window's timer ticks on through the logout, which stops the host before
// the login hears of it and does not wait for the read, and the next session starts as it did.
TEST_F(ClientCoreTest, ALogoutNeverWaitsForALoginsReadOfTheLibrary) {
  StallingCall busy;
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  c.clientBase()->post([&] { busy(); });
  ASSERT_TRUE(busy.wait_until_called(1, std::chrono::seconds(30)));
  ASSERT_TRUE(
      login->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
  // The progress read has asked the busy thread and waits for it (its wait tells the log).
  ASSERT_TRUE(settle([&] {
    return log.writer->countContaining(LogLevel::Debug, "pollProgress") > 0;
  })) << "the login's progress read never waited for the library's thread";
  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  EXPECT_TRUE(window_ticks_through([](std::chrono::milliseconds) { return true; },
                                   [&] { busy.release(); }, [&] { c.requestLogout(false); }))
      << "the logout waited for the login's read";
  EXPECT_EQ(loggedOut.count(), 1);
  EXPECT_TRUE(settle([&] { return c.isCoreStarted(); }))
      << "the core did not start again after the logout";
}

struct DriverCase {
  const char* name;
  const char* preference;
  bool packet_filter;
  bool flow_filter;
  std::optional<DivertDriver> expected;
  const char* stored;
  int changes;
};

TEST_F(ClientCoreTest, DriverChoiceWithFallback) {
  const DriverCase cases[] = {
      {"auto falls back without storing", "auto", true, false, DivertDriver::WinpkFilter, "auto",
       0},
      {"a stored preference follows the fallback", "nfsdk", true, false, DivertDriver::WinpkFilter,
       "winpkf", 1},
      {"the flow filter when the packet filter is missing", "winpkf", false, true,
       DivertDriver::NetFilterSdk, "nfsdk", 1},
      {"a usable preference holds", "winpkf", true, true, DivertDriver::WinpkFilter, "winpkf", 0},
      {"auto without a remote configuration is the flow filter", "auto", true, true,
       DivertDriver::NetFilterSdk, "auto", 0},
      {"no driver at all", "auto", false, false, std::nullopt, "auto", 0},
  };
  for (const DriverCase& row : cases) {
    SCOPED_TRACE(row.name);
    core.reset();
    forget_divert_driver_detection_for_testing();
    probes().packet_filter_device = row.packet_filter;
    probes().flow_filter_installed = row.flow_filter;
    probes().flow_filter_running = false;
    storage.packet_redirection.method2.set_value(QString::fromLatin1(row.preference));
    ClientCore& c = make_core();
    QSignalSpy changed(&c, &ClientCore::divertDriverChanged);
    EXPECT_EQ(c.divertDriver(), row.expected);
    EXPECT_EQ(c.divertDriver(), row.expected) << "a second call gives the same answer";
    EXPECT_EQ(storage.packet_redirection.method2.value(), QString::fromLatin1(row.stored));
    EXPECT_EQ(changed.count(), row.changes);
  }
}

TEST_F(ClientCoreTest, DriverErrorsSwitchOnceAndTheFallbackHolds) {
  probes().flow_filter_installed = true;
  storage.packet_redirection.method2.set_value(QStringLiteral("winpkf"));
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  QSignalSpy notifications(&errors, &ErrorInterface::displayNotification);
  QSignalSpy usage(&c, &ClientCore::usageEvent);

  // A firewall on the packet filter: the flow filter is stored and chosen.
  c.onProxyError(ProxyErrorCode(1));
  EXPECT_EQ(storage.packet_redirection.method2.value(), QStringLiteral("nfsdk"));
  ASSERT_EQ(usage.count(), 1);
  EXPECT_EQ(usage.at(0).at(1).toMap().value(QStringLiteral("network_driver")).toString(),
            QStringLiteral("winpktfilter"));
  drain_events();
  c.stopProxy(false);
  ASSERT_TRUE(settle([&] { return c.proxy() == nullptr; }));

  // A bad flow-filter version goes back to the packet filter and stays there on a firewall.
  c.onProxyError(ProxyErrorCode(2));
  EXPECT_EQ(storage.packet_redirection.method2.value(), QStringLiteral("winpkf"));
  const int before = notifications.count();
  c.onProxyError(ProxyErrorCode(1));
  EXPECT_EQ(storage.packet_redirection.method2.value(), QStringLiteral("winpkf"));
  ASSERT_EQ(notifications.count(), before + 1);
  EXPECT_EQ(notifications.last().at(1).toString(), QStringLiteral("Firewall blocked Velquor."));
}

TEST_F(ClientCoreTest, MultiInternetNeedsTheFlowFilter) {
  probes().flow_filter_installed = true;
  probes().packet_filter_device = true;
  storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
  ClientCore& c = make_core();
  EXPECT_TRUE(c.setMultiInternetEnabled(true));
  EXPECT_FALSE(c.setMultiInternetEnabled(true)) << "no change";
  EXPECT_TRUE(storage.replication.is_enabled.value());
  emit c.divertDriverChanged(DivertDriver::WinpkFilter);
  EXPECT_FALSE(c.isMultiInternetEnabled());
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "Disabling multi-internet, as the driver changed"));
  storage.packet_redirection.method2.set_value(QStringLiteral("winpkf"));
  EXPECT_FALSE(c.setMultiInternetEnabled(true));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "Cannot enable multi-internet: it needs the process routing "
                                   "method, which is not in use"));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error, "WFP"), 0u);
}

// With multi-internet on, a login's start goes through the interfaces' discovery, and says so.
TEST_F(ClientCoreTest, MultiInternetStartsGoThroughTheInterfaceDiscovery) {
  probes().flow_filter_installed = true;
  storage.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
  ClientCore& c = make_core();
  ASSERT_TRUE(c.setMultiInternetEnabled(true));
  QSignalSpy statuses(&c, &ClientCore::statusChanged);
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  std::vector<AppStatus> seen;
  for (const QList<QVariant>& change : statuses) seen.push_back(change.at(0).value<AppStatus>());
  const auto at = [&](AppStatus status) { return std::find(seen.begin(), seen.end(), status); };
  ASSERT_NE(at(AppStatus::discover_network_interfaces), seen.end());
  EXPECT_LT(at(AppStatus::loading_apps), at(AppStatus::discover_network_interfaces));
  EXPECT_LT(at(AppStatus::discover_network_interfaces), at(AppStatus::network_map));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info,
                                   "Waiting for multi-internet interfaces discovery to finish..."));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "App status: discover_network_interfaces"));
}

// A closing program cancels the icon downloads still running and waits for them to end before it
// quits; a plain logout does not wait.
TEST_F(ClientCoreTest, AClosingLogoutCancelsTheIconDownloadsAndWaitsForThem) {
  // A server that takes the connection and never answers: the download stays in flight.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  clear_dialogs();
  const std::shared_ptr<IconCache> icons = c.iconCache();
  ASSERT_TRUE(icons);
  icons->download(libvelquor::AppID(kPlainApp), QStringLiteral("hash"),
                  QStringLiteral("http://127.0.0.1:%1/icon.png").arg(silent.serverPort()));
  ASSERT_EQ(icons->running_count(), 1);
  ASSERT_TRUE(settle([&] { return silent.hasPendingConnections(); }));

  c.requestClose(true, false);
  ASSERT_TRUE(settle([&] { return quits == 1; }));
  EXPECT_EQ(icons->running_count(), 0);
  // In this order, from the close on.
  const auto lines = log.writer->snapshot();
  auto at = lines.begin();
  for (const char* text :
       {"Canceling cache active downloads...", "Icon cache completed...", "Logout"}) {
    at = std::find(at, lines.end(), std::make_pair(LogLevel::Debug, std::string(text)));
    ASSERT_NE(at, lines.end()) << text;
  }
}

// The program's end gives the user's own key repeat back before it calls off what it waits for,
// which ends every run of a program: GNOME's settings (the real gsettings, over a key-file
// backend in the test's folder) hold the user's values again once the close and the core's end
// are over.
TEST_F(ClientCoreTest, TheEndGivesTheUsersKeyRepeatBackBeforeItCallsOffTheRuns) {
  class RunsCalledOff : public ProgramEndWaits {
   public:
    explicit RunsCalledOff(ProcessCommandRunner& runs) : runs_(runs) {}
    void call_off() override { runs_.call_off_runs(); }

   private:
    ProcessCommandRunner& runs_;
  };
  GnomeKeyRepeat::Places places;
  places.environment = {QStringLiteral("GSETTINGS_BACKEND=keyfile"),
                        QStringLiteral("XDG_CONFIG_HOME=") + folder.filePath("gnome")};
  ProcessCommandRunner lookingRuns;
  GnomeKeyRepeat looking(lookingRuns, places);
  if (looking.absence() != FilterKeys::Absence::none) GTEST_SKIP() << "no GNOME schemas here";
  // The test's own looks run the tool off the window's thread, as the program does.
  const auto on_a_worker = [](const std::function<std::uint32_t()>& look) {
    std::uint32_t error = 0;
    std::thread worker([&] { error = look(); });
    worker.join();
    return error;
  };
  const FilterKeysSettings own{0x3, 0, 400, 25, 0};
  ASSERT_EQ(on_a_worker([&] { return looking.set(own); }), 0u);
  ProcessCommandRunner runs;
  platform.filter_keys = std::make_unique<GnomeKeyRepeat>(runs, places);
  platform.program_end_waits = std::make_unique<RunsCalledOff>(runs);
  storage.general.quick_keys.set_value(true);
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(settle([&] {
    const std::shared_ptr<FastKeys> keys = c.fastKeys();
    return keys && keys->isEnabled();
  }));
  FilterKeysSettings now;
  ASSERT_EQ(on_a_worker([&] { return looking.get(&now); }), 0u);
  ASSERT_EQ(now.delay_ms, 170u) << "the program's repeat is in force";

  c.requestClose(true, false);
  ASSERT_TRUE(settle([&] { return quits == 1; }));
  login.reset();
  core.reset();
  drain_events();
  ASSERT_EQ(on_a_worker([&] { return looking.get(&now); }), 0u);
  EXPECT_EQ(now, own) << "the program's repeat stayed in force: delay " << now.delay_ms
                      << ", interval " << now.repeat_ms;
  EXPECT_EQ(storage.fps_boost.quick_keys_kept.value(), QString());
}

TEST_F(ClientCoreTest, RebootCheckStartsTheMarkerByItsFullPath) {
  auto& restart = static_cast<SimSystemRestart&>(*platform.system_restart);
  ClientCore& c = make_core();
  EXPECT_TRUE(c.startRebootRequiredCheck());
  EXPECT_EQ(restart.recorded, QStringList{"start /opt/velquor/velquor_reboot_required"});
  restart.pending = true;
  EXPECT_TRUE(c.startRebootRequiredCheck()) << "the cache was cleared, the system is asked again";
  EXPECT_TRUE(c.startRebootRequiredCheck());
  EXPECT_EQ(restart.recorded.size(), 1) << "a pending restart needs no marker";
}

TEST_F(ClientCoreTest, CloseAsksForTheSurveyThenQuits) {
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  QSignalSpy survey(&c, &ClientCore::npsCloseModalRequested);
  QSignalSpy tray(&c, &ClientCore::minimizeToTrayRequested);

  // Minimising: the survey first, then the window goes to the tray and nothing stops.
  c.requestClose(false, true);
  EXPECT_EQ(survey.count(), 1);
  c.resumeShutdown();
  EXPECT_EQ(tray.count(), 1);
  EXPECT_EQ(quits, 0);

  // With a live connection the stop is confirmed first; a refusal closes nothing.
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  clear_dialogs();
  auto live =
      make_connection(c, c.appsRegistry()->find_app(libvelquor::AppID(kRuleApp)), 1, std::nullopt);
  ASSERT_TRUE(live);
  c.requestClose(false, false);
  EXPECT_TRUE(errors.isDialogShown());
  errors.leftButtonClicked();
  EXPECT_EQ(survey.count(), 1);
  c.requestClose(false, false);
  errors.rightButtonClicked();
  EXPECT_EQ(survey.count(), 2);
  live.reset();

  c.clearNpsClosePending();
  ASSERT_TRUE(settle([&] { return quits == 1; }));
  EXPECT_FALSE(c.isCoreStarted());
}

TEST_F(ClientCoreTest, ExpiredAuthenticationLogsOutAndRestarts) {
  options.authentication_expired_interval = 10ms;
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  QSignalSpy restarted(&c, &ClientCore::restarted);
  QSignalSpy reuse(&errors, &ErrorInterface::reuseDetected);
  c.onAuthenticationExpired();
  c.onAuthenticationExpired();
  ASSERT_TRUE(settle([&] { return reuse.count() == 1; }));
  EXPECT_EQ(restarted.count(), 1);
  EXPECT_EQ(c.status(), AppStatus::started);
  drain_events();
  EXPECT_EQ(restarted.count(), 1) << "the timer went with the logout";
}

TEST_F(ClientCoreTest, ExpiredPasswordIsToldOnceAfterTheRestart) {
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  QSignalSpy expired(&c, &ClientCore::passwordExpired);
  QSignalSpy notifications(&errors, &ErrorInterface::displayNotification);
  c.onPasswordExpired();
  ASSERT_TRUE(settle([&] { return expired.count() == 1; }));
  EXPECT_EQ(notifications.count(), 1);
  EXPECT_EQ(notifications.at(0).at(2).toString(), QStringLiteral("warning"));

  ASSERT_TRUE(log_in());
  ASSERT_TRUE(reach_running());
  QSignalSpy loggedOut(&c, &ClientCore::loggedOut);
  c.requestLogout(false);
  ASSERT_TRUE(settle([&] { return loggedOut.count() == 1; }));
  EXPECT_EQ(expired.count(), 1);
}

TEST(AppStatusNames, EveryStatusHasItsName) {
  const std::pair<AppStatus, const char*> names[] = {
      {AppStatus::initialized, "initialized"},
      {AppStatus::started, "started"},
      {AppStatus::login, "login"},
      {AppStatus::loading_apps, "loading_apps"},
      {AppStatus::discover_network_interfaces, "discover_network_interfaces"},
      {AppStatus::network_map, "network_map"},
      {AppStatus::waiting_remote_config, "waiting_remote_config"},
      {AppStatus::running, "running"},
      {AppStatus::do_logout, "do_logout"},
      {AppStatus::logout, "logout"},
      {static_cast<AppStatus>(42), "unknown"},
  };
  for (const auto& [status, name] : names) EXPECT_STREQ(app_status_name(status), name);
}

TEST(MemoryUsage, SizeAndDifferenceTexts) {
  const std::pair<uint64_t, const char*> sizes[] = {
      {1023, "0.999 KB"}, {1024, "1.00 KB"}, {1048576, "1.00 MB"}, {1610612736, "1.50 GB"}};
  for (const auto& [bytes, text] : sizes) EXPECT_EQ(memory_size_text(bytes), text) << bytes;
  EXPECT_EQ(memory_difference_text(4096, 4096), "");
  EXPECT_EQ(memory_difference_text(4096, 2048), " (-2.00 KB)");
  EXPECT_EQ(memory_difference_text(0, 512), " (+0.500 KB)");
  EXPECT_EQ(memory_difference_text(0, 3 * 1048576), " (+3.00 MB)");
  EXPECT_EQ(count_difference_text(5, 7), " (+2)");
  EXPECT_EQ(count_difference_text(7, 5), " (-2)");
  EXPECT_EQ(count_difference_text(7, 7), "");
}

TEST_F(ClientCoreTest, MemoryUsageLinesAgainstTheLastReading) {
  auto& memory = static_cast<SimProcessMemory&>(*platform.process_memory);
  ProcessMemoryCounters first;
  first.page_fault_count = 10;
  first.working_set = 2048;
  ProcessMemoryCounters second = first;
  second.working_set = 0;
  memory.readings = {first, second, std::nullopt};
  ClientCore& c = make_core();

  c.printMemoryUsage();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "Memory usage: 2.00 KB\n"), 1u);
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "PageFaultCount             : 10 (+10)"),
            1u)
      << "the first reading has grown from nothing";
  c.printMemoryUsage();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug,
                                        "WorkingSetSize             : 0.000 KB (-2.00 KB)"),
            1u);
  c.printMemoryUsage();
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Cannot get memory process informations"));
}

}  // namespace

namespace {

TEST_F(ClientCoreTest, WebServiceAndPortalAddresses) {
  ClientCore& c = make_core();
  QString host;
  int port = 0;
  c.webServiceHostPort(host, port);
  EXPECT_FALSE(host.isEmpty()) << "a built-in address before any endpoint is known";
  EXPECT_EQ(port, 443);

  c.setWebServiceEndpoints({});
  EXPECT_TRUE(c.webServiceEndpoints().empty());
  EXPECT_EQ(c.remoteConfig(), nullptr) << "no endpoints, no remote configuration";

  // The remote configuration's fetch starts too; nothing listens on these ports.
  c.setWebServiceEndpoints({{"localhost", 1}, {"localhost", 2}});
  EXPECT_EQ(c.webServiceUrl(), QStringLiteral("https://localhost:1"));
  c.webServiceHostPort(host, port);
  EXPECT_EQ(host, QStringLiteral("localhost"));
  EXPECT_EQ(port, 1);
  EXPECT_NE(c.remoteConfig(), nullptr);
  EXPECT_TRUE(c.portalApiViaWscdn()) << "until a configuration turns it off";
  EXPECT_TRUE(c.portalApiBaseUrl().startsWith(QStringLiteral("https://localhost:1/")));
}

TEST_F(ClientCoreTest, FirstConnectionIsRememberedPerAccount) {
  storage.state.first_connection_done_ids.set_value(QStringLiteral(R"({"5@other":true})"));
  ClientCore& c = make_core();
  auto account = std::make_shared<Account>();
  account->user_id = 7;
  account->hwid = "machine";
  c.login_started(account);
  c.loadFirstConnectionState();
  EXPECT_TRUE(c.isFirstConnection());
  c.markFirstConnectionDone();
  EXPECT_FALSE(c.isFirstConnection());
  const QString stored = storage.state.first_connection_done_ids.value();
  EXPECT_EQ(stored, QStringLiteral(R"({"5@other":true,"7@machine":true})"));
  c.markFirstConnectionDone();
  EXPECT_EQ(storage.state.first_connection_done_ids.value(), stored);
  c.loadFirstConnectionState();
  EXPECT_FALSE(c.isFirstConnection()) << "the next login of the account knows it";
}

}  // namespace
