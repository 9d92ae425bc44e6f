#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/game_redirector.h"
#include "client/apps/proxy_rule_parser.h"
#include "tests/client/apps/apps_test_environment.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

using libvelquor::AppID;
using libvelquor::CommunityServerID;
using libvelquor::FinalServerID;
using libvelquor::RegionID;
using namespace std::chrono_literals;

std::shared_ptr<Datacenter> datacenter(uint32_t id, bool pingable) {
  auto dc = std::make_shared<Datacenter>();
  dc->id = libvelquor::DatacenterID(id);
  if (pingable) {
    dc->ping_address = 0x01020304;
    dc->ping_protocol = 1;
  }
  return dc;
}

class AppTest : public testing::Test {
 protected:
  AppTest() {
    env.map = std::make_shared<FakeNetworkMap>();
    env.map->add_fs(1, 4, "fra", "eu-central");
    env.map->add_fs(2, 4, "ams", "eu-west", true);
    env.map->add_fs(3, 8, "tok", "asia");
    env.map->add_fs(4, 1, "nyc", "us-east");
    for (uint32_t id : {10u, 11u, 12u})
      (*table)[libvelquor::DatacenterID(id)] = datacenter(id, id != 12);
    descriptor.id = AppID(100);
    descriptor.name = QStringLiteral("Game");
    descriptor.library_flags.game = true;
    descriptor.library_flags.tcp = true;
    descriptor.library_flags.udp = true;
    descriptor.allowed_fs_ids = {FinalServerID(1), FinalServerID(3), FinalServerID(1)};
  }

  std::unique_ptr<App> make(const char* rules = nullptr) {
    std::optional<AppRules> parsed;
    if (rules != nullptr) {
      parsed = parse_app_proxy_rules(descriptor.id, QString::fromUtf8(rules), table, nullptr, &env);
    }
    return std::make_unique<App>(descriptor, table, std::move(parsed), env);
  }

  void add_regions() {
    RegionDescriptor eu;
    eu.id = RegionID(7);
    eu.name = QStringLiteral("Europe");
    eu.continent = 4;
    eu.final_servers = {FinalServerID(1), FinalServerID(2), FinalServerID(99)};
    eu.datacenters = {libvelquor::DatacenterID(10), libvelquor::DatacenterID(10),
                      libvelquor::DatacenterID(55)};
    RegionDescriptor asia;
    asia.id = RegionID(8);
    asia.name = QStringLiteral("Asia");
    asia.continent = 8;
    asia.final_servers = {FinalServerID(3)};
    descriptor.regions = {eu, asia};
  }

  TestEnvironment env;
  std::shared_ptr<DatacenterTable> table = std::make_shared<DatacenterTable>();
  AppDescriptor descriptor;
};

TEST_F(AppTest, ConstructionFromTheDescriptor) {
  ScopedCapturedLog log;
  add_regions();
  descriptor.datacenters = {(*table)[libvelquor::DatacenterID(11)]};
  auto app = make();
  // Service list as given (duplicates kept), then region servers not yet listed.
  EXPECT_EQ(app->allowed_fs_ids(),
            (std::vector<FinalServerID>{FinalServerID(1), FinalServerID(3), FinalServerID(1),
                                        FinalServerID(2), FinalServerID(99)}));
  EXPECT_TRUE(app->has_ipv6_fs());
  EXPECT_TRUE(app->has_regions());
  ASSERT_EQ(app->regions().size(), 2u);
  // A datacenter named twice is in the region twice and in the app once.
  EXPECT_EQ(app->regions()[0]->datacenters.size(), 2u);
  EXPECT_EQ(app->datacenters().size(), 2u);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[App] Datacenter not found: 55"));
  // Final servers the map does not know are left out silently.
  EXPECT_EQ(app->regions()[0]->final_servers.size(), 2u);
  EXPECT_TRUE(app->download_from_velquor_cdn());
  EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::none);
}

TEST_F(AppTest, WithoutRegionsOrNetworkMap) {
  env.map.reset();
  auto app = make();
  EXPECT_FALSE(app->has_regions());
  EXPECT_FALSE(app->has_ipv6_fs());
  EXPECT_FALSE(app->has_available_servers());
  EXPECT_FALSE(app->is_selected_fs_unavailable());
  EXPECT_EQ(app->selected_fs_continents(), libvelquor::Continents{});
}

