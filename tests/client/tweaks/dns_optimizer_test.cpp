// The DNS optimizer ranking DNS peers on loopback addresses (fast, slow, silent) with real
// queries, and switching the adapters of the simulated adapter layer and giving them back what
// they had.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "client/platform/linux/resolved_adapter_dns.h"
#include "client/platform/make_platform.h"
#include "client/platform/sim/sim_adapter_dns.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/dns_optimizer.h"
#include "tests/client/platform/private_bus.h"
#include "tests/client/platform/resolved_stand_in.h"
#include "tests/client/support/log_capture.h"
#include "tests/client/support/loopback_dns_peer.h"
#include "tests/client/support/stalling_call.h"
#include "tests/client/support/window_ticks.h"

namespace {

using namespace std::chrono_literals;

// The settings of this machine's loopback link through systemd-resolved (a stand-in here),
// listed as the one active adapter; counts the answers to the reads of its settings.
class LoopbackOverResolved : public AdapterDns {
 public:
  explicit LoopbackOverResolved(ResolvedAdapterDns& resolved) : resolved_(resolved) {}

  std::optional<std::vector<Adapter>> active_adapters() override {
    return std::vector<Adapter>{{"lo", "Loopback"}};
  }
  std::optional<Settings> interface_settings(const std::string& id, uint32_t* error) override {
    std::optional<Settings> settings = resolved_.interface_settings(id, error);
    ++answered;
    return settings;
  }
  uint32_t set_interface_settings(const std::string& id, const Settings& settings) override {
    return resolved_.set_interface_settings(id, settings);
  }
  std::optional<std::pair<std::string, std::string>> system_servers(uint32_t* error) override {
    return resolved_.system_servers(error);
  }
  bool doh_supported() override { return false; }
  bool changeable() override { return resolved_.changeable(); }

  std::atomic<int> answered{0};

 private:
  ResolvedAdapterDns& resolved_;
};

class DnsOptimizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
    adapters.adapters.push_back(
        {{"eth0", "Ethernet"}, true, {false, "10.0.0.53,10.0.0.54", {}}, ""});
    adapters.adapters.push_back({{"wlan0", "Wi-Fi"}, true, {true, "", {}}, "192.168.1.1"});
    adapters.adapters.push_back({{"tun0", "VPN"}, false, {true, "", {}}, ""});
  }

  DnsOptimizer::Environment environment(uint16_t port = 53) {
    DnsOptimizer::Environment env;
    env.adapters = &adapters;
    env.settings = &storage.dns_optimizer;
    env.flush_dns_cache = [this] { ++flushes; };
    env.in_use_changed = [this](bool value) { relayed.push_back(value); };
    env.providers = {{"Fast", "127.0.0.2", "127.0.0.3", true},
                     {"Slow", "127.0.0.4", "127.0.0.5", true},
                     {"Silent", "127.0.0.6", "127.0.0.7", false}};
    env.dns_port = port;
    return env;
  }
  std::string servers_of(const char* id) {
    const auto* a = adapters.find(id);
    return a->settings.automatic ? "auto" : a->settings.servers;
  }
  // Waits until the reads of the adapters have answered on the optimizer's thread.
  static bool read(DnsOptimizer& optimizer) {
    return QTest::qWaitFor([&] { return !optimizer.reading(); }, 10000);
  }
  // Waits until the change under way has come back to the optimizer's thread.
  static bool settled(DnsOptimizer& optimizer) {
    QSignalSpy running(&optimizer, &DnsOptimizer::changeRunningChanged);
    return !optimizer.changeRunning() || running.wait(10000);
  }
  static QStringList names(const QList<DnsServer*>& list) {
    QStringList out;
    for (const DnsServer* s : list) out << s->name();
    return out;
  }

  ScopedCapturedLog log;
  QTemporaryDir dir;
  DiskStorage storage;
  SimAdapterDns adapters;
  // Counted on the changes' workers.
  std::atomic<int> flushes{0};
  std::vector<bool> relayed;
};

