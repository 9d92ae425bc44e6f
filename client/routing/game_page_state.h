#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The game page's flags and texts that follow from the rest of its state, worked out in one place
// so that every change is judged by the same rules: the controller derives the state after each
// change and signals exactly the properties that differ from the state before.
struct GamePageState {
  bool diagram_visible = false;
  bool enable_apply_routes = false;
  bool show_empty_state = false;
  QString route_text;
  QString route_region;
  QString app_session_time;

  friend bool operator==(const GamePageState&, const GamePageState&) = default;
};

// The shown game and the page's choice for it.
struct GamePageApp {
  struct Named {
    std::int64_t id = 0;
    QString name;
    QString continent;  // two-letter code; regions only
  };

  // Without a game every other field is ignored and the page is empty.
  bool shown = false;
  bool automatic_fs = true;
  // 0 for none.
  std::uint32_t community_server_id = 0;
  // The fixed final server's name and continent code; empty without one.
  QString fs_name;
  QString fs_continent;
  // The automatic choice: a continent code (empty for world-wide or regional) or a region id.
  QString auto_fs_continent;
  int auto_fs_region = 0;
  bool region_selection_available = false;
  // The game's community servers and the regions the page offers, as the page lists them.
  std::vector<Named> community_servers;
  std::vector<Named> regions;
  // The game's routing session: running, and its accumulated seconds.
  bool session_running = false;
  std::int64_t session_seconds = 0;
};

// What the network map and the proxy give the choice.
struct GamePageMapView {
  bool has_route = false;
  bool fs_available = false;
  bool can_apply_routes = false;
  bool routes_empty = true;
  bool server_unavailable = false;
  bool proxy_running = false;
};

// What the page itself has set.
struct GamePageSettings {
  struct Continent {
    QString code;  // empty for the world-wide entry
    QString name;  // translated
  };
  // The user has just picked a continent.
  bool continent_set = false;
  // The continents' names, the world-wide entry included.
  std::vector<Continent> continents;
};

GamePageState derive(const GamePageApp& app, const GamePageMapView& map,
                     const GamePageSettings& settings);
