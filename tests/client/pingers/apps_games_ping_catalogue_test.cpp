/*
 * Checks how app records and login data become the games and cities that the ping catalogue hands
 * out. The first test builds an App by hand from a datacenter table and a descriptor, converts it
 * and compares the fields, then queries a catalogue whose registry getter returns null. The second
 * keeps one city lookup across a login, the next login and a logout, swapping the shared pointer
 * that the lookup reads.
 */
#include "client/pingers/apps_games_ping_catalogue.h"

#include <gtest/gtest.h>

#include "client/apps/app.h"
#include "client/netmap/initial_data.h"
#include "tests/client/apps/apps_test_environment.h"

namespace {

// City ids are derived from the datacenter id, so datacenter 10 lies in city 100. With pingable
// false the address and protocol keep their defaults.
std::shared_ptr<Datacenter> datacenter(uint32_t id, bool pingable) {
  auto dc = std::make_shared<Datacenter>();
  dc->id = libvelquor::DatacenterID(id);
  dc->city_id = id * 10;
  if (pingable) {
    dc->ping_address = 0x0100007F;
    dc->ping_protocol = 1;
  }
  return dc;
}

TEST(AppsGamesPingCatalogue, GameOfAnApp) {
  TestEnvironment env;
  auto table = std::make_shared<DatacenterTable>();
  // Datacenter 12 is the one without a ping address; it is in the app's own list and in the region
  // below.
  for (uint32_t id : {10u, 11u, 12u})
    (*table)[libvelquor::DatacenterID(id)] = datacenter(id, id != 12);
  AppDescriptor descriptor;
  descriptor.id = libvelquor::AppID(5000);
  descriptor.name = QStringLiteral("Demo Arena");
  descriptor.library_flags.game_ping = true;
  descriptor.datacenters = {(*table)[libvelquor::DatacenterID(10)],
                            (*table)[libvelquor::DatacenterID(12)]};
  RegionDescriptor west;
  west.id = libvelquor::RegionID(3);
  west.name = QStringLiteral("Europe West");
  west.continent = 4;
  west.datacenters = {libvelquor::DatacenterID(11), libvelquor::DatacenterID(12)};
  descriptor.ping_regions = {west};
  App app(descriptor, table, std::nullopt, env);

  const GamesPingCatalogue::Game game = AppsGamesPingCatalogue::game_of(app);
  EXPECT_EQ(game.id, 5000);
  EXPECT_EQ(game.name, QStringLiteral("Demo Arena"));
  // Without the library's record of the app the service's permission is missing.
  EXPECT_FALSE(game.has_game_ping);
  // Datacenters 10 and 12 both count: the conversion does not drop the one that cannot be pinged.
  ASSERT_EQ(game.datacenters.size(), 2u);
  ASSERT_EQ(game.ping_regions.size(), 1u);
  EXPECT_EQ(game.ping_regions[0].id, 3);
  EXPECT_EQ(game.ping_regions[0].name, QStringLiteral("Europe West"));
  EXPECT_EQ(game.ping_regions[0].continent, 4);
  EXPECT_EQ(game.ping_regions[0].datacenters.size(), 2u);

  // Without a registry nothing is found; cities come from the lookup given.
  AppsGamesPingCatalogue catalogue([] { return nullptr; },
                                   [](uint32_t id) {
                                     return id == 100 ? std::optional<GamesPingCatalogue::City>(
                                                            {QStringLiteral("Paris"), "FR", 4})
                                                      : std::nullopt;
                                   });
  EXPECT_FALSE(catalogue.find_game(5000));
  EXPECT_EQ(catalogue.find_city(100)->name, QStringLiteral("Paris"));
  EXPECT_FALSE(catalogue.find_city(7));
}

TEST(AppsGamesPingCatalogue, CitiesOfTheCurrentLogin) {
  std::shared_ptr<InitialData> current;
  // The lambda captures current by reference, so the lookup is made once and still sees whichever
  // login is set at the moment of each call.
  const AppsGamesPingCatalogue::CityLookup cities =
      AppsGamesPingCatalogue::cities_of([&current] { return current; });
  EXPECT_FALSE(cities(100)) << "before a login";

  current = std::make_shared<InitialData>();
  current->cities[100] = {100, QStringLiteral("Frankfurt"), QStringLiteral("DE"), 4};
  const auto frankfurt = cities(100);
  ASSERT_TRUE(frankfurt);
  EXPECT_EQ(frankfurt->name, QStringLiteral("Frankfurt"));
  EXPECT_EQ(frankfurt->country_code, QStringLiteral("DE"));
  EXPECT_EQ(frankfurt->continent, 4);
  EXPECT_FALSE(cities(101));

  // The next login's cities replace the last one's; a logout leaves none.
  current = std::make_shared<InitialData>();
  current->cities[101] = {101, QStringLiteral("Ashburn"), QStringLiteral("US"), 1};
  EXPECT_FALSE(cities(100));
  EXPECT_EQ(cities(101)->name, QStringLiteral("Ashburn"));
  current.reset();
  EXPECT_FALSE(cities(101));
  // An empty source still gives a lookup that can be called; it finds no city.
  EXPECT_FALSE(AppsGamesPingCatalogue::cities_of({})(101));
}

}  // namespace