TEST_F(DnsOptimizerTest, RanksLoopbackPeersByTheirAnswers) {
  // Fast answers at once, slow after 60 ms, silent never; one port on every address.
  auto fast = std::make_unique<LoopbackDnsPeer>(QHostAddress("127.0.0.2"));
  const quint16 port = fast->port();
  ASSERT_NE(port, 0);
  std::vector<std::unique_ptr<LoopbackDnsPeer>> peers;
  for (const char* address : {"127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7"}) {
    peers.push_back(std::make_unique<LoopbackDnsPeer>(QHostAddress(address), nullptr, port));
    ASSERT_EQ(peers.back()->port(), port) << address;
  }
  peers[1]->setDelay(60ms);
  peers[2]->setDelay(60ms);
  peers[3]->setSilent(true);
  peers[4]->setSilent(true);
  // The system resolves through a router at a private address: not measured.
  adapters.fixed_system_servers = std::pair{std::string("192.168.1.1"), std::string()};

  DnsOptimizer optimizer(environment(port));
  ASSERT_TRUE(read(optimizer));
  EXPECT_TRUE(optimizer.servers().isEmpty());
  EXPECT_EQ(optimizer.currentServer(), optimizer.windowsServer());
  EXPECT_FALSE(optimizer.optimizedServerInUse());
  EXPECT_TRUE(relayed.empty());  // the start sends nothing through the relay

  QSignalSpy finished(&optimizer, &DnsOptimizer::testFinished);
  ASSERT_TRUE(optimizer.startTest());
  EXPECT_FALSE(optimizer.startTest());  // one at a time
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_TRUE(finished.at(0).at(0).toBool());
  EXPECT_FALSE(optimizer.testRunning());
  EXPECT_GT(optimizer.testTimestamp(), 0u);

  // Measured first (fastest first), then the unmeasured system entry, then the silent one; the
  // current server (the system's) is not in the list.
  EXPECT_EQ(names(optimizer.servers()), (QStringList{"Fast", "Slow", "Silent"}));
  const QList<DnsServer*> all = optimizer.entries();
  EXPECT_TRUE(all[0]->isFastest());
  EXPECT_EQ(all[0]->index(), 1);
  EXPECT_LT(all[0]->responseTimeMs(), all[1]->responseTimeMs());
  EXPECT_GE(all[1]->responseTimeMs(), 60);
  EXPECT_EQ(all[1]->index(), 2);
  EXPECT_EQ(all[3]->responseTimeMs(), -1);
  EXPECT_EQ(all[3]->status(), DnsServer::NotMeasured);
  EXPECT_EQ(all[3]->index(), 3);
  EXPECT_EQ(all[2]->responseTimeMs(), DnsServer::kNoAnswerMs);
  EXPECT_EQ(all[2]->status(), DnsServer::Unresponsive);
  EXPECT_EQ(all[2]->index(), 4);
  // Each entry alternated between its two servers; the router was never asked.
  EXPECT_FALSE(fast->queries().empty());
  EXPECT_FALSE(peers[0]->queries().empty());
  EXPECT_FALSE(peers[3]->queries().empty());
  EXPECT_EQ(fast->queries().front().name, QStringLiteral("dnstest.velquor.com"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "[DNS] Start test"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "[DNS] Test completed"));
}

TEST_F(DnsOptimizerTest, AnAbortedTestKeepsTheRanking) {
  DnsOptimizer optimizer(environment(1));  // nothing answers on port 1
  QSignalSpy finished(&optimizer, &DnsOptimizer::testFinished);
  optimizer.stopTest();  // none runs: nothing
  EXPECT_EQ(finished.count(), 0);
  ASSERT_TRUE(optimizer.startTest());
  optimizer.stopTest();
  ASSERT_EQ(finished.count(), 1);
  EXPECT_FALSE(finished.at(0).at(0).toBool());
  EXPECT_EQ(optimizer.testTimestamp(), 0u);
  EXPECT_TRUE(optimizer.servers().isEmpty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "[DNS] Abort test"));
}

