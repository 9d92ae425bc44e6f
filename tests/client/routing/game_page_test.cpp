// The game page controller: game selection, the choice setters and the flags and texts they
// derive, applying routes, the community-servers ping, the IPv6 test and the route ping updates.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/apps/region.h"
#include "client/host/client_base.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/platform/sim/sim_thread_priority.h"
#include "client/routing/game_page_controller.h"
#include "client/routing/network_map.h"
#include "client/routing/ping_rule_monitor.h"
#include "client/routing/recent_apps.h"
#include "client/routing/recent_apps_controller.h"
#include "libvelquor/network_map/ping_protocols.h"
#include "tests/client/routing/routing_apps.h"
#include "tests/client/routing/routing_test_environment.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;
using libvelquor::CommunityServerID;
using libvelquor::FinalServerID;
using libvelquor::LowerPingProtocols;

constexpr int kArena = 10;      // TCP and UDP, final servers 1, 2 (Europe) and 3 (South America)
constexpr int kUdpOnly = 11;    // UDP only
constexpr int kRegional = 12;   // regions Europe and Brazil
constexpr int kCommunity = 50;  // a community server of the arena game

TEST(FormatElapsedDuration, HoursOnlyWhenThereAreAny) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "00:00"},       {59, "00:59"},       {125, "02:05"},   {3600, "01:00:00"},
      {3725, "01:02:05"}, {86399, "23:59:59"}, {86400, "1 day+"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(format_elapsed_duration(seconds), QString::fromLatin1(text)) << seconds;
  }
}

class GamePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.storage_ok);
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_only;
    for (auto [id, continent] : {std::pair{1, 4}, std::pair{2, 4}, std::pair{3, 2}}) {
      // Named, so that a game's fixed server is read back after a restart.
      apps.env.map->add_fs(id, static_cast<uint8_t>(continent), "fs-" + std::to_string(id));
      apps.env.map->routes_per_fs[id] = 1;
      FinalServer server;
      server.id = FinalServerID(id);
      server.name = QStringLiteral("FS %1").arg(id);
      server.continent = static_cast<uint8_t>(continent);
      data.final_servers.push_back(server);
    }
    AppDescriptor arena = RoutingApps::game(kArena, "Arena", {1, 2, 3});
    arena.library_flags.has_datacenters = true;
    AppDescriptor regional = RoutingApps::game(kRegional, "Regional", {1, 3});
    RegionDescriptor europe;
    europe.id = libvelquor::RegionID(7);
    europe.name = QStringLiteral("Europe");
    europe.continent = 4;
    europe.final_servers = {FinalServerID(1)};
    RegionDescriptor brazil = europe;
    brazil.id = libvelquor::RegionID(8);
    brazil.name = QStringLiteral("Brazil");
    brazil.continent = 2;
    brazil.final_servers = {FinalServerID(3)};
    regional.regions = {europe, brazil};
    apps.data.apps = {arena, RoutingApps::game(kUdpOnly, "Udp", {1}, false, true), regional};
    auto community = std::make_shared<CommunityServerRecord>();
    community->id = CommunityServerID(kCommunity);
    community->original_app_id = AppID(kArena);
    community->name = "Arena community";
    community->proxy_rules = "proxify { file: arena.exe; }";
    community->final_server_ids = {FinalServerID(1)};
    community->ipv4 = qToBigEndian<quint32>(0x08080808);
    apps.data.community_servers = {community};
    env.registry = &apps.load();
    env.map = std::make_shared<NetworkMap>();
    env.map->load_initial_data(data);
    env.icmp_echo_ = &echo;
    page = std::make_unique<GamePageController>(env, network_map);
  }
  void TearDown() override { LowerPingProtocols::m_user_protocols = LowerPingProtocols::not_set; }

  // Selects a game and waits until its lists and routes are loaded.
  void show(int id) {
    QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
    page->setAppId(id);
    ASSERT_TRUE(wait_for([&] { return loaded.count() > 0; }));
  }
  App* app(int id) { return env.registry->find_app(AppID(id)); }
  // Applies the page's choice and waits for its outcome: false when it was refused, at once or
  // once its routes were known.
  bool apply() {
    QSignalSpy finished(page.get(), &GamePageController::routesApplyFinished);
    if (!page->applyRoutes()) return false;
    if (!wait_for([&] { return finished.count() > 0; })) return false;
    return finished.first().at(0).toBool();
  }

  ScopedCapturedLog log;
  struct Environment : TestRoutingEnvironment {
    IcmpEcho* icmp_echo() const override { return icmp_echo_; }
    IcmpEcho* icmp_echo_ = nullptr;
  } env;
  RoutingApps apps{env.disk};
  InitialData data;
  SimIcmpEcho echo;
  NetworkMapController network_map{env};
  std::unique_ptr<GamePageController> page;
};

// A logout ends the session and its registry with every game: the page drops its game at the
// logout, and its once-a-second state refresh then reads none.
TEST_F(GamePageTest, ALogoutDropsTheGameBeforeTheSessionsGamesGo) {
  show(kArena);
  QSignalSpy changed(page.get(), &GamePageController::appIdChanged);
  page->on_logged_out();
  EXPECT_EQ(page->appId(), -1);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), -1);
  apps.registries.clear();
  env.registry = nullptr;
  page->on_proxy_state_changed();
  EXPECT_EQ(page->appId(), -1);
}