TEST_F(AppTest, PingRegionsKeepOnlyPingableOnes) {
  ScopedCapturedLog log;
  RegionDescriptor a, b;
  a.id = RegionID(1);
  a.datacenters = {libvelquor::DatacenterID(12), libvelquor::DatacenterID(77)};
  b.id = RegionID(2);
  b.datacenters = {libvelquor::DatacenterID(11)};
  descriptor.ping_regions = {a, b};
  descriptor.library_app = nullptr;
  descriptor.library_flags.game_ping = true;
  auto app = make();
  ASSERT_EQ(app->ping_regions().size(), 1u);
  EXPECT_EQ(app->ping_regions()[0]->id, RegionID(2));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[App #100] Datacenter #77 not found"));
  // Game ping needs the library's record too.
  EXPECT_FALSE(app->has_game_ping());
}

TEST_F(AppTest, FinalServerChoiceAndItsSignals) {
  add_regions();
  auto app = make();
  QSignalSpy static_fs(app.get(), &App::switched_to_static_fs);
  QSignalSpy method(app.get(), &App::route_selection_method_changed);
  QSignalSpy continent(app.get(), &App::switched_to_dynamic_fs_continent);
  QSignalSpy region(app.get(), &App::switched_to_dynamic_fs_region);

  app->switch_to_static_fs(FinalServerID(1));
  app->switch_to_static_fs(FinalServerID(1));  // already set: nothing
  EXPECT_EQ(static_fs.count(), 1);
  ASSERT_EQ(method.count(), 1);
  EXPECT_EQ(method.takeFirst()[0].value<RouteSelectionMethod>(), RouteSelectionMethod::static_fs);
  EXPECT_EQ(app->static_fs_id(), FinalServerID(1));
  EXPECT_TRUE(app->is_fs_defined());

  EXPECT_TRUE(app->set_region(RegionID(8)));
  EXPECT_EQ(region.count(), 1);
  EXPECT_EQ(app->fs_region_id(), RegionID(8));
  EXPECT_FALSE(app->static_fs_id());
  EXPECT_TRUE(app->set_region(RegionID(8)));  // same region: nothing
  EXPECT_EQ(region.count(), 1);
  EXPECT_EQ(app->selected_fs_continents(),
            (libvelquor::Continents{false, false, false, true, false, false}));
  // The default region: every allowed final server the map knows.
  EXPECT_TRUE(app->set_region(RegionID(0)));
  EXPECT_EQ(app->selected_fs_continents(),
            (libvelquor::Continents{false, false, true, true, false, false}));

  ScopedCapturedLog log;
  EXPECT_FALSE(app->set_region(RegionID(42)));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Trying to set an unknown region: 42"));

  app->switch_to_dynamic_fs_continent(4);
  EXPECT_EQ(continent.count(), 1);
  EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::automatic);
  app->clear_fs_selection();
  EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::none);
  EXPECT_FALSE(app->is_fs_defined());
}

TEST_F(AppTest, CommunityServerSelection) {
  auto app = make();
  CommunityServerRecord record;
  record.id = CommunityServerID(5);
  record.name = "Arena";
  record.final_server_ids = {FinalServerID(2), FinalServerID(1)};
  record.datacenter_ids = {libvelquor::DatacenterID(11), libvelquor::DatacenterID(66)};
  auto server = std::make_shared<CommunityServer>(record);
  ScopedCapturedLog log;
  app->add_community_server(server, AppRules{}, table.get());
  EXPECT_EQ(server->app, app.get());
  EXPECT_EQ(app->allowed_fs_ids().back(), FinalServerID(2));
  EXPECT_EQ(app->allowed_fs_ids().size(), 4u);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[App] Datacenter not found: 66"));

  QSignalSpy changed(app.get(), &App::changed_community_server);
  QSignalSpy method(app.get(), &App::route_selection_method_changed);
  EXPECT_FALSE(app->select_community_server(CommunityServerID(9)));
  EXPECT_TRUE(app->select_community_server(CommunityServerID(0)));  // none selected: no change
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(app->select_community_server(CommunityServerID(5)));
  EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::community_server);
  EXPECT_EQ(std::get<CommunityServerID>(app->route_target_id()), CommunityServerID(5));
  EXPECT_TRUE(app->select_community_server(CommunityServerID(0)));
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.last()[0].value<CommunityServerID>(), CommunityServerID(0));
  EXPECT_EQ(method.last()[0].value<RouteSelectionMethod>(), RouteSelectionMethod::automatic);
  EXPECT_EQ(std::get<AppID>(app->route_target_id()), AppID(100));

  // A continent switch while a community server is selected drops it, same continent or not.
  app->select_community_server(CommunityServerID(5));
  app->switch_to_dynamic_fs_continent(0);
  EXPECT_FALSE(app->community_server());
}