TEST_F(DnsOptimizerTest, SwitchingAndResettingGivesEachAdapterWhatItHad) {
  adapters.adapters.push_back({{"wwan0", "Mobile"}, true, {true, "", {}}, "", 0, 31});
  DnsOptimizer optimizer(environment());
  ASSERT_TRUE(read(optimizer));
  QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
  QSignalSpy incomplete(&optimizer, &DnsOptimizer::serverChangeIncomplete);
  // Before a ranking every entry has index -1: -1 picks the first provider.
  EXPECT_FALSE(optimizer.setServer(1));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[DNS] No server with index 1"));
  ASSERT_TRUE(optimizer.setServer(-1));
  ASSERT_TRUE(settled(optimizer));
  EXPECT_EQ(servers_of("eth0"), "127.0.0.2,127.0.0.3");
  EXPECT_EQ(servers_of("wlan0"), "127.0.0.2,127.0.0.3");
  EXPECT_EQ(servers_of("wwan0"), "auto");  // refused
  EXPECT_EQ(servers_of("tun0"), "auto");   // not active: untouched
  EXPECT_TRUE(optimizer.optimizedServerInUse());
  EXPECT_EQ(optimizer.currentServer()->name(), QStringLiteral("Fast"));
  EXPECT_EQ(relayed, std::vector<bool>{true});
  EXPECT_EQ(flushes, 1);
  ASSERT_TRUE(changed.count() == 1 || changed.wait(5000));
  EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Fast"));
  ASSERT_TRUE(incomplete.count() == 1 || incomplete.wait(5000));
  EXPECT_EQ(incomplete.at(0).at(1).toStringList(), QStringList{"Mobile"});
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Warning, "[DNS] DNS servers of Mobile were not changed"));

  // Another provider: what the adapters had before the first switch stays on record.
  ASSERT_TRUE(optimizer.setServer(optimizer.entries()[1]->index()));
  ASSERT_TRUE(settled(optimizer));
  EXPECT_EQ(servers_of("eth0"), "127.0.0.4,127.0.0.5");

  // The reset gives eth0 its own static servers back and wlan0 its automatic ones.
  adapters.find("wwan0")->write_error = 0;
  QSignalSpy reset(&optimizer, &DnsOptimizer::resetFinished);
  ASSERT_TRUE(optimizer.resetWindowsDefault());
  ASSERT_TRUE(reset.wait(10000));
  EXPECT_TRUE(reset.at(0).at(0).toBool());
  EXPECT_EQ(servers_of("eth0"), "10.0.0.53,10.0.0.54");
  EXPECT_EQ(servers_of("wlan0"), "auto");
  EXPECT_EQ(servers_of("wwan0"), "auto");
  EXPECT_FALSE(optimizer.optimizedServerInUse());
  EXPECT_EQ(optimizer.currentServer(), optimizer.windowsServer());
  EXPECT_TRUE(storage.dns_optimizer.adapters_before.value().isEmpty());
  EXPECT_TRUE(storage.dns_optimizer.sys_primary_dns.value().isEmpty());
  // The "Windows" entry shows what the system reports now: eth0's own servers.
  EXPECT_EQ(optimizer.windowsServer()->primaryIp(), QStringLiteral("10.0.0.53"));
  EXPECT_EQ(optimizer.windowsServer()->secondaryIp(), QStringLiteral("10.0.0.54"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "[DNS] Reset DNS servers of Ethernet"));
}

