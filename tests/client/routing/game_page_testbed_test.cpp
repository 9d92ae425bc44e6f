// The game page against velquor-testbed's catalogue and bridges: a route to a chosen final server
// is applied, its details carry the measured pings, and the route pings are refreshed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "client/platform/linux/linux_icmp_echo.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map.h"
#include "client/routing/ping_rule_monitor.h"
#include "client/routing/ping_task.h"
#include "client/routing/recent_apps.h"
#include "client/routing/recent_apps_controller.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/client/routing/routing_apps.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/routing/routing_testbed.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/test_netns.h"

namespace {

using libvelquor::FinalServerID;

// Apps that read the login's real client network map and follow the ping runs of its controller.
class LoginAppEnvironment : public TestEnvironment {
 public:
  std::shared_ptr<const NetworkMapView> network_map() const override { return real_map; }
  std::optional<uint8_t> analyzed_continents() const override {
    return controller->analyzed_continents();
  }
  MapMeasurements map_measurements() const override {
    return {controller->completed_runs(), controller->continents_in_measurement()};
  }
  void after_next_map_measurement(QObject* context, std::function<void()> then) override {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(controller, &NetworkMapController::networkMapCompleted, context,
                                   [connection, then = std::move(then)] {
                                     QObject::disconnect(*connection);
                                     then();
                                   });
  }
  std::shared_ptr<NetworkMap> real_map;
  NetworkMapController* controller = nullptr;
};

// Holds the routing library's thread from hold() until release(): a page that waited for the
// library on the GUI thread would hang there, so a guard lets it go after ten seconds.
class LibraryHold {
 public:
  explicit LibraryHold(ClientBase& host) : host_(host) {}
  ~LibraryHold() {
    release();
    if (guard_.joinable()) guard_.join();
  }
  // Once; later calls change nothing.
  void hold() {
    if (holding_.exchange(true)) return;
    host_.post([opened = opened_] { opened.wait(); });
    guard_ = std::thread([this] {
      for (int i = 0; i < 500 && !released_.load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      open();
    });
  }
  bool holding() const { return holding_.load(); }
  // Whether the library's thread is still held (or not held yet).
  bool held() const {
    return opened_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }
  void release() {
    released_ = true;
    open();
  }

 private:
  void open() {
    std::call_once(once_, [this] { gate_.set_value(); });
  }

  ClientBase& host_;
  std::promise<void> gate_;
  std::shared_future<void> opened_ = gate_.get_future().share();
  std::once_flag once_;
  std::atomic<bool> holding_{false};
  std::atomic<bool> released_{false};
  std::thread guard_;
};

class GamePageTestbed : public ::testing::Test {
 protected:
  static constexpr int32_t kRegionalGame = 5900;

  explicit GamePageTestbed(velquor_test::TestbedProcess::Options testbed = {})
      : login(std::move(testbed)) {}
  void SetUp() override {
    ASSERT_EQ(login.login_error(), "");
    ASSERT_TRUE(env.storage_ok);
    libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::ipv4_only;
    libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::tcp;
    if (preset_pings) {
      login.set_client_ping(demo::kBerlinBridge, dual(20));
      login.set_client_ping(demo::kParisBridge, dual(30));
    }
    env.host = login.host;
    env.map = login.client_map();
    env.monitor =
        std::make_unique<PingRuleMonitor>(std::nullopt, nullptr, PingRuleMonitor::Requests{});
    apps_env.real_map = env.map;
    apps_env.controller = &network_map;
    data.apps = {RoutingApps::game(demo::kGame, "Demo Arena", {demo::kFrankfurt, demo::kAshburn},
                                   false, true)};
    // The same game as the demo catalogue has it, with its region Europe around Frankfurt.
    AppDescriptor regional = RoutingApps::game(regional_game, "Demo Arena regions",
                                               {demo::kFrankfurt, demo::kAshburn}, false, true);
    RegionDescriptor europe;
    europe.id = libvelquor::RegionID(1);
    europe.name = QStringLiteral("Europe");
    const auto frankfurt = env.map->find_fs(FinalServerID(demo::kFrankfurt));
    ASSERT_TRUE(frankfurt);
    europe.continent = frankfurt->continent;
    europe.final_servers = {FinalServerID(demo::kFrankfurt)};
    regional.regions = {europe};
    if (unreachable_fs) {
      RegionDescriptor unreachable = europe;
      unreachable.id = libvelquor::RegionID(2);
      unreachable.name = QStringLiteral("Unreachable");
      unreachable.final_servers = {FinalServerID(*unreachable_fs)};
      regional.regions.push_back(unreachable);
    }
    data.apps.push_back(regional);
    load_registry();
    // Two UDP routes for a UDP connection (rules would give the game its defaults).
    ASSERT_TRUE(
        registry->find_app(libvelquor::AppID(demo::kGame))->set_routes_for_udp_connection(0, 2));
    page = std::make_unique<GamePageController>(env, network_map);
  }
  // The games of the login over the fixture's settings database, as a start of the program reads
  // them.
  void load_registry() {
    env.registry = nullptr;
    registry = std::make_unique<AppsRegistry>(apps_env, env.disk);
    apps_env.registry = registry.get();
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &apps_env);
    AppFactory factory(apps_data, apps_env);
    registry->load_apps(factory, data, AppsRegistry::load_local_settings(env.disk));
    env.registry = registry.get();
  }
  void TearDown() override {
    page.reset();
    libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::not_set;
    libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::not_set;
  }