TEST_F(GamePageTest, WithoutAGameEverythingReadsEmptyAndWritesAreIgnored) {
  EXPECT_EQ(page->appId(), -1);
  EXPECT_EQ(page->communityServerId(), 0u);
  EXPECT_EQ(page->autoFsRegion(), 0);
  EXPECT_FALSE(page->downloadFromVelquorCDN());
  EXPECT_FALSE(page->overlayEnabled());
  QSignalSpy counts(page.get(), &GamePageController::numTcpRoutesForTcpChanged);
  QSignalSpy cdn(page.get(), &GamePageController::downloadFromVelquorCDNChanged);
  page->setNumTcpRoutesForTcp(3);
  page->setDownloadFromVelquorCDN(true);
  EXPECT_EQ(page->numTcpRoutesForTcp(), 0);
  EXPECT_EQ(counts.count(), 0);
  EXPECT_EQ(cdn.count(), 0);
  EXPECT_FALSE(page->applyRoutes());
  EXPECT_EQ(log.writer->countContaining(LogLevel::Info, "[GamePage] Apply"), 0u);
  QSignalSpy ids(page.get(), &GamePageController::appIdChanged);
  page->setAppId(-1);
  EXPECT_EQ(ids.count(), 0);
}

// The page's switch reads the game's choice of download from the content network through the
// change signal: every game shown, and every reset, tells it the game's own choice, also where it
// equals the last one told (the switch still shows the game before, or what the user set).
TEST_F(GamePageTest, EveryGameShownTellsItsContentNetworkChoice) {
  show(kUdpOnly);
  const bool other = page->downloadFromVelquorCDN();
  show(kArena);
  page->setDownloadFromVelquorCDN(!other);
  ASSERT_NE(page->downloadFromVelquorCDN(), other);
  QSignalSpy cdn(page.get(), &GamePageController::downloadFromVelquorCDNChanged);
  show(kUdpOnly);
  EXPECT_EQ(page->downloadFromVelquorCDN(), other);
  ASSERT_FALSE(cdn.isEmpty()) << "the other game's choice is never told";
  EXPECT_EQ(cdn.last().at(0).toBool(), other);
  show(kArena);
  ASSERT_FALSE(cdn.isEmpty());
  EXPECT_EQ(cdn.last().at(0).toBool(), !other) << "the first game's own choice";
  cdn.clear();
  page->resetSettings();
  ASSERT_FALSE(cdn.isEmpty()) << "a reset tells nothing";
  EXPECT_EQ(cdn.last().at(0).toBool(), page->downloadFromVelquorCDN());
}

TEST_F(GamePageTest, AnUnknownGameLeavesTheCleanEmptyPage) {
  show(kArena);
  QSignalSpy ids(page.get(), &GamePageController::appIdChanged);
  page->setAppId(999);
  EXPECT_EQ(page->appId(), -1);
  EXPECT_EQ(page->app(), nullptr);
  ASSERT_EQ(ids.count(), 1);
  EXPECT_EQ(ids.at(0).at(0).toInt(), -1);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "App with id 999 not found"));
  EXPECT_FALSE(page->periodic_routes_ping_running());
  page->setAppId(kArena);
  EXPECT_EQ(page->appId(), kArena) << "a later selection works as usual";
}

// A game whose routes the page measures before it shows them, left before that measurement
// ends: its end loads nothing for the game that is gone, whether the page shows another game
// (loaded once, for itself) or none.
TEST_F(GamePageTest, AGameLeftBeforeItsRoutesAreMeasuredLoadsNothing) {
  for (const int next : {kUdpOnly, -1}) {
    SCOPED_TRACE(next);
    const auto preloads = [&] {
      return log.writer->count(LogLevel::Debug, "[GamePage] Performing pre-load network map");
    };
    const std::size_t before = preloads();
    QSignalSpy loaded(page.get(), &GamePageController::fsInfoLoaded);
    QSignalSpy completed(&network_map, &NetworkMapController::networkMapCompleted);
    page->setAppId(kArena);
    ASSERT_EQ(preloads(), before + 1);
    page->setAppId(next);
    // The page's handlers run within the signal, before the wait sees it.
    ASSERT_TRUE(wait_for([&] { return completed.count() > 0; }));
    EXPECT_EQ(page->appId(), next);
    EXPECT_EQ(loaded.count(), next == -1 ? 0 : 1);
    page->setAppId(-1);
  }
}

TEST_F(GamePageTest, SelectingTheShownGameAgainChangesNothing) {
  show(kArena);
  page->setAppId(kArena);
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[GamePage] App not changed"));
  EXPECT_TRUE(page->periodic_routes_ping_running());
}