TEST_F(DnsOptimizerTest, AnAdapterThatDoesNotTakeTheServersIsNotCounted) {
  // The adapter layer accepts the call but the interface keeps its servers.
  adapters.adapters.resize(1);
  adapters.find("eth0")->ignores_writes = true;
  DnsOptimizer optimizer(environment());
  ASSERT_TRUE(read(optimizer));
  QSignalSpy error(&optimizer, &DnsOptimizer::serverChangeError);
  QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
  ASSERT_TRUE(optimizer.setServer(-1));
  ASSERT_TRUE(error.wait(5000));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(optimizer.optimizedServerInUse());
  EXPECT_EQ(flushes, 0);
  EXPECT_TRUE(storage.dns_optimizer.sys_primary_dns.value().isEmpty());
}

TEST_F(DnsOptimizerTest, ARestartWhileAProviderIsInUseShowsTheStoredServers) {
  adapters.find("eth0")->settings.servers = "127.0.0.4,127.0.0.5";
  storage.dns_optimizer.sys_primary_dns.set_value(QStringLiteral("10.0.0.53"));
  storage.dns_optimizer.sys_secondary_dns.set_value(QStringLiteral("10.0.0.54"));
  DnsOptimizer optimizer(environment());
  ASSERT_TRUE(read(optimizer));
  EXPECT_TRUE(optimizer.optimizedServerInUse());
  EXPECT_EQ(optimizer.currentServer()->name(), QStringLiteral("Slow"));
  EXPECT_EQ(optimizer.windowsServer()->primaryIp(), QStringLiteral("10.0.0.53"));
  EXPECT_TRUE(relayed.empty());
  // Swapped addresses are not the provider.
  adapters.find("eth0")->settings.servers = "127.0.0.5,127.0.0.4";
  DnsOptimizer swapped(environment());
  ASSERT_TRUE(read(swapped));
  EXPECT_FALSE(swapped.optimizedServerInUse());
}

TEST_F(DnsOptimizerTest, WithoutActiveAdapters) {
  for (auto& a : adapters.adapters) a.active = false;
  DnsOptimizer optimizer(environment());
  ASSERT_TRUE(read(optimizer));
  EXPECT_FALSE(optimizer.available());
  QSignalSpy error(&optimizer, &DnsOptimizer::serverChangeError);
  ASSERT_TRUE(optimizer.setServer(-1));
  EXPECT_TRUE(error.wait(5000));
  ASSERT_TRUE(settled(optimizer));
  EXPECT_TRUE(optimizer.changeRefusal().contains(QStringLiteral("No network adapter")))
      << "the switch's refusal names no reason";
  // The reset reads the adapters on its worker and ends without one to reset.
  QSignalSpy reset(&optimizer, &DnsOptimizer::resetFinished);
  EXPECT_TRUE(optimizer.resetWindowsDefault());
  ASSERT_TRUE(reset.wait(5000));
  EXPECT_FALSE(reset.at(0).at(0).toBool());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[DNS] No active IPv4 adapters found"));
  EXPECT_TRUE(optimizer.changeRefusal().contains(QStringLiteral("No network adapter")));
  adapters.adapters[0].active = true;
  optimizer.recheckAvailability();
  EXPECT_TRUE(optimizer.reading());
  ASSERT_TRUE(read(optimizer));
  EXPECT_TRUE(optimizer.available());
}

// The program run on the simulated platform plays on a host with an IPv4 network: the optimizer
// is offered there, its servers are the ones the system resolves with, and a switch changes the
// simulated adapter only.
TEST_F(DnsOptimizerTest, TheSimulatedHostIsOnAnIpv4Network) {
  Platform platform = make_platform(PlatformKind::sim, {});
  DnsOptimizer::Environment env = environment();
  env.adapters = platform.adapter_dns.get();
  DnsOptimizer optimizer(std::move(env));
  ASSERT_TRUE(read(optimizer));
  EXPECT_TRUE(optimizer.available()) << "the simulated host read as IPv6-only";
  const std::vector<std::string> resolvers = platform.system_resolvers->servers();
  ASSERT_FALSE(resolvers.empty());
  const auto servers = platform.adapter_dns->system_servers(nullptr);
  ASSERT_TRUE(servers.has_value());
  EXPECT_EQ(servers->first, resolvers.front());
  const auto& simulated = static_cast<SimAdapterDns&>(*platform.adapter_dns);
  ASSERT_FALSE(simulated.adapters.empty());
  EXPECT_TRUE(simulated.adapters.front().settings.automatic);
  QSignalSpy reset(&optimizer, &DnsOptimizer::resetFinished);
  EXPECT_TRUE(optimizer.resetWindowsDefault());
  ASSERT_TRUE(reset.wait(10000));
  EXPECT_TRUE(reset.at(0).at(0).toBool()) << "the adapter takes its servers back";
  EXPECT_FALSE(simulated.changes.empty());
}

