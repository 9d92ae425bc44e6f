// The game page against velquor-testbed's catalogue and bridges: a route to a chosen final server
// is applied, its details carry the measured pings, and the route pings are refreshed.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "client/routing/game_page_controller.h"
#include "client/routing/network_map.h"
#include "client/routing/ping_rule_monitor.h"
#include "client/routing/ping_task.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/client/routing/routing_apps.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/routing/routing_testbed.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::FinalServerID;

// Apps that read the login's real client network map.
class LoginAppEnvironment : public TestEnvironment {
 public:
  std::shared_ptr<const NetworkMapView> network_map() const override { return real_map; }
  std::shared_ptr<NetworkMap> real_map;
};

class GamePageTestbed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(login.login_error(), "");
    ASSERT_TRUE(env.storage_ok);
    libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::ipv4_only;
    libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::tcp;
    login.set_client_ping(demo::kBerlinBridge, dual(20));
    login.set_client_ping(demo::kParisBridge, dual(30));
    env.host = login.host;
    env.map = login.client_map();
    env.monitor =
        std::make_unique<PingRuleMonitor>(std::nullopt, nullptr, PingRuleMonitor::Requests{});
    apps_env.real_map = env.map;
    registry = std::make_unique<AppsRegistry>(apps_env, env.disk);
    apps_env.registry = registry.get();
    InitialData data;
    data.apps = {RoutingApps::game(demo::kGame, "Demo Arena",
                                   {demo::kFrankfurt, demo::kAshburn}, false, true)};
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &apps_env);
    AppFactory factory(apps_data, apps_env);
    registry->load_apps(factory, data, AppsRegistry::load_local_settings(env.disk));
    env.registry = registry.get();
    // Two UDP routes for a UDP connection (rules would give the game its defaults).
    ASSERT_TRUE(registry->find_app(libvelquor::AppID(demo::kGame))->set_routes_for_udp_connection(0, 2));
    page = std::make_unique<GamePageController>(env, network_map);
  }
  void TearDown() override {
    page.reset();
    libvelquor::LowerPingProtocols::m_user_protocols = libvelquor::LowerPingProtocols::not_set;
    libvelquor::UpperPingProtocols::m_user_protocols = libvelquor::UpperPingProtocols::not_set;
  }

  // Shows the demo game, applies the route to Frankfurt and waits for its route details.
  bool apply_frankfurt() {
    QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
    page->setAppId(demo::kGame);
    if (!wait_for([&] { return loaded.count() > 0; })) return false;
    page->setSelectedStaticFs(demo::kFrankfurt);
    page->setAutomaticFs(false);
    if (!page->applyRoutes()) return false;
    return wait_for([&] { return page->canApplyRoutes() && !page->displayed_routes().empty(); },
                    30000);
  }

  static libvelquor::DualStackPing dual(int ipv4) {
    libvelquor::DualStackPing ping;
    ping.ipv4 = ipv4;
    ping.ipv4_valid = true;
    return ping;
  }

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
  for (const QJsonValue& value : page->routes()) {
    const QJsonObject row = value.toObject();
    SCOPED_TRACE(row.value("bsName").toString().toStdString());
    const auto leg = legs.find(row.value("bsName").toString());
    ASSERT_NE(leg, legs.end());
    EXPECT_EQ(row.value("bsRoute").toString(), "IPv4 route");
    EXPECT_EQ(row.value("bsRegion").toString(), "EU");
    if (row.contains("bs2Name")) continue;
    const auto measured = env.map->find_best_ping_from_us_to_bs(
        libvelquor::NetworkInterfaceID(0), libvelquor::BridgeServerID(leg->second.first));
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
  // The library's thread is held until the page has answered; were the page to wait for it here,
  // only the hang guard would let it go.
  auto gate = std::make_shared<std::promise<void>>();
  std::shared_future<void> opened = gate->get_future().share();
  std::atomic<bool> answered{false};
  std::once_flag once;
  const auto open = [&] { std::call_once(once, [&] { gate->set_value(); }); };
  login.host->post([opened] { opened.wait(); });
  std::thread hang_guard([&] {
    for (int i = 0; i < 500 && !answered.load(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    open();
  });
  QSignalSpy details(page.get(), &GamePageController::routeDetailsUpdated);
  page->setSelectedStaticFs(demo::kFrankfurt);
  const bool returned_while_held = opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  answered = true;
  open();
  hang_guard.join();
  EXPECT_TRUE(returned_while_held);
  ASSERT_TRUE(wait_for([&] { return details.count() > 0; }, 30000));
  EXPECT_FALSE(page->routes().isEmpty());
}

}  // namespace