TEST_F(GamePageTest, ChoiceSettersDeriveTheFlagsAndTexts) {
  show(kArena);
  EXPECT_TRUE(page->automaticFs());
  EXPECT_TRUE(page->worldwideSelectionAvailable());
  EXPECT_FALSE(page->regionSelectionAvailable());
  struct Step {
    const char* name;
    std::function<void(GamePageController&)> act;
    const char* route_text;
    const char* route_region;
    bool diagram;
    const char* continent;
  };
  const Step steps[] = {
      {"continent EU", [](GamePageController& p) { p.setAutoFsContinent("EU"); }, "Europe", "",
       true, "EU"},
      {"bad code", [](GamePageController& p) { p.setAutoFsContinent("eu"); }, "", "", false, ""},
      {"continent set", [](GamePageController& p) { p.setAutoFsContinent("SA"); }, "South America",
       "", true, "SA"},
      // Its ping run (which cannot start here) completes at once and rebuilds the page, where
      // the server's name takes over the text.
      {"static server", [](GamePageController& p) { p.setSelectedStaticFs(3); }, "FS 3", "SA", true,
       "SA"},
      {"manual mode", [](GamePageController& p) { p.setAutomaticFs(false); }, "FS 3", "SA", true,
       "SA"},
      {"unknown server",
       [](GamePageController& p) {
         p.setSelectedStaticFs(77);
         p.setAutomaticFs(true);
       },
       "South America", "", true, "SA"},
      {"community server", [](GamePageController& p) { p.setCommunityServerId(kCommunity); },
       "Arena community", "", true, ""},
      {"no community server", [](GamePageController& p) { p.setCommunityServerId(0); }, "", "",
       false, ""},
      {"continent set",
       [](GamePageController& p) {
         p.setContinentSet(true);
         p.reloadCurrentApp();
       },
       "All regions", "", true, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(*page);
    EXPECT_EQ(page->routeText(), QString::fromLatin1(step.route_text));
    EXPECT_EQ(page->routeRegion(), QString::fromLatin1(step.route_region));
    EXPECT_EQ(page->diagramVisible(), step.diagram);
    EXPECT_EQ(page->autoFsContinent(), QString::fromLatin1(step.continent));
  }
}

TEST_F(GamePageTest, DerivedPropertiesSignalOnlyWhenTheyChange) {
  show(kArena);
  page->setAutoFsContinent("EU");
  QSignalSpy diagram(page.get(), &GamePageController::diagramVisibleChanged);
  QSignalSpy apply(page.get(), &GamePageController::enableApplyRoutesChanged);
  QSignalSpy empty(page.get(), &GamePageController::showEmptyStateChanged);
  QSignalSpy text(page.get(), &GamePageController::routeTextChanged);
  QSignalSpy region(page.get(), &GamePageController::routeRegionChanged);
  QSignalSpy session(page.get(), &GamePageController::appSessionTimeChanged);
  const auto derived_signals = [&] {
    return diagram.count() + apply.count() + empty.count() + text.count() + region.count() +
           session.count();
  };
  // Nothing the page shows depends on a proxy that did not change.
  page->on_proxy_state_changed();
  EXPECT_EQ(derived_signals(), 0);
  // Another continent changes the text alone, once, with the new value.
  page->setAutoFsContinent("SA");
  ASSERT_EQ(text.count(), 1);
  EXPECT_EQ(text.at(0).at(0).toString(), QStringLiteral("South America"));
  EXPECT_EQ(derived_signals(), 1);
  page->setAutoFsContinent("SA");
  EXPECT_EQ(derived_signals(), 1);
}

TEST_F(GamePageTest, PreferencesReachTheGame) {
  show(kArena);
  page->setPreferIPv6Routes(true);
  page->setPreferLocalRoutes(true);
  EXPECT_TRUE(app(kArena)->prefer_ipv6_routes());
  EXPECT_TRUE(app(kArena)->prefer_local_bridges());
  page->setPreferLocalRoutes(false);
  EXPECT_FALSE(app(kArena)->prefer_local_bridges());
}

TEST_F(GamePageTest, RouteCountsOnlyForTheGamesProtocols) {
  show(kUdpOnly);
  QSignalSpy tcp(page.get(), &GamePageController::numTcpRoutesForTcpChanged);
  page->setNumTcpRoutesForTcp(2);
  EXPECT_EQ(page->numTcpRoutesForTcp(), 0);
  EXPECT_EQ(tcp.count(), 0);
  page->setNumUdpRoutesForUdp(3);
  EXPECT_EQ(page->numUdpRoutesForUdp(), 3);
  EXPECT_EQ(app(kUdpOnly)->udp_routes_for_udp_connection(), 3);
}

TEST_F(GamePageTest, RefusedRouteCountsShowTheDialogAndKeepTheEditedValue) {
  show(kArena);
  page->setNumUdpRoutesForTcp(1);
  const int before = app(kArena)->tcp_routes_for_tcp_connection();
  page->setNumTcpRoutesForTcp(4);
  EXPECT_EQ(page->numTcpRoutesForTcp(), 4);
  EXPECT_EQ(app(kArena)->tcp_routes_for_tcp_connection(), before);
  ASSERT_FALSE(env.error_dialogs.empty());
  EXPECT_EQ(env.error_dialogs.back(),
            std::make_pair(QStringLiteral("Routes configuration"),
                           QStringLiteral("Bad TCP-connection routes number")));
}

TEST_F(GamePageTest, ApplyingRefusalsSayWhy) {
  struct Case {
    const char* name;
    int game;
    std::function<void(GamePageController&)> choose;
    const char* error;
  };
  const Case cases[] = {
      {"manual without server", kArena, [](GamePageController& p) { p.setAutomaticFs(false); },
       "[GamePage] Invalid FS specified"},
      {"world-wide not offered", kUdpOnly, [](GamePageController& p) { p.setAutomaticFs(true); },
       "[GamePage] The requested automatic world-wide FS search is not available"},
      {"continent not offered", kUdpOnly,
       [](GamePageController& p) {
         p.setAutomaticFs(true);
         p.setAutoFsContinent("EU");
       },
       "[GamePage] The requested continent-based FS search is not available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->setAppId(-1);
    show(c.game);
    c.choose(*page);
    EXPECT_FALSE(page->applyRoutes());
    EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.error));
    EXPECT_FALSE(app(c.game)->is_enabled());
  }
}