// The system may ask the user for a password before it changes the servers: the adapters are
// changed on a worker while the optimizer says it waits, the GUI thread goes on, and a second
// change waits for the first to end.
TEST_F(DnsOptimizerTest, AChangeWaitsForTheUserOffTheGuiThread) {
  adapters.adapters.resize(1);
  DnsOptimizer optimizer(environment());
  ASSERT_TRUE(read(optimizer));
  QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
  adapters.hold_changes(true);
  ASSERT_TRUE(optimizer.setServer(-1));
  EXPECT_TRUE(optimizer.changeRunning());
  QTRY_COMPARE_WITH_TIMEOUT(adapters.changes_asked(), 1u, 10000);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(optimizer.setServer(optimizer.entries()[1]->index())) << "one change at a time";
  EXPECT_FALSE(optimizer.resetWindowsDefault()) << "one change at a time";
  adapters.hold_changes(false);
  ASSERT_TRUE(changed.wait(10000));
  EXPECT_FALSE(optimizer.changeRunning());
  EXPECT_EQ(servers_of("eth0"), "127.0.0.2,127.0.0.3");
  ASSERT_EQ(adapters.change_threads.size(), 1u);
  EXPECT_NE(adapters.change_threads[0], std::this_thread::get_id()) << "asked on the GUI thread";

  QSignalSpy reset(&optimizer, &DnsOptimizer::resetFinished);
  ASSERT_TRUE(optimizer.resetWindowsDefault());
  ASSERT_TRUE(reset.wait(10000));
  for (const std::thread::id& thread : adapters.change_threads) {
    EXPECT_NE(thread, std::this_thread::get_id()) << "asked on the GUI thread";
  }
}

// Each change that an adapter took clears the system's resolver cache, which waits for the
// system (systemd-resolved, over the system bus): the clearing runs on the change's worker, and
// the window's thread ticks on through a flush that hangs.
TEST_F(DnsOptimizerTest, TheCacheIsClearedOffTheGuiThread) {
  adapters.adapters.resize(1);
  StallingCall switched;
  StallingCall reset;
  StallingCall* stalling = &switched;
  DnsOptimizer::Environment env = environment();
  env.flush_dns_cache = [&stalling] { (*stalling)(); };
  DnsOptimizer optimizer(std::move(env));
  ASSERT_TRUE(read(optimizer));
  QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
  EXPECT_TRUE(window_ticks_through(
      [&](std::chrono::milliseconds limit) { return switched.wait_until_called(1, limit); },
      [&] { switched.release(); }, [&] { EXPECT_TRUE(optimizer.setServer(-1)); }));
  ASSERT_TRUE(changed.count() == 1 || changed.wait(10000));
  ASSERT_TRUE(settled(optimizer));

  stalling = &reset;
  QSignalSpy restored(&optimizer, &DnsOptimizer::resetFinished);
  EXPECT_TRUE(window_ticks_through(
      [&](std::chrono::milliseconds limit) { return reset.wait_until_called(1, limit); },
      [&] { reset.release(); }, [&] { EXPECT_TRUE(optimizer.resetWindowsDefault()); }));
  ASSERT_TRUE(restored.count() == 1 || restored.wait(10000));
  EXPECT_TRUE(restored.at(0).at(0).toBool());
}