  // Chooses and applies Frankfurt, and waits for the ping run that the choice asks for once its
  // routes are there (on a loaded machine it ends well after the routes first show).
  bool apply_frankfurt() {
    QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
    page->setAppId(demo::kGame);
    if (!wait_for([&] { return loaded.count() > 0; })) return false;
    QSignalSpy pinged(page.get(), &GamePageController::routesPingDone);
    page->setSelectedStaticFs(demo::kFrankfurt);
    page->setAutomaticFs(false);
    if (apply_and_wait() != true) return false;
    return wait_for(
        [&] {
          return pinged.count() > 0 && page->canApplyRoutes() && !page->displayed_routes().empty();
        },
        60000);
  }

  // Applies the page's choice; its outcome once the page knows it (empty: refused at once, or no
  // outcome came).
  std::optional<bool> apply_and_wait() {
    QSignalSpy finished(page.get(), &GamePageController::routesApplyFinished);
    if (!page->applyRoutes()) return std::nullopt;
    if (!wait_for([&] { return finished.count() > 0; }, 60000)) return std::nullopt;
    return finished.first().at(0).toBool();
  }

  static libvelquor::DualStackPing dual(int ipv4) {
    libvelquor::DualStackPing ping;
    ping.ipv4 = ipv4;
    ping.ipv4_valid = true;
    return ping;
  }