TEST_F(GamePageTest, ApplyingACommunityServerEnablesTheGameAndListsItAsRecent) {
  RecentApps recent(&env.disk.state.recent_apps);
  env.recent = &recent;
  show(kArena);
  page->setCommunityServerId(kCommunity);
  std::vector<int> applied;
  QObject::connect(page.get(), &GamePageController::autoContinentalRoutesApplied, page.get(),
                   [&](const App&, VELQUOR_CONTINENT continent) { applied.push_back(continent); });
  EXPECT_TRUE(apply());
  EXPECT_EQ(applied, std::vector<int>{0});
  EXPECT_TRUE(app(kArena)->is_enabled());
  EXPECT_TRUE(page->appEnabled());
  EXPECT_EQ(app(kArena)->community_server()->id, CommunityServerID(kCommunity));
  EXPECT_EQ(recent.at(0), app(kArena));
}

TEST_F(GamePageTest, ApplyingAStaticServerTheGameCannotReachReportsFailure) {
  show(kArena);
  apps.env.map->routes_per_fs.erase(2);  // no route to server 2 any more
  page->setAutomaticFs(false);           // first: a server picked in automatic mode is dropped
  page->setSelectedStaticFs(2);
  // The game's own route answer for server 2 has come in.
  app(kArena)->switch_to_static_fs(FinalServerID(2));
  bool answered = false;
  app(kArena)->check_selected_fs_unavailable([&](bool) { answered = true; });
  ASSERT_TRUE(wait_for([&] { return answered; }));
  EXPECT_FALSE(apply()) << "enabling was refused";
  EXPECT_FALSE(page->appEnabled());
  EXPECT_TRUE(page->serverUnavailable());
  EXPECT_GT(
      log.writer->countContaining(LogLevel::Warning, "[GamePage] No route for application #10"),
      0u);
}

// The Apply's last step refused: the page found a route, but the game's own answer for the server,
// still fresh, says that none reaches it, and the game refuses to be switched on with it. The
// Apply ends refused with why, and the game and its stored choice stay as they were.
TEST_F(GamePageTest, AChoiceTheGameRefusesAtTheLastStepIsGivenBackWithWhy) {
  show(kArena);
  page->setAutomaticFs(false);
  page->setSelectedStaticFs(1);
  ASSERT_TRUE(apply());
  ASSERT_TRUE(app(kArena)->is_enabled());
  // The game's own answer for server 1, which decides an enabling made before it, is in first:
  // a late one would judge the choice changed below.
  bool first_answer = false;
  app(kArena)->check_selected_fs_unavailable([&](bool) { first_answer = true; });
  ASSERT_TRUE(wait_for([&] { return first_answer; }));
  drain_events();
  ASSERT_TRUE(app(kArena)->is_enabled());
  // The game's answer for server 2 came while no route reached it; one does again now.
  apps.env.map->routes_per_fs.erase(2);
  app(kArena)->switch_to_static_fs(FinalServerID(2));
  bool answered = false;
  app(kArena)->check_selected_fs_unavailable([&](bool) { answered = true; });
  ASSERT_TRUE(wait_for([&] { return answered; }));
  app(kArena)->switch_to_static_fs(FinalServerID(1));
  apps.env.map->routes_per_fs[2] = 1;

  page->setSelectedStaticFs(2);
  QSignalSpy finished(page.get(), &GamePageController::routesApplyFinished);
  QSignalSpy manual(page.get(), &GamePageController::manualRoutesApplied);
  ASSERT_TRUE(page->applyRoutes());
  ASSERT_TRUE(wait_for([&] { return finished.count() > 0; }));
  EXPECT_FALSE(finished.first().at(0).toBool());
  EXPECT_EQ(finished.first().at(1).toString(),
            QStringLiteral("The game could not be switched on with this choice: no relay reaches "
                           "its server now. The game keeps its previous choice."));
  EXPECT_EQ(manual.count(), 0);
  EXPECT_EQ(app(kArena)->static_fs_id(), FinalServerID(1)) << "the refused choice stayed stored";
  EXPECT_TRUE(app(kArena)->is_enabled());
  EXPECT_TRUE(page->appEnabled());

  // Read back as a restart reads it.
  page->setAppId(-1);
  page.reset();
  env.registry = &apps.load();
  page = std::make_unique<GamePageController>(env, network_map);
  show(kArena);
  EXPECT_EQ(app(kArena)->static_fs_id(), FinalServerID(1));
}

