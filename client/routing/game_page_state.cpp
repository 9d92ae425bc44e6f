#include "client/routing/game_page_state.h"

#include "client/common/elapsed_duration.h"

GamePageState derive(const GamePageApp& app, const GamePageMapView& map,
                     const GamePageSettings& settings) {
  GamePageState state;
  if (!app.shown) return state;

  const bool continent_chosen = !app.auto_fs_continent.isEmpty();
  const bool fs_chosen = !app.fs_name.isEmpty();
  state.show_empty_state = !map.can_apply_routes && (continent_chosen || fs_chosen);
  state.diagram_visible = app.community_server_id != 0 || (map.has_route && map.proxy_running) ||
                          (!app.automatic_fs && fs_chosen) ||
                          (app.automatic_fs && continent_chosen) || settings.continent_set ||
                          (map.fs_available && map.has_route && !state.show_empty_state);
  const bool choice = continent_chosen || fs_chosen || (app.automatic_fs && state.diagram_visible);
  state.enable_apply_routes =
      map.can_apply_routes && choice && !map.routes_empty && !map.server_unavailable;

  if (app.community_server_id != 0) {
    for (const GamePageApp::Named& server : app.community_servers) {
      if (static_cast<std::uint32_t>(server.id) == app.community_server_id) {
        state.route_text = server.name;
        break;
      }
    }
  } else if (fs_chosen) {
    state.route_text = app.fs_name;
    state.route_region = app.fs_continent;
  } else if (app.auto_fs_region > 0 && app.region_selection_available) {
    for (const GamePageApp::Named& region : app.regions) {
      if (region.id == app.auto_fs_region) {
        state.route_text = region.name;
        state.route_region = region.continent;
        break;
      }
    }
  } else if (continent_chosen || (app.automatic_fs && state.diagram_visible)) {
    // The world-wide entry has the empty code.
    for (const GamePageSettings::Continent& continent : settings.continents) {
      if (continent.code == app.auto_fs_continent) {
        state.route_text = continent.name;
        break;
      }
    }
  }

  if (app.session_running || app.session_seconds != 0) {
    state.app_session_time = format_elapsed_duration(app.session_seconds);
  }
  return state;
}