TEST_F(AppTest, ChoiceSnapshotIsConsistent) {
  auto app = make();
  app->switch_to_static_fs(FinalServerID(1));
  const auto before = app->fs_choice();
  app->switch_to_dynamic_fs_continent(8);
  // A reader that took the snapshot keeps one whole choice.
  EXPECT_EQ(before->static_fs, FinalServerID(1));
  EXPECT_FALSE(before->dynamic);
  EXPECT_TRUE(app->fs_choice()->dynamic);
  EXPECT_EQ(app->fs_choice()->continent, 8);
  EXPECT_FALSE(app->fs_choice()->static_fs);
}

TEST_F(AppTest, RouteCounts) {
  struct Case {
    int tcp, udp;
    bool valid;
  };
  for (const Case c : {Case{-1, 2, false}, Case{0, 0, false}, Case{4, 0, true}, Case{0, 4, true},
                       Case{2, 2, true}, Case{1, 3, true}, Case{3, 2, false}, Case{5, 0, false}}) {
    EXPECT_EQ(App::route_counts_valid(c.tcp, c.udp), c.valid) << c.tcp << "+" << c.udp;
  }
  auto app = make();
  QSignalSpy tcp(app.get(), &App::tcp_routes_for_tcp_connection_changed);
  QSignalSpy udp(app.get(), &App::udp_routes_for_tcp_connection_changed);
  EXPECT_FALSE(app->set_routes_for_tcp_connection(2, 3));
  EXPECT_TRUE(app->set_routes_for_tcp_connection(1, 1));
  EXPECT_TRUE(app->set_routes_for_tcp_connection(1, 2));
  EXPECT_EQ(tcp.count(), 1);
  EXPECT_EQ(udp.count(), 2);
  EXPECT_TRUE(app->set_routes_for_udp_connection(0, 4));
  EXPECT_EQ(app->max_routes_per_connection(), 4);
  descriptor.library_flags.udp = false;
  auto tcp_only = make();
  tcp_only->set_routes_for_tcp_connection(1, 1);
  tcp_only->set_routes_for_udp_connection(2, 2);
  EXPECT_EQ(tcp_only->max_routes_per_connection(), 2);

  // A rule with bridge counts of its own decides; otherwise the connection's kind does.
  ProxyRule rule;
  EXPECT_EQ(app->routes_for_protocol(6, rule), (std::pair<uint8_t, uint8_t>{1, 2}));
  EXPECT_EQ(app->routes_for_protocol(17, rule), (std::pair<uint8_t, uint8_t>{0, 4}));
  EXPECT_EQ(app->routes_for_protocol(1, rule), (std::pair<uint8_t, uint8_t>{0, 0}));
  rule.bridges.has_udp = true;
  rule.bridges.udp = 3;
  EXPECT_EQ(app->routes_for_protocol(6, rule), (std::pair<uint8_t, uint8_t>{0, 3}));
}

TEST_F(AppTest, DefaultRuleRoutes) {
  struct Case {
    const char* rules;
    uint8_t tt, ut, tu, uu;  // TCP/UDP routes of TCP connections, then of UDP connections
  };
  const Case cases[] = {
      {"default { tcp_bridges: 2; }", 2, 0, 2, 0},
      {"default { udp_bridges: 3; }", 0, 3, 0, 3},
      {"default { tcp_connection_routes: 1 tcp, 1 udp; tcp_bridges: 3; }", 1, 1, 0, 0},
      {"default { udp_connection_routes: 2 udp; udp_bridges: 1; tcp_bridges: 2; }", 2, 0, 0, 2},
  };
  for (const Case& c : cases) {
    auto app = make(c.rules);
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), c.tt) << c.rules;
    EXPECT_EQ(app->udp_routes_for_tcp_connection(), c.ut) << c.rules;
    EXPECT_EQ(app->tcp_routes_for_udp_connection(), c.tu) << c.rules;
    EXPECT_EQ(app->udp_routes_for_udp_connection(), c.uu) << c.rules;
  }
}

TEST_F(AppTest, LauncherChoice) {
  auto none = make("proxify { file: a.exe; }");
  EXPECT_FALSE(none->has_launcher());
  none->set_proxify_launcher(true);
  EXPECT_FALSE(none->proxify_launcher());

  auto app = make("[launcher] proxify { file: launcher.exe; }");
  QSignalSpy changed(app.get(), &App::proxify_launcher_changed);
  EXPECT_FALSE(app->proxify_launcher());
  env.redirected = true;  // follows the remote configuration while the user has not chosen
  EXPECT_TRUE(app->proxify_launcher());
  app->set_proxify_launcher(true);  // no change of the effective value
  EXPECT_EQ(changed.count(), 0);
  app->set_proxify_launcher(false);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(app->proxify_launcher());
  env.redirected = false;
  EXPECT_FALSE(app->proxify_launcher());
  app->reset();
  EXPECT_FALSE(app->proxify_launcher());
  auto enabled_default = make("[launcher enabled] proxify { file: launcher.exe; }");
  EXPECT_TRUE(enabled_default->proxify_launcher());
}