  // The bridges come with pings as if a ping run had measured them.
  bool preset_pings = true;
  // The regional game's id, one of the data set's games (the routing library answers for those
  // only).
  int32_t regional_game = kRegionalGame;
  // A final server of the data set that no bridge reaches: the regional game gets a second
  // region around it (id 2, on Frankfurt's continent).
  std::optional<int32_t> unreachable_fs;
  InitialData data;
  ScopedCapturedLog log;
  TestbedLogin login;
  TestRoutingEnvironment env;
  LoginAppEnvironment apps_env;
  std::unique_ptr<AppsRegistry> registry;
  NetworkMapController network_map{env};
  std::unique_ptr<GamePageController> page;
};

TEST_F(GamePageTestbed, AnAppliedServerShowsItsRoutesWithPingsAndEnablesTheGame) {
  ASSERT_TRUE(apply_frankfurt());
  App* game = registry->find_app(libvelquor::AppID(demo::kGame));
  EXPECT_TRUE(game->is_enabled());
  EXPECT_EQ(game->static_fs_id(), FinalServerID(demo::kFrankfurt));
  EXPECT_TRUE(page->canApplyRoutes());
  EXPECT_FALSE(page->serverUnavailable());

  ASSERT_FALSE(page->routes().isEmpty());
  // Choosing the server ran a real ping of the testbed's bridges; the last legs are the service's.
  const std::map<QString, std::pair<int32_t, QString>> legs = {
      {"Berlin bridge", {demo::kBerlinBridge, "9"}}, {"Paris bridge", {demo::kParisBridge, "12"}}};
  const auto measured_of = [&](const QJsonObject& row) {
    const auto leg = legs.find(row.value("bsName").toString());
    return leg == legs.end() ? libvelquor::DualStackPing{}
                             : env.map->find_best_ping_from_us_to_bs(
                                   libvelquor::NetworkInterfaceID(0),
                                   libvelquor::BridgeServerID(leg->second.first));
  };
  // After the run the page asks for its routes again and shows them with the run's pings.
  EXPECT_TRUE(wait_for([&] {
    for (const QJsonValue& value : page->routes()) {
      const QJsonObject row = value.toObject();
      if (row.contains("bs2Name")) continue;
      if (row.value("bsPing").toString() != QString::number(measured_of(row).ipv4)) return false;
    }
    return true;
  }));
  for (const QJsonValue& value : page->routes()) {
    const QJsonObject row = value.toObject();
    SCOPED_TRACE(row.value("bsName").toString().toStdString());
    const auto leg = legs.find(row.value("bsName").toString());
    ASSERT_NE(leg, legs.end());
    EXPECT_EQ(row.value("bsRoute").toString(), "IPv4 route");
    EXPECT_EQ(row.value("bsRegion").toString(), "EU");
    if (row.contains("bs2Name")) continue;
    const auto measured = measured_of(row);
    ASSERT_TRUE(measured.ipv4_valid);
    EXPECT_EQ(row.value("bsPing").toString(), QString::number(measured.ipv4));
    EXPECT_EQ(row.value("fsPing").toString(), leg->second.second);
  }
  EXPECT_GT(page->lastEstimatedPing(), 0);

  // The game's own route query now answers with routes to the chosen server.
  const auto routes = env.map->get_best_routes_for_app(*game, FinalServerID(demo::kFrankfurt),
                                                       GamePageController::kDisplayPort);
  ASSERT_FALSE(routes.empty());
  std::set<int32_t> first_bridges;
  for (const auto& [interface, list] : routes) {
    for (const Route& route : list) first_bridges.insert(route.bridges.front()->id.value());
  }
  EXPECT_TRUE(first_bridges.count(demo::kBerlinBridge) || first_bridges.count(demo::kParisBridge));
}

// This thread, and what it starts (the routing library's thread, the testbed), in a network
// namespace of its own where the program may send no ICMP echo: no group is in the namespace's
// ping_group_range (its default) and CAP_NET_RAW is out of the thread's effective set. Both come
// back when it goes.
class NoIcmpEchoHere {
 public:
  NoIcmpEchoHere() {
    reason_ = testns::unavailable_reason();
    if (!reason_.empty()) return;
    home_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (home_ < 0 || ::unshare(CLONE_NEWNET) != 0) {
      reason_ = std::string("no network namespace: ") + std::strerror(errno);
      return;
    }
    moved_ = true;
    here_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    request.ifr_flags = IFF_UP;
    if (fd < 0 || ::ioctl(fd, SIOCSIFFLAGS, &request) != 0) reason_ = "loopback stays down";
    if (fd >= 0) ::close(fd);
    if (!set_raw_capability(false)) reason_ = "CAP_NET_RAW cannot be left";
  }
  ~NoIcmpEchoHere() {
    if (!moved_) return;
    set_raw_capability(true);
    ::setns(home_, CLONE_NEWNET);
    ::close(home_);
    if (here_ >= 0) ::close(here_);
  }
  const std::string& reason() const { return reason_; }
  // The namespace, for children that a thread made before it starts.
  int netns_fd() const { return here_; }

 private:
  static bool set_raw_capability(bool effective) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << (CAP_NET_RAW % 32);
    if (effective) {
      data[CAP_NET_RAW / 32].effective |= bit;
    } else {
      data[CAP_NET_RAW / 32].effective &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
  }

  std::string reason_;
  int home_ = -1;
  int here_ = -1;
  bool moved_ = false;
};

// Such a system measures the routes with the pings that the service's rule allows besides ICMP,
// and the game is routed; where the rule allows nothing else, the page names this machine's
// refusal as the cause, not the server.
class GamePageWithoutIcmpEcho : private NoIcmpEchoHere, public GamePageTestbed {
 protected:
  GamePageWithoutIcmpEcho() : GamePageTestbed(testbed_here()) { preset_pings = false; }
  velquor_test::TestbedProcess::Options testbed_here() const {
    velquor_test::TestbedProcess::Options options;
    options.netns_fd = netns_fd();
    return options;
  }
  void SetUp() override {
    if (!reason().empty()) {
      if (testns::required()) FAIL() << reason();
      GTEST_SKIP() << reason();
    }
    GamePageTestbed::SetUp();
    libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::not_set;
    env.echo = &echo;
  }
  void TearDown() override {
    GamePageTestbed::TearDown();
    libvelquor::UpperPingProtocols::m_remote_protocols = libvelquor::UpperPingProtocols::not_set;
    libvelquor::UpperPingProtocols::m_remote_fallback_protocols =
        libvelquor::UpperPingProtocols::not_set;
  }
  void apply_rule(const char* json) {
    PingRuleMonitor rules(std::nullopt, nullptr, {});
    ASSERT_TRUE(rules.apply_rule(ping_rule_from_json(QJsonDocument::fromJson(json).object())));
  }
  // Shows the game and applies Frankfurt; true once the page has its answer.
  bool choose_frankfurt() {
    QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
    page->setAppId(demo::kGame);
    if (!wait_for([&] { return loaded.count() > 0; })) return false;
    page->setSelectedStaticFs(demo::kFrankfurt);
    page->setAutomaticFs(false);
    if (!apply_and_wait()) return false;
    return wait_for(
        [&] {
          return page->serverUnavailable() ||
                 (page->canApplyRoutes() && !page->displayed_routes().empty());
        },
        60000);
  }

