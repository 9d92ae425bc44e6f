// The game page's derived flags and texts as a pure function of the shown game's choice, what
// the network map gives it and what the page has set.
#include <gtest/gtest.h>

#include <functional>

#include "client/routing/game_page_state.h"

namespace {

// Checks derive() through tables of cases. Each row of the first test starts from the same page, a
// shown game in automatic mode with routes found and listed, lets its lambda change the game, the
// map or the page settings, and compares the flags and texts that come back. The builders return
// fresh values, so no row sees the changes of another. The second test varies the session alone
// and checks the time text.
GamePageApp arena() {
  GamePageApp app;
  app.shown = true;
  app.community_servers = {{41, QStringLiteral("Arena community"), {}},
                           {42, QStringLiteral("Other community"), {}}};
  return app;
}

// Ids 7 and 8 are on offer, so a row can pick a listed region or, with 9, a missing one.
GamePageApp regional() {
  GamePageApp app = arena();
  app.region_selection_available = true;
  app.regions = {{7, QStringLiteral("Europe West"), QStringLiteral("EU")},
                 {8, QStringLiteral("Brazil"), QStringLiteral("SA")}};
  return app;
}

// The empty code stands for the world-wide choice. "OC" is left out on purpose: one row needs a
// code without a name.
GamePageSettings settings() {
  GamePageSettings page;
  page.continents = {{QString(), QStringLiteral("All regions")},
                     {QStringLiteral("EU"), QStringLiteral("Europe")},
                     {QStringLiteral("SA"), QStringLiteral("South America")}};
  return page;
}

// Routes were found for the choice and the page lists them.
GamePageMapView routed() {
  GamePageMapView map;
  map.has_route = true;
  map.fs_available = true;
  map.can_apply_routes = true;
  map.routes_empty = false;
  return map;
}

TEST(GamePageState, DerivedFromTheChoiceTheMapAndThePage) {
  struct Case {
    const char* name;
    // Gets references, so a row can change single fields or replace a whole struct.
    std::function<void(GamePageApp&, GamePageMapView&, GamePageSettings&)> set;
    // The expected results, in the order in which each row ends: the three flags, then the two
    // texts.
    bool diagram;
    bool apply;
    bool empty;
    const char* text;
    const char* region;
  };
  const Case cases[] = {
      {"automatic, world-wide, routes shown", [](auto&, auto&, auto&) {}, true, true, false,
       "All regions", ""},
      {"automatic, world-wide, nothing measured yet",
       [](auto&, GamePageMapView& m, auto&) { m = GamePageMapView{}; }, false, false, false, "",
       ""},
      {"automatic, world-wide, the page's continent flag raised",
       [](auto&, GamePageMapView& m, GamePageSettings& s) {
         m = GamePageMapView{};
         // The map is as bare as in the row before, so this flag alone brings up the diagram and
         // "All regions".
         s.continent_set = true;
       },
       true, false, false, "All regions", ""},
      {"automatic continent with routes",
       [](GamePageApp& a, auto&, auto&) { a.auto_fs_continent = "EU"; }, true, true, false,
       "Europe", ""},
      {"automatic continent, no pings yet: no routes to apply",
       [](GamePageApp& a, GamePageMapView& m, auto&) {
         a.auto_fs_continent = "SA";
         // Choosing a continent shows the diagram even with a default map, but there is nothing to
         // apply and the empty state appears.
         m = GamePageMapView{};
       },
       true, false, true, "South America", ""},
      {"automatic continent whose placeholders are not listed yet",
       [](GamePageApp& a, GamePageMapView& m, auto&) {
         a.auto_fs_continent = "EU";
         // An empty list alone blocks applying but does not bring up the empty state, since the
         // rest of the map still reports routes.
         m.routes_empty = true;
       },
       true, false, false, "Europe", ""},
      {"a continent code the page has no name for",
       [](GamePageApp& a, auto&, auto&) { a.auto_fs_continent = "OC"; }, true, true, false, "", ""},
      {"manual mode with a static server",
       [](GamePageApp& a, auto&, auto&) {
         a.automatic_fs = false;
         a.fs_name = "FS 3";
         // The region result is this code as it stands, "SA", not the continent's name.
         a.fs_continent = "SA";
       },
       true, true, false, "FS 3", "SA"},
      {"manual mode, the static server unavailable",
       [](GamePageApp& a, GamePageMapView& m, auto&) {
         a.automatic_fs = false;
         a.fs_name = "FS 3";
         a.fs_continent = "SA";
         m.can_apply_routes = false;
         m.server_unavailable = true;
         m.routes_empty = true;
       },
       true, false, true, "FS 3", "SA"},
      {"manual mode, server unavailable although old rows are still listed",
       [](GamePageApp& a, GamePageMapView& m, auto&) {
         a.automatic_fs = false;
         a.fs_name = "FS 3";
         // Listed rows keep the empty state away, yet the unavailable server still blocks
         // applying, although can_apply_routes stays true.
         m.server_unavailable = true;
       },
       true, false, false, "FS 3", ""},
      {"manual mode without a server",
       [](GamePageApp& a, GamePageMapView& m, auto&) {
         a.automatic_fs = false;
         m = GamePageMapView{};
       },
       false, false, false, "", ""},
      {"a static server picked in automatic mode names the choice",
       [](GamePageApp& a, auto&, auto&) {
         a.auto_fs_continent = "EU";
         // The server's name takes precedence over "Europe", even though automatic_fs is left on.
         a.fs_name = "FS 1";
         a.fs_continent = "EU";
       },
       true, true, false, "FS 1", "EU"},
      {"a region chosen",
       [](GamePageApp& a, auto&, auto&) {
         // Replaces the whole game, so it must come before the region id is set, or the id would
         // be lost.
         a = regional();
         a.auto_fs_region = 8;
       },
       true, true, false, "Brazil", "SA"},
      {"the chosen region was removed from the game",
       [](GamePageApp& a, auto&, auto&) {
         a = regional();
         // No region has id 9, so the text stays empty instead of falling back to "All regions".
         a.auto_fs_region = 9;
       },
       true, true, false, "", ""},
      {"a region id while the game offers no regions",
       [](GamePageApp& a, auto&, auto&) {
         a = regional();
         // The list still holds region 8, but with the selection off the id is ignored and the
         // world-wide text returns.
         a.region_selection_available = false;
         a.auto_fs_region = 8;
       },
       true, true, false, "All regions", ""},
      {"a community server chosen, no route known",
       [](GamePageApp& a, GamePageMapView& m, auto&) {
         a.community_server_id = 42;
         // Unlike a continent without pings, a community server without a route shows no empty
         // state.
         m = GamePageMapView{};
       },
       true, false, false, "Other community", ""},
      {"a community server wins over a static server",
       [](GamePageApp& a, auto&, auto&) {
         a.community_server_id = 41;
         a.automatic_fs = false;
         a.fs_name = "FS 1";
       },
       true, true, false, "Arena community", ""},
      {"a community server the list no longer holds",
       [](GamePageApp& a, auto&, auto&) { a.community_server_id = 99; }, true, true, false, "", ""},
      {"a route while the proxy runs, nothing else chosen",
       [](GamePageApp& a, GamePageMapView& m, auto&) {
         a.automatic_fs = false;
         m = GamePageMapView{};
         m.has_route = true;
         m.proxy_running = true;
       },
       true, false, false, "", ""},
      {"no game: the empty page, whatever else holds",
       [](GamePageApp& a, auto&, GamePageSettings& s) {
         // Overrides everything set below and the routes in the map: all flags are off and both
         // texts are empty.
         a.shown = false;
         a.community_server_id = 41;
         a.fs_name = "FS 1";
         a.session_seconds = 90;
         s.continent_set = true;
       },
       false, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GamePageApp app = arena();
    GamePageMapView map = routed();
    GamePageSettings page = settings();
    // Runs after all three defaults are built and before derive(), so a row states only what
    // differs from them.
    c.set(app, map, page);
    const GamePageState state = derive(app, map, page);
    EXPECT_EQ(state.diagram_visible, c.diagram);
    EXPECT_EQ(state.enable_apply_routes, c.apply);
    EXPECT_EQ(state.show_empty_state, c.empty);
    EXPECT_EQ(state.route_text, QString::fromLatin1(c.text));
    EXPECT_EQ(state.route_region, QString::fromLatin1(c.region));
  }
}

// The text is empty only when no session runs and no seconds are counted; a running session at
// zero already reads "00:00".
TEST(GamePageState, TheSessionTimeShowsOnceASessionRanOrRuns) {
  struct Case {
    bool running;
    int64_t seconds;
    const char* text;
  };
  // 65 seconds are 1 minute and 5 seconds, "01:05". 3725 are 3600 + 120 + 5, so an hours part
  // appears: "01:02:05".
  const Case cases[] = {
      {false, 0, ""}, {true, 0, "00:00"}, {false, 65, "01:05"}, {true, 3725, "01:02:05"}};
  for (const Case& c : cases) {
    GamePageApp app = arena();
    app.session_running = c.running;
    app.session_seconds = c.seconds;
    EXPECT_EQ(derive(app, routed(), settings()).app_session_time, QString::fromLatin1(c.text))
        << c.seconds;
  }
}

}  // namespace
