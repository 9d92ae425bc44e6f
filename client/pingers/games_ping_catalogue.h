#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/netmap/datacenter.h"

// What the games-ping controller reads of the signed-in session: a game's datacenters and ping
// regions, and the cities the datacenters stand in. Read on the GUI thread.
class GamesPingCatalogue {
 public:
  struct PingRegion {
    int id = 0;
    QString name;
    uint8_t continent = 0;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
  };
  struct Game {
    int id = 0;
    QString name;
    // The service lets the game be pinged and it has something to ping.
    bool has_game_ping = false;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<PingRegion> ping_regions;
  };
  struct City {
    QString name;
    QString country_code;
    // Continent flags: 1 North America, 2 South America, 4 Europe, 8 Asia, 16 Africa, 32 Oceania.
    uint8_t continent = 0;
  };

  virtual ~GamesPingCatalogue() = default;

  // Nothing when no registry exists yet or the game is unknown.
  virtual std::optional<Game> find_game(int app_id) const = 0;
  virtual std::optional<City> find_city(uint32_t city_id) const = 0;
};
