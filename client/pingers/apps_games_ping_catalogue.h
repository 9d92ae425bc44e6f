#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "client/common/service_hooks.h"
#include "client/pingers/games_ping_catalogue.h"

class App;
class AppsRegistry;
struct InitialData;

// The games of the current login's apps registry and the cities of its catalogue, as the
// games-ping controller reads them.
class AppsGamesPingCatalogue : public GamesPingCatalogue {
 public:
  // The registry of the current login, null before the first login's apps are built.
  using RegistryLookup = std::function<const AppsRegistry*()>;
  using CityLookup = std::function<std::optional<City>(uint32_t city_id)>;

  AppsGamesPingCatalogue(RegistryLookup registry, CityLookup cities);
  // The hooks above, for the check of the one who makes the catalogue.
  ServiceHooks hooks() const { return {{"registry", bool(registry_)}, {"cities", bool(cities_)}}; }

  std::optional<Game> find_game(int app_id) const override;
  std::optional<City> find_city(uint32_t city_id) const override;

  static Game game_of(const App& app);
  // The cities of the initial data that `current` gives at each lookup (none while it gives
  // none).
  static CityLookup cities_of(std::function<std::shared_ptr<const InitialData>()> current);

 private:
  RegistryLookup registry_;
  CityLookup cities_;
};