TEST_F(AppTest, Availability) {
  auto app = make();
  EXPECT_TRUE(app->has_available_servers());
  EXPECT_FALSE(app->is_selected_fs_unavailable());  // no static server
  app->switch_to_static_fs(FinalServerID(77));      // unknown to the map: no question needed
  EXPECT_TRUE(app->is_selected_fs_unavailable());
  EXPECT_EQ(env.map->route_queries.load(), 0);
  QSignalSpy answers(app.get(), &App::selected_fs_unavailable_changed);
  app->switch_to_static_fs(FinalServerID(1));
  EXPECT_FALSE(app->is_selected_fs_unavailable()) << "not known yet: the question is asked";
  ASSERT_TRUE(wait_for([&] { return answers.count() == 1; }));
  EXPECT_TRUE(answers.at(0).at(0).toBool());
  EXPECT_TRUE(app->is_selected_fs_unavailable());  // no routes
  EXPECT_EQ(env.map->route_queries.load(), 1) << "a young answer is used as it stands";
  env.map->routes_per_fs[1] = 2;
  env.clock += App::kRouteCheckMaxAge;
  EXPECT_TRUE(app->is_selected_fs_unavailable()) << "the old answer until the new one comes";
  ASSERT_TRUE(wait_for([&] { return answers.count() == 2; }));
  EXPECT_FALSE(answers.at(1).at(0).toBool());
  EXPECT_FALSE(app->is_selected_fs_unavailable());
  env.map->routes_per_fs.erase(1);
  env.analyzed = 8;  // Europe not analysed yet: not judged, nothing asked
  const int queries = env.map->route_queries.load();
  EXPECT_FALSE(app->is_selected_fs_unavailable());
  drain_events();
  EXPECT_EQ(env.map->route_queries.load(), queries);
  app->switch_to_dynamic_fs_continent(4);
  EXPECT_FALSE(app->is_selected_fs_unavailable());
}

// The route question waits on the routing library: the GUI thread must never wait with it.
TEST_F(AppTest, TheRouteQuestionNeverWaitsOnTheCallingThread) {
  auto app = make();
  app->switch_to_static_fs(FinalServerID(1));
  env.map->hold_route_queries();
  EXPECT_FALSE(app->is_selected_fs_unavailable());
  EXPECT_TRUE(app->enable()) << "enabled while the answer is not known";
  ASSERT_TRUE(wait_for([&] { return env.map->waiting_route_queries.load() == 1; }))
      << "one question under way, however often it is asked for";
  EXPECT_FALSE(app->is_selected_fs_unavailable());
  bool answered = false;
  app->check_selected_fs_unavailable([&](bool) { answered = true; });
  drain_events();
  EXPECT_FALSE(answered);
  env.map->release_route_queries();
  ASSERT_TRUE(wait_for([&] { return answered; }));
}

// Enabling decides on the answer at hand; an app enabled before its answer came is disabled when
// the answer says its server has no route, as enabling would have refused it.
TEST_F(AppTest, EnablingFollowsTheRouteAnswer) {
  struct Case {
    const char* name;
    bool routes;
    bool answer_first;  // the answer is in before enable
    bool enabled_at_once;
    bool enabled_in_the_end;
    const char* line;
  };
  const Case cases[] = {
      {"routes, answer first", true, true, true, true, nullptr},
      {"routes, answer later", true, false, true, true, nullptr},
      {"no routes, answer first", false, true, false, false,
       "[App #100] Will not be enabled because the selected FS is unavailable"},
      {"no routes, answer later", false, false, true, false,
       "[App #100] Disabled because the selected FS is unavailable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    if (c.routes) {
      env.map->routes_per_fs[1] = 1;
    } else {
      env.map->routes_per_fs.erase(1);
    }
    auto app = make();
    app->switch_to_static_fs(FinalServerID(1));
    QSignalSpy answers(app.get(), &App::selected_fs_unavailable_changed);
    if (c.answer_first) {
      bool done = false;
      app->check_selected_fs_unavailable([&](bool unavailable) {
        EXPECT_EQ(unavailable, !c.routes);
        done = true;
      });
      ASSERT_TRUE(wait_for([&] { return done; }));
    }
    EXPECT_EQ(app->enable(), c.enabled_at_once);
    bool settled = false;
    app->check_selected_fs_unavailable([&](bool) { settled = true; });
    ASSERT_TRUE(wait_for([&] { return settled; }));
    drain_events();
    EXPECT_EQ(app->is_enabled(), c.enabled_in_the_end);
    EXPECT_EQ(app->is_selected_fs_unavailable(), !c.routes);
    EXPECT_EQ(answers.count(), c.routes ? 0 : 1) << "only a change of the answer is signalled";
    if (c.line) EXPECT_TRUE(log.writer->contains(LogLevel::Error, c.line));
  }
}

