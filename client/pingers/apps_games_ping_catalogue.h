#pragma once

#include <functional>
#include <optional>

#include "client/pingers/games_ping_catalogue.h"

class App;
class AppsRegistry;

// The games of the current login's apps registry and the cities of its catalogue, as the
// games-ping controller reads them.
class AppsGamesPingCatalogue : public GamesPingCatalogue {
 public:
  // The registry of the current login, null before the first login's apps are built.
  using RegistryLookup = std::function<const AppsRegistry*()>;
  using CityLookup = std::function<std::optional<City>(uint32_t city_id)>;

  AppsGamesPingCatalogue(RegistryLookup registry, CityLookup cities);

  std::optional<Game> find_game(int app_id) const override;
  std::optional<City> find_city(uint32_t city_id) const override;

  static Game game_of(const App& app);

 private:
  RegistryLookup registry_;
  CityLookup cities_;
};