// The program's end calls off a change that waits for the administrator's password (resolved
// leaves it unanswered while polkit asks): the optimizer, which waits for its change as it goes,
// goes at once after the call-off instead of at the change's time limit.
TEST_F(DnsOptimizerTest, TheProgramsEndCallsOffAChangeThatWaitsForThePassword) {
  ResolvedOnPrivateBus stand_in;
  const QString problem = stand_in.start();
  if (problem == QLatin1String("no dbus-daemon here")) GTEST_SKIP() << "no dbus-daemon here";
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  {
    std::lock_guard lock(stand_in.resolved.mutex);
    stand_in.resolved.polkit = Polkit::silent;
  }
  ResolvedAdapterDns resolved(*stand_in.client);
  resolved.set_change_time_limit(std::chrono::seconds(60));
  LoopbackOverResolved loopback(resolved);
  DnsOptimizer::Environment env = environment(1);
  env.adapters = &loopback;
  auto optimizer = std::make_unique<DnsOptimizer>(std::move(env));
  ASSERT_TRUE(read(*optimizer));
  ASSERT_TRUE(optimizer->setServer(-1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return stand_in.calls().contains("SetLinkDNS"); }, 10000));
  EXPECT_TRUE(optimizer->changeRunning());

  resolved.call_off_waits();
  const auto begun = std::chrono::steady_clock::now();
  optimizer.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(10))
      << "the optimizer waited for the change's answer";
  // Later calls answer at once too.
  AdapterDns::Settings automatic;
  EXPECT_EQ(resolved.set_interface_settings("lo", automatic), AdapterDns::kCancelled);
}

// A change that no adapter takes says what kept it, in words for the user; one that goes through
// leaves no reason behind.
TEST_F(DnsOptimizerTest, ARefusedChangeSaysWhy) {
  struct Case {
    uint32_t code;
    const char* says;
  };
  const Case cases[] = {
      {AdapterDns::kRefused, "authorisation, which was not given"},
      {AdapterDns::kAuthorizationUnavailable, "no authentication agent"},
      {AdapterDns::kTimedOut, "did not answer in time"},
      {AdapterDns::kNotSupported, "systemd-resolved does not run"},
      {AdapterDns::kFailed, ""},
  };
  adapters.adapters.resize(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (auto& a : adapters.adapters) {
      a.write_error = c.code;
      a.settings = {true, "", {}};
    }
    DnsOptimizer optimizer(environment());
    ASSERT_TRUE(read(optimizer));
    QSignalSpy error(&optimizer, &DnsOptimizer::serverChangeError);
    ASSERT_TRUE(optimizer.setServer(-1));
    ASSERT_TRUE(error.wait(10000));
    EXPECT_EQ(optimizer.changeRefusal().isEmpty(), std::string(c.says).empty());
    EXPECT_TRUE(optimizer.changeRefusal().contains(QString::fromUtf8(c.says)))
        << optimizer.changeRefusal().toStdString();

    // Taken after all: the reason goes.
    for (auto& a : adapters.adapters) a.write_error = 0;
    QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
    ASSERT_TRUE(settled(optimizer));
    ASSERT_TRUE(optimizer.setServer(optimizer.entries()[0]->index()));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_TRUE(optimizer.changeRefusal().isEmpty());

    // A refused reset says why too, and keeps what the adapters have.
    for (auto& a : adapters.adapters) a.write_error = c.code;
    ASSERT_TRUE(settled(optimizer));
    QSignalSpy reset(&optimizer, &DnsOptimizer::resetFinished);
    ASSERT_TRUE(optimizer.resetWindowsDefault());
    ASSERT_TRUE(reset.wait(10000));
    EXPECT_FALSE(reset.at(0).at(0).toBool());
    EXPECT_TRUE(optimizer.changeRefusal().contains(QString::fromUtf8(c.says)));
    EXPECT_TRUE(optimizer.optimizedServerInUse());
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[DNS] Reset failed"));
  }
}