// A route answer speaks for the pings it was computed from: one from before a ping run that comes
// after it, or one that comes while a run measures the server's continent, neither enables nor
// disables anything; the question asked after the run decides.
TEST_F(AppTest, ARouteAnswerCountsOnlyForThePingsItWasComputedFrom) {
  struct Case {
    const char* name;
    uint8_t run;                // continents of the ping run that starts while the question waits
    bool answered_during_run;   // else the run ends before the answer comes
    bool routes_after_run;      // what the run found
    bool enabled_during_run;    // once an answer that came during the run is in
    bool enabled_in_the_end;
  };
  const Case cases[] = {
      {"computed before the run, delivered after it; it found routes", 4, false, true, true, true},
      {"computed before the run, delivered after it; it found none", 4, false, false, true, false},
      {"delivered while the run measures; it found routes", 4, true, true, true, true},
      {"delivered while the run measures; it found none", 4, true, false, true, false},
      {"delivered while another continent is measured", 8, true, true, false, false},
  };
  const auto settle = [] {
    QThreadPool::globalInstance()->waitForDone();
    drain_events();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedCapturedLog log;
    env.map->routes_per_fs.erase(1);
    auto app = make();
    app->switch_to_static_fs(FinalServerID(1));  // Europe
    env.map->hold_route_queries();
    ASSERT_TRUE(app->enable());
    ASSERT_TRUE(wait_for([&] { return env.map->waiting_route_queries.load() == 1; }))
        << "the question has read the map without routes";
    env.start_measurement(c.run);
    if (c.routes_after_run) env.map->routes_per_fs[1] = 1;
    std::optional<bool> fresh;
    if (c.answered_during_run) {
      env.map->release_route_queries();
      settle();
      EXPECT_EQ(app->is_enabled(), c.enabled_during_run);
      app->check_selected_fs_unavailable([&](bool unavailable) { fresh = unavailable; });
      settle();
      EXPECT_EQ(fresh.has_value(), (c.run & 4) == 0) << "a fresh answer waits for the run's end";
      env.end_measurement();
    } else {
      env.end_measurement();
      env.map->release_route_queries();
    }
    settle();
    if (!fresh) app->check_selected_fs_unavailable([&](bool unavailable) { fresh = unavailable; });
    ASSERT_TRUE(wait_for([&] { return fresh.has_value(); }));
    settle();
    EXPECT_EQ(*fresh, !c.routes_after_run);
    EXPECT_EQ(app->is_selected_fs_unavailable(), !c.routes_after_run)
        << "answered by a question asked after the run";
    EXPECT_EQ(app->is_enabled(), c.enabled_in_the_end);
    EXPECT_EQ(log.writer->contains(LogLevel::Error,
                                   "[App #100] Disabled because the selected FS is unavailable"),
              !c.enabled_in_the_end);
  }
}