  // What the program logged so far, a line each, for a failure's message.
  std::string captured_log() {
    std::string text = "\nthe log:\n";
    for (const auto& [level, line] : log.writer->snapshot()) {
      text += std::string(log_level_name(level)) + " " + line + "\n";
    }
    return text;
  }

  // The program's own echo, as the page asks it.
  LinuxIcmpEcho echo;
};

TEST_F(GamePageWithoutIcmpEcho, TheRulesOtherPingsMeasureTheRoutes) {
  apply_rule(R"({"useIcmp":true,"useTcp":true,"useUdp":true,"useIpv4":true})");
  // The server's pings come in while the page asks for its routes: an answer from before the
  // run's end (a busy machine gives one) must not say that the server is unavailable.
  int said_unavailable = 0;
  QObject::connect(page.get(), &GamePageController::serverUnavailableChanged, page.get(),
                   [&] { said_unavailable += page->serverUnavailable() ? 1 : 0; });
  ASSERT_TRUE(choose_frankfurt());
  EXPECT_EQ(said_unavailable, 0) << captured_log();
  EXPECT_FALSE(page->serverUnavailable()) << captured_log();
  EXPECT_TRUE(page->serverUnavailableReason().isEmpty());
  EXPECT_TRUE(page->canApplyRoutes());
  EXPECT_TRUE(registry->find_app(libvelquor::AppID(demo::kGame))->is_enabled());
  // The bridges were measured with the rule's other pings.
  const auto counters = login.testbed.request("GET", "/testbed/bridge/counters", "");
  ASSERT_EQ(counters.status, 200);
  int64_t pings = 0;
  for (const QJsonValue bridge :
       QJsonDocument::fromJson(QByteArray::fromStdString(counters.body)).array()) {
    pings += bridge["tcp_pings"].toInteger() + bridge["udp_pings"].toInteger();
  }
  EXPECT_GT(pings, 0);
}

TEST_F(GamePageWithoutIcmpEcho, WithoutOtherPingsThePageNamesTheCause) {
  apply_rule(R"({"useIcmp":true,"useIpv4":true})");
  QSignalSpy enabled(registry->find_app(libvelquor::AppID(demo::kGame)), &App::enabled);
  ASSERT_TRUE(choose_frankfurt());
  EXPECT_TRUE(page->serverUnavailable());
  EXPECT_NE(page->serverUnavailableReason().indexOf("net.ipv4.ping_group_range"), -1)
      << page->serverUnavailableReason().toStdString();
  // The answer that finds no route came before any flow of the game was taken.
  EXPECT_EQ(enabled.count(), 0) << "the game was switched on without a route";
  EXPECT_FALSE(registry->find_app(libvelquor::AppID(demo::kGame))->is_enabled());
}

// A region whose servers no route reaches, this machine keeping the pings from going out: Apply
// routes takes none of the game's flows (the game stays off), and the page and its region list
// say why.
TEST_F(GamePageWithoutIcmpEcho, ARegionWithoutARouteIsNotApplied) {
  apply_rule(R"({"useIcmp":true,"useIpv4":true})");
  QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
  page->setAppId(kRegionalGame);
  ASSERT_TRUE(wait_for([&] { return loaded.count() > 0; })) << captured_log();
  EXPECT_NE(page->pingsBlockedReason().indexOf("net.ipv4.ping_group_range"), -1)
      << "the region list does not say why it has no pings";
  page->setSelectedAutoFsRegion(1, true);
  ASSERT_TRUE(wait_for([&] { return network_map.continents_in_measurement() == 0; }));
  page->setAutomaticFs(true);
  EXPECT_EQ(apply_and_wait(), std::optional<bool>(false)) << captured_log();
  App* game = registry->find_app(libvelquor::AppID(kRegionalGame));
  EXPECT_FALSE(game->is_enabled()) << "the game is routed without a route";
  EXPECT_FALSE(page->appEnabled());
  EXPECT_TRUE(page->serverUnavailable());
  EXPECT_NE(page->serverUnavailableReason().indexOf("net.ipv4.ping_group_range"), -1)
      << page->serverUnavailableReason().toStdString();
  EXPECT_TRUE(log.writer->countContaining(LogLevel::Warning, "[GamePage] No route for ") > 0);
}

// The game pages' data set, whose final server 102 no bridge reaches, with its game 5004 (which
// may use that server) as the regional game.
class GamePageWithAnUnreachableServer : public GamePageTestbed {
 protected:
  GamePageWithAnUnreachableServer() : GamePageTestbed(game_page_data()) {
    regional_game = 5004;
    unreachable_fs = 102;
  }
  static velquor_test::TestbedProcess::Options game_page_data() {
    velquor_test::TestbedProcess::Options options;
    options.data_path = VQ_GAME_PAGE_DATA;
    return options;
  }
  // Chooses a region of the regional game once the ping run the choice asks for has ended.
  void choose_region(int id) {
    page->setSelectedAutoFsRegion(id);
    ASSERT_TRUE(wait_for([&] { return network_map.continents_in_measurement() == 0; }, 60000));
  }
};

// A routed game moved to a region that no route reaches: Apply routes is refused, and the game
// stays routed on its region, which it keeps stored, also for the next start.
TEST_F(GamePageWithAnUnreachableServer, ARefusedApplyKeepsTheGameOnItsRoutedRegion) {
  const auto game = [&] { return registry->find_app(libvelquor::AppID(regional_game)); };
  // Two UDP routes for a UDP connection (rules would give the game its defaults).
  ASSERT_TRUE(game()->set_routes_for_udp_connection(0, 2));
  QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
  page->setAppId(regional_game);
  ASSERT_TRUE(wait_for([&] { return loaded.count() > 0; }));
  page->setAutomaticFs(true);
  choose_region(1);
  page->applyRoutes();
  ASSERT_TRUE(wait_for([&] { return game()->is_enabled(); }, 60000));
  ASSERT_EQ(game()->fs_region_id(), libvelquor::RegionID(1));

  choose_region(2);
  const auto refusals = [&] {
    return log.writer->countContaining(LogLevel::Warning, "[GamePage] No route for ");
  };
  page->applyRoutes();
  ASSERT_TRUE(wait_for([&] { return refusals() > 0; }, 60000)) << "the Apply is not refused";
  drain_events();
  EXPECT_TRUE(page->serverUnavailable());
  EXPECT_TRUE(game()->is_enabled()) << "the game lost its route";
  EXPECT_TRUE(page->appEnabled());
  EXPECT_EQ(game()->fs_region_id(), libvelquor::RegionID(1));

  // The next start reads the game as it stood before the refused Apply.
  page.reset();
  load_registry();
  page = std::make_unique<GamePageController>(env, network_map);
  QSignalSpy reloaded(page.get(), &GamePageController::fsInfoLoaded);
  page->setAppId(regional_game);
  ASSERT_TRUE(wait_for([&] { return reloaded.count() > 0; }, 60000));
  EXPECT_TRUE(game()->is_enabled());
  EXPECT_EQ(page->autoFsRegion(), 1);
}

// A switch-on from the bar of recent games waits for its ping run; switched off meanwhile, the
// game stays off when the run ends.
TEST_F(GamePageTestbed, AGameSwitchedOffOnItsCardWhileItsSwitchOnWaitsStaysOff) {
  App* game = registry->find_app(libvelquor::AppID(demo::kGame));
  ASSERT_TRUE(game);
  game->switch_to_static_fs(FinalServerID(demo::kFrankfurt));
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(*env.registry);
  env.recent = &recent;
  recent.touch(game);
  RecentAppsController bar(env, network_map);
  QSignalSpy completed(&network_map, &NetworkMapController::networkMapCompleted);
  ASSERT_TRUE(bar.setAppEnabled(demo::kGame, true));
  ASSERT_FALSE(game->is_enabled()) << "switched on before its run ended";
  EXPECT_TRUE(bar.setAppEnabled(demo::kGame, false));
  ASSERT_TRUE(wait_for([&] { return completed.count() > 0; }, 60000));
  drain_events();
  EXPECT_FALSE(game->is_enabled()) << "the waiting switch-on undid the switch-off";
  EXPECT_FALSE(bar.getAppEnabled(demo::kGame));
}

TEST_F(GamePageTestbed, ShownRoutesArePingedAgainAtMostOnceASecond) {
  ASSERT_TRUE(apply_frankfurt());
  QSignalSpy pinged(page.get(), &GamePageController::routesPingDone);
  const auto rejections = [&] {
    return log.writer->countContaining(LogLevel::Warning, "previous update was done");
  };
  // Choosing the server asked already; a request is accepted once a second has passed.
  bool accepted = false;
  ASSERT_TRUE(wait_for([&] {
    if (accepted) return true;
    const auto before = rejections();
    EXPECT_TRUE(page->updateRoutesPing());
    accepted = rejections() == before;
    return accepted;
  }));
  const auto before = rejections();
  EXPECT_TRUE(page->updateRoutesPing()) << "too soon: answered without a new run";
  EXPECT_EQ(rejections(), before + 1);
  ASSERT_TRUE(wait_for([&] { return pinged.count() == 1; }, 60000));
  drain_events();
  EXPECT_EQ(pinged.count(), 1);
  EXPECT_FALSE(page->routes().isEmpty()) << "the details are rebuilt with the new pings";
}

TEST_F(GamePageTestbed, RouteDetailsNeverWaitOnTheLibraryOnTheGuiThread) {
  QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
  page->setAppId(demo::kGame);
  ASSERT_TRUE(wait_for([&] { return loaded.count() > 0; }));
  page->setAutomaticFs(false);
  LibraryHold hold(*login.host);
  hold.hold();
  QSignalSpy details(page.get(), &GamePageController::routeDetailsUpdated);
  page->setSelectedStaticFs(demo::kFrankfurt);
  const bool returned_while_held = hold.held();
  hold.release();
  EXPECT_TRUE(returned_while_held);
  ASSERT_TRUE(wait_for([&] { return details.count() > 0; }, 30000));
  EXPECT_FALSE(page->routes().isEmpty());
}

// Re-optimize asks whether the network map has a route once its run has ended: the question
// waits for the library's thread off the GUI thread, which goes on serving its events while the
// page says that it optimizes, and the outcome follows the answer.
TEST_F(GamePageTestbed, AReOptimizationAsksForTheRouteOffTheGuiThread) {
  QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
  page->setAppId(demo::kGame);
  ASSERT_TRUE(wait_for([&] { return loaded.count() > 0; }));
  page->setAutomaticFs(false);
  page->setSelectedStaticFs(demo::kFrankfurt);
  ASSERT_TRUE(wait_for([&] { return network_map.continents_in_measurement() == 0; }, 60000));
  // The library's thread is held from the end of the optimization's run, before the page asks.
  LibraryHold hold(*login.host);
  QObject::connect(&network_map, &NetworkMapController::networkMapCompleted, page.get(),
                   [&] { hold.hold(); });
  QSignalSpy optimized(page.get(), &GamePageController::routesOptimized);
  QSignalSpy failed(page.get(), &GamePageController::routesOptimizationFailed);
  page->optimizeRoutes();
  EXPECT_TRUE(page->routesOptimizing());
  ASSERT_TRUE(wait_for([&] { return hold.holding(); }, 60000)) << "the run never ended";
  // An event posted now is served while the library is still held.
  bool served_while_held = false;
  QTimer::singleShot(0, page.get(), [&] { served_while_held = hold.held(); });
  ASSERT_TRUE(wait_for([&] { return served_while_held || !hold.held(); }, 30000));
  EXPECT_TRUE(served_while_held) << "the GUI thread waited for the library";
  EXPECT_TRUE(page->routesOptimizing()) << "the page does not say that it waits";
  EXPECT_EQ(optimized.count(), 0);
  hold.release();
  ASSERT_TRUE(wait_for([&] { return optimized.count() > 0; }, 30000));
  EXPECT_TRUE(optimized.first().at(0).toBool()) << "no route to Frankfurt after the run";
  EXPECT_EQ(failed.count(), 0);
  EXPECT_FALSE(page->routesOptimizing());
}

}  // namespace
