/*
 * Loads the city list into a map by id and resolves IPv4 addresses against it. A lookup scans the
 * small cache first, then the network map's datacenters for an owner, whose city id leads back
 * into the map of cities. The three cache arrays are parallel: one slot index names an address,
 * its hit count and its city, so they are written together.
 */
#include "libvelquor/network_map/geo_dictionary.h"

#include <boost/numeric/conversion/cast.hpp>

#include <limits>

#include "libvelquor/base/log.h"
#include "libvelquor/base/steady_clock.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/initial_data.h"
#include "libvelquor/network_map/network_map.h"

namespace libvelquor {

GeoDictionary::GeoDictionary(const VELQUOR_INITIAL_DATA& initial_data) {
  cities.reserve(initial_data.cities.size());
  for (const CityRecord& record : initial_data.cities) {
    uint32_t id = 0;
    try {
      // An id that does not fit uint32_t throws here, so the record is dropped rather than stored
      // under a wrapped id.
      id = boost::numeric_cast<uint32_t>(record.id);
    } catch (const std::exception& e) {
      log_error_fmt("Cannot parse county code {}: {}", record.id, e.what());
      continue;
    }
    if (record.country_code[0] == '\0' && record.country_code[1] == '\0') {
      printf_error_line("No country code in city #%d", record.id);
      continue;
    }
    auto city = std::make_shared<City>();
    city->name = record.name;
    city->country_code = record.country_code;
    cities.insert_or_assign(id, std::move(city));
  }
}

std::shared_ptr<GeoDictionary::City> GeoDictionary::find_city(
    const NetworkMap& network_map, const boost::asio::ip::address_v4& address) {
  const uint32_t host_address = address.to_uint();
  for (std::size_t slot = 0; slot < kCacheSlots; ++slot) {
    if (cached_addresses[slot] == host_address) {
      // Stops at the maximum, since wrapping to 0 would make the busiest slot the next one
      // replaced.
      if (cached_hits[slot] != std::numeric_limits<uint32_t>::max()) ++cached_hits[slot];
      return cached_cities[slot];
    }
  }

  const bool timed = log_debug_enabled();
  const int64_t started = timed ? velquor_steady_clock_now() : 0;

  std::shared_ptr<City> result;
  for (const auto& [id, datacenter] : network_map.datacenters) {
    if (datacenter && datacenter->owns_ipv4(host_address)) {
      const auto found = cities.find(static_cast<uint32_t>(datacenter->city_id));
      if (found != cities.end()) result = found->second;
      break;
    }
  }

  std::size_t victim = 0;
  for (std::size_t slot = 1; slot < kCacheSlots; ++slot) {
    // Strictly less keeps the first of equals: hits of 3, 1, 1 pick slot 1.
    if (cached_hits[slot] < cached_hits[victim]) victim = slot;
  }
  cached_addresses[victim] = host_address;
  cached_hits[victim] = 1;
  // An empty result is remembered too, sparing an unknown address a repeated walk while its slot
  // lasts.
  cached_cities[victim] = result;

  if (timed) {
    const long long micros = static_cast<long long>((velquor_steady_clock_now() - started) / 1000);
    printf_debug_line("Time to find IP location w/o cache: %lli us.", micros);
  }
  return result;
}

}  // namespace libvelquor