// A fixed server applied before any route answer for it is no route yet: the game is routed only
// on the answer, and an answer that finds none leaves it as it was.
TEST_F(GamePageTest, AStaticServerAppliedBeforeItsRouteAnswerIsRoutedOnlyOnIt) {
  show(kArena);
  apps.env.map->routes_per_fs.erase(2);
  page->setAutomaticFs(false);  // first: a server picked in automatic mode is dropped
  page->setSelectedStaticFs(2);
  QSignalSpy enabled(app(kArena), &App::enabled);
  QSignalSpy finished(page.get(), &GamePageController::routesApplyFinished);
  EXPECT_TRUE(page->applyRoutes()) << "the Apply is under way";
  EXPECT_TRUE(page->routesMeasuring());
  EXPECT_FALSE(page->appEnabled()) << "enabled before any route answer for server 2";
  ASSERT_TRUE(wait_for([&] { return finished.count() > 0; }));
  EXPECT_FALSE(finished.first().at(0).toBool());
  EXPECT_FALSE(page->routesMeasuring());
  EXPECT_EQ(enabled.count(), 0);
  EXPECT_FALSE(app(kArena)->is_enabled());
  EXPECT_NE(app(kArena)->static_fs_id(), FinalServerID(2)) << "the game took the server";
}

TEST_F(GamePageTest, ARegionIsAppliedWithItsPlaceholders) {
  show(kRegional);
  EXPECT_TRUE(page->regionSelectionAvailable());
  EXPECT_FALSE(page->continentSelectionAvailable());
  page->setSelectedAutoFsRegion(8);
  std::vector<QString> applied;
  QObject::connect(page.get(), &GamePageController::autoRegionalRoutesApplied, page.get(),
                   [&](const App&, const Region& region) { applied.push_back(region.name); });
  EXPECT_TRUE(apply());
  EXPECT_EQ(applied, std::vector<QString>{"Brazil"});
  EXPECT_EQ(page->routes().size(), page->numTcpRoutesForUdp() + page->numUdpRoutesForUdp() >
                                           page->numTcpRoutesForTcp() + page->numUdpRoutesForTcp()
                                       ? page->numTcpRoutesForUdp() + page->numUdpRoutesForUdp()
                                       : page->numTcpRoutesForTcp() + page->numUdpRoutesForTcp());
  for (const QJsonValue& row : page->routes()) {
    EXPECT_EQ(row.toObject().value("bsName").toString(), "Auto");
    EXPECT_EQ(row.toObject().value("bsRegion").toString(), "Brazil");
  }
  page->setSelectedAutoFsRegion(99);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[GamePage] Region not found: 99"));
}

// A refused Apply leaves the game as it was: routed on the choice it had, which it keeps stored
// (a restart of the page and the registry reads it back), whether the choice without a route is
// a region or a fixed server.
TEST_F(GamePageTest, ARefusedApplyChangesNeitherTheGameNorItsStoredChoice) {
  struct Case {
    const char* name;
    int game;
    std::function<void(GamePageController&)> routed;
    std::function<void(GamePageController&)> unrouted;
    std::function<bool(const App&)> keeps_routed;
  };
  const Case cases[] = {
      {"region", kRegional, [](GamePageController& p) { p.setSelectedAutoFsRegion(7); },
       [](GamePageController& p) { p.setSelectedAutoFsRegion(8); },
       [](const App& a) {
         return a.uses_dynamic_fs() && a.fs_region_id() == libvelquor::RegionID(7);
       }},
      {"fixed server", kArena,
       [](GamePageController& p) {
         p.setAutomaticFs(false);
         p.setSelectedStaticFs(1);
       },
       [](GamePageController& p) { p.setSelectedStaticFs(3); },
       [](const App& a) { return !a.uses_dynamic_fs() && a.static_fs_id() == FinalServerID(1); }},
  };
  apps.env.map->routes_per_fs.erase(3);  // no route reaches server 3 (Brazil's)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->setAppId(-1);
    show(c.game);
    c.routed(*page);
    page->applyRoutes();
    ASSERT_TRUE(wait_for([&] { return app(c.game)->is_enabled(); }));
    ASSERT_TRUE(c.keeps_routed(*app(c.game)));

    c.unrouted(*page);
    const auto refusals = [&] {
      return log.writer->countContaining(
          LogLevel::Warning, "[GamePage] No route for application #" + std::to_string(c.game));
    };
    const std::size_t before = refusals();
    page->applyRoutes();
    ASSERT_TRUE(wait_for([&] { return refusals() > before; })) << "the Apply is not refused";
    drain_events();
    EXPECT_TRUE(page->serverUnavailable());
    EXPECT_TRUE(app(c.game)->is_enabled()) << "the game lost its route";
    EXPECT_TRUE(page->appEnabled());
    EXPECT_TRUE(c.keeps_routed(*app(c.game))) << "the game took the choice without a route";

    page->setAppId(-1);
    page.reset();
    env.registry = &apps.load();
    page = std::make_unique<GamePageController>(env, network_map);
    show(c.game);
    EXPECT_TRUE(app(c.game)->is_enabled());
    EXPECT_TRUE(c.keeps_routed(*app(c.game))) << "the stored choice changed";
  }
}