TEST_F(AppTest, AFreshAnswerIsGivenWithoutAQuestionWhereNoneIsNeeded) {
  auto app = make();
  std::vector<bool> answers;
  const auto record = [&](bool unavailable) { answers.push_back(unavailable); };
  app->check_selected_fs_unavailable(record);  // no choice
  app->switch_to_static_fs(FinalServerID(77));
  app->check_selected_fs_unavailable(record);  // unknown server
  ASSERT_TRUE(wait_for([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(env.map->route_queries.load(), 0);
}

TEST_F(AppTest, EnableNeedsAFinalServerAndFlushesDnsOnce) {
  ScopedCapturedLog log;
  auto app = make("[dns] redirect login.game to 10.0.0.1; proxify { file: a.exe; }");
  EXPECT_FALSE(app->enable());
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[App #100] Will not be enabled because FS is undefined"));
  app->switch_to_static_fs(FinalServerID(77));
  EXPECT_FALSE(app->enable());
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[App #100] Will not be enabled because the selected FS is unavailable"));
  app->switch_to_dynamic_fs_continent(4);
  QSignalSpy enabled(app.get(), &App::enabled);
  EXPECT_TRUE(app->enable());
  EXPECT_TRUE(app->enable());
  EXPECT_EQ(enabled.count(), 1);
  EXPECT_EQ(env.dns_flushes, 1);
  QSignalSpy disabled(app.get(), &App::disabled);
  app->disable();
  app->disable();
  EXPECT_EQ(disabled.count(), 1);
  EXPECT_FALSE(app->is_enabled());
}

// The switch-on of a game with DNS redirections announces itself once the DNS cache's flush has
// ended (the flush runs off the caller's thread), and not at all when the game was switched off
// or on anew meanwhile.
TEST_F(AppTest, EnabledFollowsTheDnsFlushAndNotASwitchThatCameMeanwhile) {
  auto app = make("[dns] redirect login.game to 10.0.0.1; proxify { file: a.exe; }");
  app->switch_to_dynamic_fs_continent(4);
  env.hold_dns_flushes = true;
  QSignalSpy enabled(app.get(), &App::enabled);
  ASSERT_TRUE(app->enable());
  EXPECT_TRUE(app->is_enabled());
  EXPECT_EQ(enabled.count(), 0) << "announced before the flush ended";
  ASSERT_EQ(env.held_dns_flushes.size(), 1u);
  env.held_dns_flushes.front()();
  EXPECT_EQ(enabled.count(), 1);

  // Switched off while its flush runs: no `enabled` after the `disabled`.
  app->disable();
  ASSERT_TRUE(app->enable());
  app->disable();
  ASSERT_EQ(env.held_dns_flushes.size(), 2u);
  env.held_dns_flushes.back()();
  EXPECT_EQ(enabled.count(), 1);

  // Off and on again while the first flush runs: the second switch-on's flush announces it, once.
  ASSERT_TRUE(app->enable());
  app->disable();
  ASSERT_TRUE(app->enable());
  ASSERT_EQ(env.held_dns_flushes.size(), 4u);
  env.held_dns_flushes[2]();
  EXPECT_EQ(enabled.count(), 1);
  env.held_dns_flushes[3]();
  EXPECT_EQ(enabled.count(), 2);

  // Without redirections nothing is flushed and the switch-on announces itself at once.
  auto plain = make("proxify { file: b.exe; }");
  plain->switch_to_dynamic_fs_continent(4);
  QSignalSpy plainEnabled(plain.get(), &App::enabled);
  ASSERT_TRUE(plain->enable());
  EXPECT_EQ(plainEnabled.count(), 1);
  EXPECT_EQ(env.held_dns_flushes.size(), 4u);
}

TEST_F(AppTest, BackgroundPingRegistrationFollowsTheChoice) {
  env.filter = std::make_shared<libvelquor::BackgroundPingSmartOptimizationFilter>();
  auto app = make();
  auto counts = [this] {
    std::vector<int64_t> values;
    for (const auto& count : env.filter->counts) values.push_back(count.load());
    return values;
  };
  app->switch_to_dynamic_fs_continent(4);
  EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0, 0, 0}));
  app->enable();
  EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 1, 0, 0, 0}));
  app->switch_to_dynamic_fs_continent(0);  // every allowed server: Europe and Asia
  EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 1, 1, 0, 0}));
  app->switch_to_static_fs(FinalServerID(3));
  EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 1, 0, 0}));
  app->disable();
  EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0, 0, 0}));
  app->switch_to_static_fs(FinalServerID(1));
  app->enable();
  app.reset();  // destruction withdraws too
  EXPECT_EQ(counts(), (std::vector<int64_t>{0, 0, 0, 0, 0, 0}));
}

TEST_F(AppTest, SessionsPauseResumeAndEnd) {
  ScopedCapturedLog log;
  env.pause_timeout = 1ms;
  auto app = make();
  app->switch_to_dynamic_fs_continent(4);
  app->connection_opened(CommunityServerID(0));  // not enabled: no session
  EXPECT_FALSE(app->session_active());
  app->connection_closed();
  app->enable();
  QSignalSpy started(app.get(), &App::session_started);
  QSignalSpy stopped(app.get(), &App::session_stopped);

  app->connection_opened(CommunityServerID(0));
  app->connection_opened(CommunityServerID(0));
  EXPECT_EQ(started.count(), 1);
  env.clock += 30s;
  app->connection_closed();
  EXPECT_EQ(app->total_session_seconds(), 30);
  app->add_connection_stats({15, 20, 30, 2, 20, true}, QStringLiteral("c1"));
  app->add_connection_stats({0, 0, 0, 0, 0, false}, QStringLiteral("c2"));  // no sample: ignored
  app->add_connection_stats({18, 25, 40, 4, 25, true}, std::nullopt);
  env.clock += 10s;
  app->connection_closed();
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "App 100: no more active connections"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[App session] pause: Game (#100)"));
  EXPECT_EQ(app->total_session_seconds(), 40);
  EXPECT_FALSE(app->session_start());

  // A connection within the pause resumes the session and keeps its seconds.
  env.clock += 5s;
  app->connection_opened(CommunityServerID(0));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[App session] resume: Game (#100)"));
  env.clock += 20s;
  EXPECT_EQ(app->total_session_seconds(), 60);
  app->connection_closed();

  // The pause runs out: the session ends and its figures are handed over.
  ASSERT_TRUE(stopped.wait(5000));
  EXPECT_EQ(env.ended_sessions, (std::vector<int64_t>{60}));
  ASSERT_EQ(env.summaries.size(), 1u);
  const SessionSummary& summary = env.summaries[0];
  EXPECT_EQ(summary.min_ping, 15);
  EXPECT_EQ(summary.max_ping, 40);
  EXPECT_EQ(summary.duration_seconds, 60);
  EXPECT_EQ(summary.connection_id, QStringLiteral("c1"));
  EXPECT_EQ(summary.ping_average.count, 2);
  EXPECT_EQ(summary.ping_average.sum, 45);
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Debug, "[App session] stop: Game (#100) - duration: 60 sec"));
  EXPECT_EQ(app->total_session_seconds(), 0);

  // The next connection starts a new session; disabling ends it at once.
  app->connection_opened(CommunityServerID(3));
  EXPECT_EQ(started.count(), 3);
  EXPECT_EQ(started.last()[1].value<CommunityServerID>(), CommunityServerID(3));
  app->disable();
  EXPECT_EQ(stopped.count(), 2);
}

