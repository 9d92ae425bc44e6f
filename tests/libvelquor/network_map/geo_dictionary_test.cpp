#include <gtest/gtest.h>

#include <boost/asio/ip/address_v4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "libvelquor/network_map/geo_dictionary.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "log_capture.h"

namespace libvelquor {
namespace {
namespace pb = Velquor_WebService_Protocol_L2;
using boost::asio::ip::address_v4;
using boost::asio::ip::make_address_v4;

class GeoDictionaryTest : public ::testing::Test {
 protected:
  GeoDictionaryTest() : map(std::make_shared<NetworkMap>()) {
    data.cities.push_back({1, "Berlin", {'D', 'E'}});
    data.cities.push_back({2, "Paris", {'F', 'R'}});
    data.cities.push_back({-1, "Nowhere", {'X', 'X'}});
    data.cities.push_back({3, "No code", {'\0', '\0'}});
    data.cities.push_back({2, "Lyon", {'F', 'R'}});
    add_datacenter(10, 1, "10.0.0.0", 8);
    add_datacenter(11, 2, "20.0.0.0", 8);
  }

  void add_datacenter(uint32_t id, int32_t city, const char* network, uint32_t prefix) {
    pb::DataCenter m;
    m.set_id(static_cast<int32_t>(id));
    m.set_city_id(city);
    m.add_ranges__subnet(make_address_v4(network).to_uint());
    m.add_ranges__mask(prefix);
    map->datacenters[DatacenterID(id)] = testing::shared_datacenter(m);
  }

  testing::LogCapture log;
  VELQUOR_INITIAL_DATA data;
  std::shared_ptr<NetworkMap> map;
};

TEST_F(GeoDictionaryTest, ConstructionSkipsBadCitiesAndKeepsTheLaterDuplicate) {
  const GeoDictionary geo(data);
  EXPECT_EQ(geo.cities.size(), 2u);
  EXPECT_EQ(geo.cities.at(2)->name, "Lyon");
  EXPECT_TRUE(
      log.has_error("Cannot parse county code -1: bad numeric conversion: negative overflow"));
  EXPECT_TRUE(log.has_error("No country code in city #3"));
}

TEST_F(GeoDictionaryTest, LookupAndCache) {
  GeoDictionary geo(data);
  // Slot 0 starts with address 0: answered from the cache without a walk.
  EXPECT_EQ(geo.find_city(*map, address_v4()), nullptr);
  EXPECT_EQ(geo.cached_hits[0], 1u);

  const auto berlin = geo.find_city(*map, make_address_v4("10.1.2.3"));
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->name, "Berlin");
  EXPECT_EQ(berlin->country_code[0], 'D');
  EXPECT_EQ(geo.cached_addresses[1], make_address_v4("10.1.2.3").to_uint());

  // Cached answers survive the datacenters going away.
  map->datacenters.clear();
  EXPECT_EQ(geo.find_city(*map, make_address_v4("10.1.2.3")), berlin);
  EXPECT_EQ(geo.cached_hits[1], 2u);

  // No owner: no city, remembered too.
  EXPECT_EQ(geo.find_city(*map, make_address_v4("30.0.0.1")), nullptr);
  add_datacenter(12, 1, "30.0.0.0", 8);
  EXPECT_EQ(geo.find_city(*map, make_address_v4("30.0.0.1")), nullptr);
}

TEST_F(GeoDictionaryTest, FirstOwningDatacenterDecidesEvenWithoutACity) {
  map->datacenters.clear();
  add_datacenter(10, 999, "10.0.0.0", 8);  // city unknown
  add_datacenter(11, 1, "10.0.0.0", 16);   // Berlin
  GeoDictionary geo(data);
  const auto& first = *map->datacenters.begin()->second;
  const auto city = geo.find_city(*map, make_address_v4("10.0.0.5"));
  if (first.city_id == 999) {
    EXPECT_EQ(city, nullptr);  // a later owner with a known city is not tried
  } else {
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->name, "Berlin");
  }
}

TEST_F(GeoDictionaryTest, FullCacheReplacesTheLeastUsedLowestSlot) {
  GeoDictionary geo(data);
  for (uint32_t i = 0; i < 8; ++i) {
    geo.cached_addresses[i] = 1000 + i;
    geo.cached_hits[i] = 5;
  }
  geo.cached_hits[3] = 2;
  geo.cached_hits[6] = 2;
  geo.find_city(*map, make_address_v4("20.0.0.1"));
  EXPECT_EQ(geo.cached_addresses[3], make_address_v4("20.0.0.1").to_uint());
  EXPECT_EQ(geo.cached_hits[3], 1u);
  EXPECT_EQ(geo.cached_cities[3]->name, "Lyon");
  EXPECT_EQ(geo.cached_addresses[6], 1006u);

  geo.cached_hits[5] = 0xFFFFFFFFu;
  geo.find_city(*map, address_v4(1005));
  EXPECT_EQ(geo.cached_hits[5], 0xFFFFFFFFu);
}

TEST_F(GeoDictionaryTest, TimingLineWhenDebugLogIsOn) {
  GeoDictionary geo(data);
  geo.find_city(*map, make_address_v4("10.0.0.1"));
  ASSERT_EQ(log.debugs().size(), 1u);
  EXPECT_EQ(log.debugs()[0].rfind("Time to find IP location w/o cache: ", 0), 0u);
}

}  // namespace
}  // namespace libvelquor