// A choice whose servers' continents are being measured, or are not measured yet, is no route
// yet: the game is not routed before the measurement has answered, and then it is routed, or
// stays as it was with the page saying why.
TEST_F(GamePageTest, AGameIsRoutedOnlyOnceItsChoiceHasARoute) {
  struct Case {
    const char* name;
    std::optional<uint8_t> analyzed;  // before the run ends
    uint8_t measured;                 // a run under way measures these continents
    bool route;
  };
  const Case cases[] = {
      {"being measured", uint8_t{4}, 4, true},
      {"not measured yet", uint8_t{0}, 0, true},
      {"measured without a route", uint8_t{0}, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->setAppId(-1);
    app(kRegional)->reset();
    if (c.route) {
      apps.env.map->routes_per_fs[1] = 1;
    } else {
      apps.env.map->routes_per_fs.erase(1);
    }
    apps.env.analyzed = c.analyzed;
    apps.env.start_measurement(c.measured);
    show(kRegional);
    QSignalSpy enabled(app(kRegional), &App::enabled);
    QSignalSpy finished(page.get(), &GamePageController::routesApplyFinished);
    page->setSelectedAutoFsRegion(7);  // Europe, server 1
    page->applyRoutes();
    drain_events();
    EXPECT_EQ(enabled.count(), 0) << "routed before its choice has a route";
    EXPECT_FALSE(page->appEnabled());
    EXPECT_TRUE(page->routesMeasuring()) << "the page does not say that it measures";
    EXPECT_EQ(finished.count(), 0);

    apps.env.analyzed = 4;
    apps.env.end_measurement();
    ASSERT_TRUE(wait_for([&] { return !page->routesMeasuring(); }));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().at(0).toBool(), c.route);
    if (c.route) {
      ASSERT_TRUE(wait_for([&] { return app(kRegional)->is_enabled(); }));
      EXPECT_EQ(app(kRegional)->fs_region_id(), libvelquor::RegionID(7));
      EXPECT_TRUE(page->appEnabled());
      EXPECT_FALSE(page->serverUnavailable());
    } else {
      ASSERT_TRUE(wait_for([&] { return page->serverUnavailable(); }));
      drain_events();
      EXPECT_EQ(enabled.count(), 0);
      EXPECT_NE(app(kRegional)->fs_region_id(), libvelquor::RegionID(7));
    }
  }
}

TEST_F(GamePageTest, RegionsArePublishedWithoutPingsSortedByName) {
  show(kRegional);
  ASSERT_TRUE(wait_for([&] { return page->availableFsRegions().size() == 2; }));
  const QJsonArray regions = page->availableFsRegions();
  ASSERT_EQ(regions.size(), 2);
  EXPECT_EQ(regions[0].toObject().value("name").toString(), "Brazil");
  EXPECT_EQ(regions[1].toObject().value("name").toString(), "Europe");
  EXPECT_TRUE(regions[0].toObject().value("isUpdatePingButton").toBool());
}

TEST_F(GamePageTest, AServerWithAnUnknownContinentIsSkippedWhenPingsAreScheduled) {
  FinalServer odd;
  odd.id = FinalServerID(9);
  odd.name = QStringLiteral("Odd");
  odd.continent = 64;
  data.final_servers.push_back(odd);
  env.map = std::make_shared<NetworkMap>();
  env.map->load_initial_data(data);
  show(kArena);
  page->setAutomaticFs(false);
  page->setSelectedStaticFs(9);
  page->optimizeRoutes();
  EXPECT_GE(log.writer->countContaining(LogLevel::Error, "with unknown continent 64 skipped"), 1u);
}

// Runs overlap: a measurement a choice asked for a moment earlier can end while the
// re-optimization's own run is still going. Only the optimization's run ends it. (Over a host
// without login every run is handed over and ends unsuccessfully from the event loop.)
TEST_F(GamePageTest, AReOptimizationEndsWithItsOwnRunOnly) {
  SimStopEvents stop_events;
  SimThreadPriority priority;
  env.monitor =
      std::make_unique<PingRuleMonitor>(std::nullopt, nullptr, PingRuleMonitor::Requests{});
  env.host = std::make_shared<ClientBase>(stop_events, priority);
  ASSERT_TRUE(env.host->init({}));
  show(kArena);
  QSignalSpy runs(&network_map, &NetworkMapController::runCompleted);
  // The page hears of a run's end before the spy does: an end heard while the spy held k runs
  // came with the spy's run k.
  std::vector<qsizetype> heard;
  const auto record = [&] { heard.push_back(runs.count()); };
  const auto ended_runs = [&] {
    std::vector<uint64_t> numbers;
    for (const qsizetype k : heard) {
      numbers.push_back(k < runs.count() ? runs.at(k).at(0).toULongLong() : 0);
    }
    return numbers;
  };
  QObject::connect(page.get(), &GamePageController::routesOptimized, page.get(), record);
  QObject::connect(page.get(), &GamePageController::routesOptimizationFailed, page.get(), record);

  const uint64_t earlier =
      network_map.schedule_ping_for_app(RoutesOptimizationReason::GameSettingsChanged, app(kArena));
  ASSERT_NE(earlier, 0u);
  page->optimizeRoutes();
  const uint64_t own = earlier + 1;
  ASSERT_EQ(network_map.next_run_number(), own + 1);
  EXPECT_TRUE(heard.empty()) << "handed over, not ended";
  ASSERT_TRUE(wait_for([&] {
    return std::any_of(runs.begin(), runs.end(),
                       [&](const QList<QVariant>& run) { return run.at(0).toULongLong() == own; });
  }));
  EXPECT_EQ(ended_runs(), std::vector<uint64_t>{own});

  // A failure of another run, before the optimization's own end, leaves it going.
  heard.clear();
  runs.clear();
  page->optimizeRoutes();
  emit network_map.networkMapCompleted(false);
  emit network_map.runCompleted(earlier, false);
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(wait_for([&] { return !heard.empty(); }));
  EXPECT_EQ(ended_runs(), std::vector<uint64_t>{own + 1});
  env.host->stop();
}