// The session's figures take what connections with samples measured, 0 ms (loopback) included,
// and nothing from a connection without a sample.
TEST_F(AppTest, SessionFiguresKeepZeroMillisecondsApartFromNoFigure) {
  const RttSummary none{0, 0, 0, 0, 0, false};
  const struct {
    const char* name;
    std::vector<RttSummary> reports;
    bool has_figures;
    int min;
    int max;
  } cases[] = {
      {"loopback: every sample 0 ms", {{0, 0, 0, 0, 0, true}}, true, 0, 0},
      {"a later 0 ms is the new lowest",
       {{5, 7, 9, 1, 7, true}, {0, 1, 3, 1, 1, true}},
       true,
       0,
       9},
      {"no sample leaves the figures", {{7, 9, 12, 2, 9, true}, none}, true, 7, 12},
      {"only connections without samples", {none, none}, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto app = make();
    app->switch_to_dynamic_fs_continent(4);
    app->enable();
    app->connection_opened(CommunityServerID(0));
    ASSERT_TRUE(app->session_start());
    for (const RttSummary& report : c.reports) app->add_connection_stats(report, std::nullopt);
    app->connection_closed();
    const std::optional<SessionSummary>& summary = app->last_session_summary();
    ASSERT_EQ(summary.has_value() && summary->measured, c.has_figures);
    if (!c.has_figures) continue;
    EXPECT_EQ(summary->min_ping, c.min);
    EXPECT_EQ(summary->max_ping, c.max);
  }
}

TEST_F(AppTest, QualityPorts) {
  descriptor.quality_ports = {{0, {{27000, 27100}}}, {1, {{5000, 5000}}}, {7, {{9, 9}}}};
  auto off = make();
  ScopedCapturedLog log;
  EXPECT_FALSE(off->matches_quality_ports(2, 27050));
  EXPECT_EQ(log.writer->countContaining(LogLevel::Debug, "[QualityMeasurement]"), 0u);
  descriptor.measure_quality = true;
  auto app = make();
  struct Case {
    int protocol;
    uint16_t port;
    bool matches;
  };
  for (const Case c :
       {Case{2, 27050, true}, Case{4, 27050, false}, Case{4, 5000, true}, Case{2, 5000, false},
        Case{2, 9, true}, Case{4, 9, true}, Case{2, 26999, false}}) {
    EXPECT_EQ(app->matches_quality_ports(c.protocol, c.port), c.matches)
        << c.protocol << " " << c.port;
  }
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug,
                                   "[QualityMeasurement] No rules matching app #100 (Game)"));
}

