/*
 * Answers the games-ping lookups by calling its hooks afresh each time, so a lookup after a new
 * login reads that login's registry and cities. An unset hook, a null registry or data, and an
 * unknown id all end in nullopt.
 */
#include "client/pingers/apps_games_ping_catalogue.h"

#include <utility>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/netmap/initial_data.h"

AppsGamesPingCatalogue::AppsGamesPingCatalogue(RegistryLookup registry, CityLookup cities)
    : registry_(std::move(registry)), cities_(std::move(cities)) {}

GamesPingCatalogue::Game AppsGamesPingCatalogue::game_of(const App& app) {
  Game game;
  game.id = app.id().value();
  game.name = app.name();
  game.has_game_ping = app.has_game_ping();
  game.datacenters = app.datacenters();
  for (const std::shared_ptr<Region>& region : app.ping_regions()) {
    if (!region) continue;
    // Null regions were skipped above, but a region without an id is kept and gets id 0, so
    // several of them in one game share that number.
    game.ping_regions.push_back({region->id ? static_cast<int>(region->id->value()) : 0,
                                 region->name, region->continent, region->datacenters});
  }
  return game;
}

std::optional<GamesPingCatalogue::Game> AppsGamesPingCatalogue::find_game(int app_id) const {
  const AppsRegistry* registry = registry_ ? registry_() : nullptr;
  if (registry == nullptr) return std::nullopt;
  const App* app = registry->find_app(libvelquor::AppID(app_id));
  if (app == nullptr) return std::nullopt;
  return game_of(*app);
}

std::optional<GamesPingCatalogue::City> AppsGamesPingCatalogue::find_city(uint32_t city_id) const {
  return cities_ ? cities_(city_id) : std::nullopt;
}

AppsGamesPingCatalogue::CityLookup AppsGamesPingCatalogue::cities_of(
    std::function<std::shared_ptr<const InitialData>()> current) {
  return [current = std::move(current)](uint32_t city_id) -> std::optional<City> {
    // The shared pointer keeps this set of initial data alive until the City is built, even if a
    // new login replaces it meanwhile.
    const std::shared_ptr<const InitialData> data = current ? current() : nullptr;
    if (!data) return std::nullopt;
    const auto found = data->cities.find(city_id);
    if (found == data->cities.end()) return std::nullopt;
    return City{found->second.name, found->second.country_code, found->second.continent};
  };
}