// A re-optimization whose run fails, or that cannot start, ends with why.
TEST_F(GamePageTest, AFailedReOptimizationSaysWhy) {
  SimStopEvents stop_events;
  SimThreadPriority priority;
  env.monitor =
      std::make_unique<PingRuleMonitor>(std::nullopt, nullptr, PingRuleMonitor::Requests{});
  env.host = std::make_shared<ClientBase>(stop_events, priority);
  ASSERT_TRUE(env.host->init({}));
  show(kArena);
  QSignalSpy failed(page.get(), &GamePageController::routesOptimizationFailed);
  QSignalSpy optimized(page.get(), &GamePageController::routesOptimized);
  // Over a host without login the library has no map to measure.
  page->optimizeRoutes();
  ASSERT_TRUE(wait_for([&] { return failed.count() > 0; }));
  EXPECT_EQ(failed.first().at(0).toString(),
            QStringLiteral("The routing library is not ready to measure routes."));
  EXPECT_EQ(optimized.count(), 0);
  EXPECT_FALSE(page->routesOptimizing());
  env.host->stop();
}

TEST_F(GamePageTest, CommunityServersArePingedOnceAtATime) {
  show(kArena);
  QSignalSpy updated(page.get(), &GamePageController::communityServerPingUpdated);
  QSignalSpy done(page.get(), &GamePageController::communityServersPingDone);
  page->updateCommunityServersPing();
  page->updateCommunityServersPing();
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[GamePage] Community servers ping already in progress"));
  ASSERT_TRUE(wait_for([&] { return done.count() == 1; }));
  ASSERT_EQ(updated.count(), 1);
  EXPECT_EQ(updated.at(0).at(0).toInt(), kCommunity);
  EXPECT_EQ(page->communityServers()[0].toObject().value("ping").toInt(), 1);
  ASSERT_TRUE(wait_for([&] { return !page->community_servers_ping_running(); }));
  page->setAppId(-1);
  show(kUdpOnly);
  page->updateCommunityServersPing();
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[GamePage] No community servers available"));
}

TEST_F(GamePageTest, RouteCountsOfAGameAreReadBackAfterARestart) {
  show(kArena);
  page->setNumTcpRoutesForTcp(2);
  page->setNumUdpRoutesForTcp(2);
  page->setAppId(-1);
  page.reset();
  AppsRegistry& again = apps.load();
  env.registry = &again;
  page = std::make_unique<GamePageController>(env, network_map);
  show(kArena);
  EXPECT_EQ(page->numTcpRoutesForTcp(), 2);
  EXPECT_EQ(page->numUdpRoutesForTcp(), 2);
}

TEST_F(GamePageTest, RoutesPingRequestsAreRateLimited) {
  SimStopEvents stop_events;
  SimThreadPriority priority;
  env.host = std::make_shared<ClientBase>(stop_events, priority);
  ASSERT_TRUE(env.host->init({}));
  show(kArena);
  EXPECT_TRUE(page->updateRoutesPing()) << "no routes shown: the automatic mode's answer";
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "No static routes available, request to update pings will be "
                                   "rejected"));
  EXPECT_TRUE(page->updateRoutesPing());
  EXPECT_EQ(
      log.writer->countContaining(LogLevel::Warning, "Request to update pings will be rejected"),
      1u);
  env.host->stop();
  env.host.reset();
  EXPECT_FALSE(page->updateRoutesPing()) << "without a host";
  EXPECT_FALSE(page->periodic_routes_ping_running());
}

TEST_F(GamePageTest, IPv6TestConnectsToTheConfiguredHost) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHostIPv6, 0)) << "IPv6 loopback";
  env.disk.routes.ipv6_test_host.set_value(QStringLiteral("::1"));
  env.disk.routes.ipv6_test_port.set_value(server.serverPort());
  LowerPingProtocols::m_user_protocols = LowerPingProtocols::not_set;
  LowerPingProtocols::m_remote_protocols = LowerPingProtocols::not_set;
  GamePageController tested(env, network_map);
  EXPECT_TRUE(tested.ipv6_test_running());
  EXPECT_TRUE(tested.ipv6_reachable()) << "true while the first test runs";
  tested.recheckIPv6Availability();
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "IPv6 test already in progress"));
  ASSERT_TRUE(wait_for([&] { return !tested.ipv6_test_running(); }));
  EXPECT_TRUE(tested.ipv6_reachable());
  server.close();
  tested.recheckIPv6Availability();
  ASSERT_TRUE(wait_for([&] { return !tested.ipv6_test_running(); }));
  EXPECT_FALSE(tested.ipv6_reachable()) << "refused";
  LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_only;
  tested.recheckIPv6Availability();
  EXPECT_FALSE(tested.ipv6_test_running());
  EXPECT_FALSE(tested.ipv6_reachable());
}

TEST_F(GamePageTest, GameInfoForTheLibrary) {
  const QJsonObject info = page->getAppInfoById(kArena);
  EXPECT_EQ(info.value("gameName").toString(), "Arena");
  EXPECT_EQ(info.value("gameIcon").toString(), "image://appicon/10");
  EXPECT_TRUE(page->getAppInfoById(4242).isEmpty());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "App not found id: 4242"));
}