// A switch or reset that cannot begin (nothing to change, another change or a read under way,
// no server of that index, nothing here that changes the servers) says its own reason: the page's
// message reads it, and the reason of an earlier refusal must not stand in for it.
TEST_F(DnsOptimizerTest, AChangeThatCannotBeginSaysItsOwnReason) {
  struct Case {
    const char* name;
    // Readies the optimizer, then asks; false is the refusal looked for.
    std::function<bool(DnsOptimizer&)> ask;
    const char* says;
  };
  const Case cases[] = {
      {"an index no server has", [](DnsOptimizer& o) { return o.setServer(999); },
       "not in the list any more"},
      {"a reset with no active adapter",
       [this](DnsOptimizer& o) {
         for (auto& a : adapters.adapters) a.active = false;
         // The adapters are read by the reset's worker: it ends without one to reset.
         QSignalSpy done(&o, &DnsOptimizer::resetFinished);
         EXPECT_TRUE(o.resetWindowsDefault());
         EXPECT_TRUE(done.wait(10000));
         return done.count() == 1 && done.at(0).at(0).toBool();
       },
       "No network adapter is connected"},
      {"a switch while a change runs",
       [this](DnsOptimizer& o) {
         adapters.hold_changes(true);
         EXPECT_TRUE(o.resetWindowsDefault());
         return o.setServer(o.entries()[1]->index());
       },
       "under way"},
      {"a reset while a read runs",
       [this](DnsOptimizer& o) {
         adapters.hold_reads(true);
         o.recheckAvailability();
         return o.resetWindowsDefault();
       },
       "still being read"},
      {"a switch where nothing changes the servers",
       [this](DnsOptimizer& o) {
         adapters.changes_taken = false;
         o.recheckAvailability();
         EXPECT_TRUE(read(o));
         return o.setServer(o.entries()[1]->index());
       },
       "systemd-resolved does not run"},
  };
  adapters.adapters.resize(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& a : adapters.adapters) {
      a.active = true;
      a.write_error = 0;
    }
    adapters.changes_taken = true;
    DnsOptimizer optimizer(environment());
    ASSERT_TRUE(read(optimizer));
    // An earlier switch was refused, for a reason of its own.
    for (auto& a : adapters.adapters) a.write_error = AdapterDns::kRefused;
    QSignalSpy error(&optimizer, &DnsOptimizer::serverChangeError);
    ASSERT_TRUE(optimizer.setServer(-1));
    ASSERT_TRUE(error.wait(10000));
    ASSERT_TRUE(settled(optimizer));
    ASSERT_TRUE(optimizer.changeRefusal().contains(QStringLiteral("was not given")));
    for (auto& a : adapters.adapters) a.write_error = 0;

    EXPECT_FALSE(c.ask(optimizer));
    EXPECT_TRUE(optimizer.changeRefusal().contains(QString::fromUtf8(c.says)))
        << optimizer.changeRefusal().toStdString();
    adapters.hold_changes(false);
    adapters.hold_reads(false);
    ASSERT_TRUE(settled(optimizer));
    ASSERT_TRUE(read(optimizer));
  }
}