TEST_F(AppTest, RulesTheAppTakes) {
  env.names = std::make_shared<FakeDomainNames>();
  ScopedCapturedLog log;
  auto app = make(
      "logconnection { duration: 1m; } proxify udp { file: Game.exe, *\\x.exe; domain_name: "
      "a.game.com, *.cdn.com, bad*name; } [cdn] [dns] redirect patch.game.com to 10.9.8.7;");
  EXPECT_TRUE(app->has_log_conn_rules());
  EXPECT_FALSE(app->has_log_err_rules());
  EXPECT_TRUE(app->has_udp_proxify_rules());
  EXPECT_EQ(app->process_patterns(), (std::set<std::string>{"game.exe", "* x.exe"}));
  EXPECT_TRUE(app->find_tracked_domain("a.game.com"));
  EXPECT_TRUE(app->find_tracked_domain("*.cdn.com"));
  EXPECT_FALSE(app->find_tracked_domain("bad*name"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[App #100] Async sniff error for bad*name"));
  ASSERT_EQ(app->dns_redirections().size(), 1u);

  // The redirect rule with "cdn" gives a redirector that runs while the app is enabled.
  app->create_game_redirectors(env.names);
  ASSERT_EQ(app->game_redirectors().size(), 1u);
  const auto redirector = app->game_redirectors()[0];
  EXPECT_FALSE(redirector->is_started());
  app->switch_to_dynamic_fs_continent(4);
  app->enable();
  EXPECT_TRUE(redirector->is_started());
  uint32_t out = 0;
  uint32_t sniffed = 0;
  const uint8_t sniffed_bytes[] = {1, 2, 3, 4};
  std::memcpy(&sniffed, sniffed_bytes, 4);
  EXPECT_FALSE(redirector->get_redirect_address(sniffed, out));  // nothing sniffed yet
  env.names->sniffed["patch.game.com"]->ipv4.insert(boost::asio::ip::make_address_v4("1.2.3.4"));
  EXPECT_FALSE(redirector->get_redirect_address(sniffed, out));  // target not resolved yet
  ASSERT_EQ(env.names->resolved.size(), 1u);
  env.names->resolved[0]->resolved = {boost::asio::ip::make_address_v4("5.6.7.8"), {}};
  ASSERT_TRUE(redirector->get_redirect_address(sniffed, out));
  const uint8_t expected[] = {5, 6, 7, 8};
  EXPECT_EQ(std::memcmp(&out, expected, 4), 0);
  app->disable();
  EXPECT_FALSE(redirector->is_started());
  app->enable();
  EXPECT_EQ(env.names->resolved.size(), 2u);

  // Rebuilding the redirectors leaves no handler of the old ones behind.
  app->create_game_redirectors(env.names);
  app->disable();
  EXPECT_TRUE(redirector->is_started());
}

TEST_F(AppTest, ResetRestoresTheDefaults) {
  auto app = make("default { tcp_bridges: 2; } [cdn] redirect a.com to b.com;");
  app->create_game_redirectors(nullptr);
  app->set_routes_for_tcp_connection(1, 3);
  app->set_prefer_ipv6_routes(true);
  app->set_download_from_velquor_cdn(false);
  app->switch_to_dynamic_fs_continent(4);
  app->enable();
  QSignalSpy reset(app.get(), &App::reset_done);
  QSignalSpy method(app.get(), &App::route_selection_method_changed);
  app->reset();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(method.last()[0].value<RouteSelectionMethod>(), RouteSelectionMethod::none);
  EXPECT_FALSE(app->is_enabled());
  EXPECT_EQ(app->tcp_routes_for_tcp_connection(), 2);
  EXPECT_EQ(app->udp_routes_for_tcp_connection(), 3);  // no step writes it
  EXPECT_FALSE(app->prefer_ipv6_routes());
  EXPECT_TRUE(app->download_from_velquor_cdn());
}

TEST_F(AppTest, OptimizedPing) {
  ScopedCapturedLog log;
  descriptor.library_flags.has_datacenters = true;
  auto dc = datacenter(20, true);
  dc->replace_final_servers({{FinalServerID(1), 5}, {FinalServerID(3), 0}, {FinalServerID(4), 0}});
  (*table)[dc->id] = dc;
  descriptor.datacenters = {dc};
  auto app = make();
  app->switch_to_dynamic_fs_continent(8);
  env.map->pings = {{1, 10}, {3, 40}};
  OptimizedPingParams params = app->route_preferences(std::nullopt);
  EXPECT_EQ(params.continent, uint8_t{8});
  params.continent.reset();
  const auto best = OptimizedPingParams::calculate(params, env.map.get());
  ASSERT_TRUE(best);
  EXPECT_EQ(best->first, FinalServerID(1));
  EXPECT_EQ(best->second, 15);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info, "[OptimizedPingParams] Best optimized ping is #15 ms via FS #1"));
  // Restricted to Asia.
  params.continent = 8;
  EXPECT_EQ(OptimizedPingParams::calculate(params, env.map.get())->first, FinalServerID(3));
  EXPECT_FALSE(OptimizedPingParams::calculate(params, nullptr));
  params.allowed_fs_ids.clear();
  EXPECT_FALSE(OptimizedPingParams::calculate(params, env.map.get()));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error,
      "[OptimizedPingParams] Cannot get optimized ping because no FS is allowed for the app"));
}

}  // namespace
