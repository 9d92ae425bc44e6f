#pragma once

#include <boost/asio/ip/address_v4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "libvelquor/export.h"

struct VELQUOR_INITIAL_DATA;

namespace libvelquor {

class NetworkMap;

// Cities of the catalogue by id, and the city of an IPv4 address found through the first
// datacenter that owns it. Remembers its last answers in eight slots. Used on the I/O thread.
class VELQUOR_API GeoDictionary {
 public:
  struct City {
    std::string name;
    std::array<char, 2> country_code = {};
  };

  static constexpr std::size_t kCacheSlots = 8;

  // Bad city records are logged and skipped; construction does not fail.
  explicit GeoDictionary(const VELQUOR_INITIAL_DATA& initial_data);

  // The city of `address`, or empty when none is known. Updates the cache.
  std::shared_ptr<City> find_city(const NetworkMap& network_map,
                                  const boost::asio::ip::address_v4& address);

  std::unordered_map<uint32_t, std::shared_ptr<City>> cities;
  std::array<uint32_t, kCacheSlots> cached_addresses = {};
  std::array<uint32_t, kCacheSlots> cached_hits = {};
  std::array<std::shared_ptr<City>, kCacheSlots> cached_cities;
};

}  // namespace libvelquor