// The log names the system's own servers for what they are on this system, through its adapter
// layer (systemd-resolved's, here on a bus of the test's own where resolved does not run, the
// system's servers read from /etc/resolv.conf), with no blank addresses and no Windows.
TEST_F(DnsOptimizerTest, TheLogSpeaksOfTheSystemsOwnServers) {
  PrivateBus bus;
  const QString address = bus.start();
  if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
  ResolvedAdapterDns resolved(QDBusConnection::connectToBus(address, QStringLiteral("dns-log")));
  DnsOptimizer::Environment env = environment(1);
  env.adapters = &resolved;
  {
    DnsOptimizer optimizer(std::move(env));
    ASSERT_TRUE(optimizer.startTest());
    optimizer.stopTest();
    ASSERT_TRUE(read(optimizer));
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("dns-log"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[DNS] Current DNS: the system's own servers"));
  for (const auto& [level, line] : log.writer->snapshot()) {
    if (line.rfind("[DNS]", 0) != 0) continue;
    EXPECT_EQ(line.find("Windows"), std::string::npos) << line;
    EXPECT_EQ(line.find("( / )"), std::string::npos) << line;
  }
}

// The system's servers at a private address (a home router) are named local in words of this
// system too.
TEST_F(DnsOptimizerTest, LocalSystemServersAreNamedSo) {
  adapters.fixed_system_servers = std::pair{std::string("192.168.1.1"), std::string()};
  DnsOptimizer optimizer(environment(1));
  ASSERT_TRUE(optimizer.startTest());
  optimizer.stopTest();
  ASSERT_TRUE(read(optimizer));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[DNS] The system's own DNS servers are local: 1"));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "Windows"), 0u);
}

// Reading an adapter's servers waits for systemd-resolved (seconds where it is slow): the
// optimizer's start returns while the read waits, says that it reads, offers no change and sends
// nothing through the relay; the server in use comes with resolved's answer. A read that resolved
// leaves unanswered names that as the reason.
TEST_F(DnsOptimizerTest, ReadingTheAdaptersWaitsForTheSystemOffTheGuiThread) {
  ResolvedOnPrivateBus stand_in;
  const QString problem = stand_in.start();
  if (problem == QLatin1String("no dbus-daemon here")) GTEST_SKIP() << "no dbus-daemon here";
  ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  ResolvedAdapterDns resolved(*stand_in.client);
  // The program gave the link the "Fast" provider's servers earlier.
  AdapterDns::Settings fast;
  fast.automatic = false;
  fast.servers = "127.0.0.2,127.0.0.3";
  ASSERT_EQ(resolved.set_interface_settings("lo", fast), 0u);
  LoopbackOverResolved loopback(resolved);
  DnsOptimizer::Environment env = environment(1);
  env.adapters = &loopback;

  stand_in.resolved.hold();
  DnsOptimizer optimizer(std::move(env));
  EXPECT_EQ(loopback.answered.load(), 0) << "the optimizer's start waited for resolved";
  EXPECT_TRUE(optimizer.reading());
  QTRY_COMPARE_WITH_TIMEOUT(stand_in.resolved.reads_held(), 1u, 10000);
  // The GUI thread serves its events meanwhile; nothing is taken for the server in use.
  bool served = false;
  QTimer::singleShot(0, &optimizer, [&] { served = true; });
  QTRY_VERIFY_WITH_TIMEOUT(served, 10000);
  EXPECT_TRUE(optimizer.reading());
  EXPECT_FALSE(optimizer.optimizedServerInUse());
  EXPECT_FALSE(optimizer.setServer(-1)) << "a change offered before the servers are known";
  stand_in.resolved.release_reads();
  ASSERT_TRUE(read(optimizer));
  EXPECT_TRUE(optimizer.optimizedServerInUse());
  EXPECT_EQ(optimizer.currentServer()->name(), QStringLiteral("Fast"));
  EXPECT_TRUE(optimizer.readRefusal().isEmpty()) << optimizer.readRefusal().toStdString();
  EXPECT_TRUE(relayed.empty()) << "the first answer went through the relay";

  // resolved leaves the next read unanswered past the read's time limit.
  resolved.set_read_time_limit(std::chrono::milliseconds(300));
  stand_in.resolved.hold();
  optimizer.recheckAvailability();
  ASSERT_TRUE(read(optimizer));
  EXPECT_TRUE(optimizer.readRefusal().contains(QStringLiteral("did not answer")))
      << optimizer.readRefusal().toStdString();
  EXPECT_FALSE(optimizer.optimizedServerInUse()) << "a server that could not be read is in use";
  EXPECT_EQ(relayed, std::vector<bool>{false});
  stand_in.resolved.release_reads();
}

}  // namespace