// An Apply waiting for its routes is dropped whenever the user decides otherwise before the
// answer, wherever: it ends then, once, as not applied with its reason, and the late answer
// routes nothing.
TEST_F(GamePageTest, AnApplyDroppedWhileItsRoutesAreMeasuredEndsOnceAndTheLateAnswerDoesNothing) {
  struct Case {
    const char* name;
    std::function<void(GamePageController&, App&)> decide;
    bool enabled_after;
  };
  const Case cases[] = {
      {"called off", [](GamePageController& p, App&) { p.cancelApplyRoutes(); }, true},
      {"switched off on its page", [](GamePageController& p, App&) { p.toggleApp(false); }, false},
      {"switched off on its card", [](GamePageController&, App& a) { a.disable(); }, false},
      {"another choice made elsewhere",
       [](GamePageController&, App& a) { a.switch_to_dynamic_fs_continent(2); }, true},
      {"another game's page opened", [](GamePageController& p, App&) { p.setAppId(kArena); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->setAppId(-1);
    apps.env.analyzed = 6;
    show(kRegional);
    // Routed in Brazil; then Europe is chosen while its servers are being measured.
    page->setSelectedAutoFsRegion(8);
    ASSERT_TRUE(apply());
    App& game = *app(kRegional);
    ASSERT_TRUE(game.is_enabled());
    apps.env.start_measurement(4);
    page->setSelectedAutoFsRegion(7);
    QSignalSpy finished(page.get(), &GamePageController::routesApplyFinished);
    ASSERT_TRUE(page->applyRoutes());
    drain_events();
    ASSERT_TRUE(page->routesMeasuring());

    c.decide(*page, game);
    EXPECT_FALSE(page->routesMeasuring());
    ASSERT_EQ(finished.count(), 1) << "the Apply did not end";
    EXPECT_FALSE(finished.first().at(0).toBool());
    EXPECT_FALSE(finished.first().at(1).toString().isEmpty()) << "no reason given";

    apps.env.end_measurement();
    drain_events();
    EXPECT_EQ(finished.count(), 1) << "the Apply ended twice";
    EXPECT_NE(game.fs_region_id(), libvelquor::RegionID(7)) << "the late answer applied it";
    EXPECT_EQ(game.is_enabled(), c.enabled_after);
    if (!game.is_enabled()) ASSERT_TRUE(game.enable());
  }
}

// Routing interrupted (its helper gone): the game keeps the choice, and the Apply says that
// games are not routed now, and why, instead of a success.
TEST_F(GamePageTest, AnApplyWhileRoutingIsInterruptedKeepsTheChoiceAndSaysWhy) {
  const QString why = QStringLiteral("The helper has ended. Velquor is taking a new helper up.");
  env.interruption = why;
  show(kRegional);
  page->setSelectedAutoFsRegion(7);
  QSignalSpy finished(page.get(), &GamePageController::routesApplyFinished);
  ASSERT_TRUE(page->applyRoutes());
  ASSERT_TRUE(wait_for([&] { return finished.count() > 0; }));
  EXPECT_TRUE(finished.first().at(0).toBool());
  EXPECT_EQ(finished.first().at(1).toString(), why);
  EXPECT_EQ(app(kRegional)->fs_region_id(), libvelquor::RegionID(7));
  EXPECT_TRUE(app(kRegional)->is_enabled());
}

class RecentAppsControllerTest : public GamePageTest {};

TEST_F(RecentAppsControllerTest, EnabledGamesComeFirstAndEnablingWaitsForTheNetworkMap) {
  RecentApps recent(&env.disk.state.recent_apps);
  recent.load(*env.registry);
  env.recent = &recent;
  app(kArena)->switch_to_static_fs(FinalServerID(1));
  ASSERT_TRUE(app(kArena)->enable());
  app(kUdpOnly)->switch_to_static_fs(FinalServerID(1));
  recent.touch(app(kArena));
  recent.touch(app(kUdpOnly));
  RecentAppsController bar(env, network_map);
  ASSERT_EQ(bar.recentApps().size(), 2);
  EXPECT_EQ(bar.recentApps()[0].toObject().value("id").toInt(), kArena);
  EXPECT_EQ(bar.recentApps()[1].toObject().value("routeSelection").toString(), "manual");
  EXPECT_FALSE(bar.recentApps()[1].toObject().value("enabled").toBool());

  EXPECT_TRUE(bar.setAppEnabled(kUdpOnly, true));
  ASSERT_TRUE(wait_for([&] { return app(kUdpOnly)->is_enabled(); }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Info, "Recent app, network map completed: result=1") ||
              log.writer->contains(LogLevel::Info, "Recent app, network map completed: result=0"));
  EXPECT_TRUE(bar.getAppEnabled(kUdpOnly));

  EXPECT_FALSE(bar.setAppEnabled(4242, true));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Recent app 4242 not found"));
  EXPECT_TRUE(bar.setAppEnabled(kArena, false));
  EXPECT_FALSE(app(kArena)->is_enabled());
  EXPECT_TRUE(bar.removeApp(kArena));
  EXPECT_FALSE(bar.removeApp(kArena));
  EXPECT_EQ(bar.recentApps().size(), 1);
}

}  // namespace
